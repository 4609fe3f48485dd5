#include "report/exportcommand.h"

#include <QRegularExpression>

namespace zorvan {

namespace {

const QString ReportOption = QStringLiteral("--export-report");
const QString ChartOption = QStringLiteral("--export-chart");

ExportCommand failure(const QString &error)
{
    ExportCommand command;
    command.isExport = true;
    command.error = error;
    return command;
}

std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > 20000 || size.height() > 20000)
        return std::nullopt;
    return size;
}

} // namespace

ExportCommand parseExportCommand(const QStringList &arguments)
{
    const qsizetype first = std::max(arguments.indexOf(ReportOption), arguments.indexOf(ChartOption));
    if (first < 0)
        return {};
    if (arguments.count(ReportOption) + arguments.count(ChartOption) > 1)
        return failure(QStringLiteral("Only one of --export-report and --export-chart may be given."));

    ExportRequest request;
    request.kind = arguments[first] == ReportOption ? ExportRequest::Kind::Report : ExportRequest::Kind::Chart;
    const bool isReport = request.kind == ExportRequest::Kind::Report;
    if (first + 1 >= arguments.size() || arguments[first + 1].startsWith(QLatin1String("--")))
        return failure(QStringLiteral("%1 needs the name of the file to write.").arg(arguments[first]));
    request.outputFile = arguments[first + 1];

    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i == first || i == first + 1)
            continue;
        const QString &argument = arguments[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (isReport && argument == QLatin1String("--landscape")) {
            request.landscape = true;
        } else if (isReport && argument == QLatin1String("--language")) {
            const std::optional<QString> language = value();
            if (language == QLatin1String("da"))
                request.language = ReportLanguage::Danish;
            else if (language == QLatin1String("en"))
                request.language = ReportLanguage::English;
            else
                return failure(QStringLiteral("--language takes da or en."));
        } else if (isReport && argument == QLatin1String("--comment")) {
            request.comment = value();
            if (!request.comment)
                return failure(QStringLiteral("--comment needs a text."));
        } else if (!isReport && argument == QLatin1String("--size")) {
            const std::optional<QString> text = value();
            request.size = text ? parseSize(*text) : std::nullopt;
            if (!request.size)
                return failure(QStringLiteral("--size takes WIDTHxHEIGHT in pixels, for example 800x500."));
        } else if (argument.startsWith(QLatin1String("--"))) {
            return failure(QStringLiteral("Unknown option %1.").arg(argument));
        } else {
            files.append(argument);
        }
    }
    if (files.size() != 1)
        return failure(files.isEmpty() ? QStringLiteral("The HRM file to export is missing.")
                                       : QStringLiteral("Only one HRM file can be exported at a time."));
    request.workoutFile = files.first();

    ExportCommand command;
    command.isExport = true;
    command.request = request;
    return command;
}

} // namespace zorvan
