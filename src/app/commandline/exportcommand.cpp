#include "app/commandline/exportcommand.h"

#include "ui/language/catalogues.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace zorvan {

namespace {

using Kind = ExportRequest::Kind;

// An option that changes an export: a switch when it takes no value. `apply` sets the
// value on the request and gives an error text when the value is unusable.
struct ExportModifier
{
    const char *name;
    const char *valueName; // nullptr: a switch
    const char *description;
    QList<Kind> kinds;
    std::optional<QString> (*apply)(ExportRequest &request, const QString &value);
};

std::optional<QString> applyLandscape(ExportRequest &request, const QString &)
{
    request.landscape = true;
    return std::nullopt;
}

std::optional<QString> applyLanguage(ExportRequest &request, const QString &value)
{
    QStringList codes;
    for (const InterfaceLanguage &language : availableLanguages()) {
        codes << language.code;
        if (language.code == value)
            request.language = language.number;
    }
    if (request.language)
        return std::nullopt;
    codes.sort();
    const QString last = codes.takeLast();
    return QStringLiteral("--language takes %1 or %2.").arg(codes.join(QStringLiteral(", ")), last);
}

std::optional<QString> applyComment(ExportRequest &request, const QString &value)
{
    request.comment = value;
    return std::nullopt;
}

std::optional<QString> applySize(ExportRequest &request, const QString &value)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})[xX](\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    const qint64 width = match.hasMatch() ? match.captured(1).toLongLong() : 0;
    const qint64 height = match.hasMatch() ? match.captured(2).toLongLong() : 0;
    if (width < 1 || height < 1)
        return QStringLiteral("--size takes WIDTHxHEIGHT in pixels, for example 800x500.");
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPictureArea)
        return QStringLiteral("--size is at most %1 pixels a side and %2 megapixels in all: %3")
            .arg(MaxPictureSide)
            .arg(MaxPictureArea / 1'000'000)
            .arg(value);
    request.size = QSize(int(width), int(height));
    return std::nullopt;
}

const QList<ExportModifier> &exportModifiers()
{
    static const QList<ExportModifier> modifiers = {
        {"landscape",
         nullptr,
         "Writes the landscape graph page instead of the report.",
         {Kind::Report},
         applyLandscape},
        {"language",
         "CODE", // shown as the codes of the catalogues there are (valueName)
         "The language of the report (default: the stored one).",
         {Kind::Report},
         applyLanguage},
        {"comment", "TEXT", "The report's comment (default: today's date).", {Kind::Report}, applyComment},
        {"size",
         "WxH",
         "The picture's size in pixels (default: 800x600).",
         {Kind::Chart},
         applySize},
    };
    return modifiers;
}

QString dashed(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

ExportCommand failure(const QString &error)
{
    ExportCommand command;
    command.isExport = true;
    command.error = error;
    return command;
}

// "--export-report and --export-chart"
QString kindOptionList()
{
    QStringList names;
    for (const ExportKindOption &row : exportKindOptions())
        names << dashed(row.name);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QLatin1String(", ")) + QLatin1String(" and ") + last;
}

} // namespace

const QList<ExportKindOption> &exportKindOptions()
{
    static const QList<ExportKindOption> kinds = {
        {Kind::Report, "export-report", "OUT.pdf", "Writes the report of FILE as PDF, without a window.",
         {QStringLiteral("pdf")}},
        {Kind::Chart,
         "export-chart",
         "OUT.png|OUT.bmp",
         "Writes the chart of FILE as a PNG or Windows bitmap picture, without a window.",
         {QStringLiteral("png"), QStringLiteral("bmp")}},
        {Kind::Hrv, "export-hrv", "OUT.csv",
         "Writes the heart-rate variability of the R-R recording FILE (its figures and every beat with "
         "its artefact flag) as CSV, without a window.",
         {QStringLiteral("csv")}},
        {Kind::Convert, "convert", "OUT.hrm",
         "Writes the workout FILE (HRM, FIT, TCX or GPX) as an HRM file, and its R-R values, if it has "
         "any, as OUT.rr.hrm beside it, without a window.",
         {QStringLiteral("hrm")}},
        {Kind::Summary, "export-summary", "OUT.csv",
         "Writes one CSV row of figures per workout PATH (any number of HRM, FIT, TCX or GPX files, a "
         "folder for every workout under it in path order, read in parallel): file, format, sport (an "
         "HRM file's note), start, elapsed_s, moving_s, distance_km, avg_hr_bpm, max_hr_bpm, "
         "avg_speed_kmh, min_altitude_m, max_altitude_m, ascent_m, avg_power_w, laps, rr_count, "
         "trimp_banister, trimp_edwards (with the athlete of the preferences), error. A file that "
         "cannot be read gives a row with its error, and the exit status is 1.",
         {QStringLiteral("csv")}},
    };
    return kinds;
}

const ExportKindOption &exportKindOption(ExportRequest::Kind kind)
{
    for (const ExportKindOption &row : exportKindOptions()) {
        if (row.kind == kind)
            return row;
    }
    Q_UNREACHABLE();
}

// The value a modifier takes as the help shows it; for --language the code of every
// language there is a catalogue of, "da|de|en".
QString valueName(const ExportModifier &row)
{
    if (qstrcmp(row.name, "language") != 0)
        return QLatin1String(row.valueName);
    QStringList codes;
    for (const InterfaceLanguage &language : availableLanguages())
        codes << language.code;
    codes.sort();
    return codes.join(u'|');
}

void addExportOptions(QCommandLineParser &parser)
{
    for (const ExportKindOption &row : exportKindOptions())
        parser.addOption(
            {QLatin1String(row.name), QLatin1String(row.description), QLatin1String(row.valueName)});
    for (const ExportModifier &row : exportModifiers()) {
        parser.addOption(row.valueName
                             ? QCommandLineOption(QLatin1String(row.name), QLatin1String(row.description),
                                                  valueName(row))
                             : QCommandLineOption(QLatin1String(row.name), QLatin1String(row.description)));
    }
}

QStringList exportSynopsis()
{
    QStringList lines;
    for (const ExportKindOption &kind : exportKindOptions()) {
        QString line = QStringLiteral("zorvan %1 %2").arg(dashed(kind.name), QLatin1String(kind.valueName));
        for (const ExportModifier &row : exportModifiers()) {
            if (!row.kinds.contains(kind.kind))
                continue;
            line += QStringLiteral(" [") + dashed(row.name);
            if (row.valueName)
                line += QLatin1Char(' ') + valueName(row);
            line += QLatin1Char(']');
        }
        lines << line + (kind.kind == Kind::Summary   ? QStringLiteral(" PATH...")
                         : kind.kind == Kind::Convert ? QStringLiteral(" FILE")
                                                      : QStringLiteral(" FILE.hrm"));
    }
    return lines;
}

bool asksForExport(const QCommandLineParser &parser)
{
    for (const ExportKindOption &row : exportKindOptions()) {
        if (parser.isSet(QLatin1String(row.name)))
            return true;
    }
    return false;
}

ExportCommand readExportCommand(const QCommandLineParser &parser, bool parsed)
{
    if (!asksForExport(parser)) {
        ExportCommand none;
        for (const ExportModifier &row : exportModifiers()) {
            if (parsed && parser.isSet(QLatin1String(row.name)))
                none.error = QStringLiteral("%1 goes only with an export.").arg(dashed(row.name));
        }
        return none;
    }
    if (!parsed)
        return failure(parser.errorText());

    const ExportKindOption *kind = nullptr;
    for (const ExportKindOption &row : exportKindOptions()) {
        const qsizetype given = parser.values(QLatin1String(row.name)).size();
        if (given == 0)
            continue;
        if (kind || given > 1)
            return failure(QStringLiteral("Only one of %1 may be given.").arg(kindOptionList()));
        kind = &row;
    }
    ExportRequest request;
    request.kind = kind->kind;
    request.outputFile = parser.value(QLatin1String(kind->name));
    // An option where the file name should be means the name was left out.
    if (request.outputFile.isEmpty() || request.outputFile.startsWith(QLatin1String("--")))
        return failure(QStringLiteral("%1 needs the name of the file to write.").arg(dashed(kind->name)));

    for (const ExportModifier &row : exportModifiers()) {
        if (!parser.isSet(QLatin1String(row.name)))
            continue;
        if (!row.kinds.contains(kind->kind))
            return failure(
                QStringLiteral("%1 does not go with %2.").arg(dashed(row.name), dashed(kind->name)));
        if (const std::optional<QString> error = row.apply(request, parser.value(QLatin1String(row.name))))
            return failure(*error);
    }

    const QStringList files = parser.positionalArguments();
    if (request.kind == Kind::Summary && !files.isEmpty())
        request.workoutFiles = files;
    else if (files.size() != 1)
        return failure(files.isEmpty() ? QStringLiteral("The HRM file to export is missing.")
                                       : QStringLiteral("Only one HRM file can be exported at a time."));
    request.workoutFile = files.first();

    ExportCommand command;
    command.isExport = true;
    command.request = request;
    return command;
}

QString parseErrorText(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    // The parser names an unknown option without its dashes; say it as it was typed.
    const QString &name = unknown.first();
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        const QString given = argument.section(QLatin1Char('='), 0, 0);
        if (given.mid(given.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return QStringLiteral("Unknown option '%1'.").arg(given);
    }
    return QStringLiteral("Unknown option '--%1'.").arg(name);
}

ExportCommand parseExportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addExportOptions(parser);
    const bool parsed = parser.parse(QStringList{QStringLiteral("zorvan")} + arguments);
    ExportCommand command = readExportCommand(parser, parsed);
    if (!parsed && command.isExport)
        command.error = parseErrorText(parser, arguments);
    return command;
}

} // namespace zorvan
