#include "app/batchexport.h"

#include "app/dialogs/dialogs.h"
#include "app/language/language.h"
#include "app/vektaunit.h"
#include "report/exportcommand.h"
#include "report/outputactions.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

namespace zorvan {

namespace {

// The comment box of the report takes at most this many characters.
constexpr int CommentLength = 255;

const char *const Usage =
    "Usage:\n"
    "  zorvan --export-report OUT.pdf [--landscape] [--language da|en] [--comment TEXT] FILE.hrm\n"
    "  zorvan --export-chart OUT.png|OUT.bmp [--size WxH] FILE.hrm\n";

// Nobody is at the screen: messages go to the stream, questions get their default answers.
class BatchDialogs final : public Dialogs
{
  public:
    explicit BatchDialogs(QTextStream &messages) : m_messages(messages) {}

    std::optional<QString> openFileName(QWidget *, const FileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openPictureFileName(QWidget *, const FileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QString> savePictureFileName(QWidget *, const FileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QColor> color(QWidget *, const QColor &) override { return std::nullopt; }
    std::optional<QString> textInput(QWidget *, const QString &, const QString &, const QString &,
                                     int) override
    {
        return std::nullopt;
    }
    void message(QWidget *, const QString &text) override { m_messages << text << Qt::endl; }
    int ask(QWidget *, const Question &question) override { return question.escapeButton; }
    // A window that has only opened a file has nothing to save.
    UnsavedChoice askUnsaved(QWidget *, const QString &, const QString &, const QString &,
                             const QString &) override
    {
        return UnsavedChoice::Discard;
    }

  private:
    QTextStream &m_messages;
};

// Installs the batch dialogs for the run and puts back the dialogs and language found.
class BatchScope
{
  public:
    explicit BatchScope(Dialogs &batchDialogs) : m_dialogs(&dialogs()), m_language(Language::language())
    {
        setDialogs(&batchDialogs);
    }
    ~BatchScope()
    {
        setDialogs(m_dialogs);
        Language::dispatcher().setLanguage(m_language);
    }
    BatchScope(const BatchScope &) = delete;
    BatchScope &operator=(const BatchScope &) = delete;

  private:
    Dialogs *m_dialogs;
    int m_language;
};

// Why the output file named cannot be used, or nothing.
QString outputProblem(const ExportRequest &request)
{
    const QFileInfo output(request.outputFile);
    if (request.kind == ExportRequest::Kind::Chart) {
        const QString suffix = output.suffix().toLower();
        if (suffix != QLatin1String("png") && suffix != QLatin1String("bmp"))
            return QStringLiteral("The chart picture must be a .png or .bmp file: %1")
                .arg(request.outputFile);
    }
    // Writing over the workout would lose it.
    const QString outputPath = output.canonicalFilePath();
    if (!outputPath.isEmpty() && outputPath == QFileInfo(request.workoutFile).canonicalFilePath())
        return QStringLiteral("The output file is the workout file itself: %1").arg(request.outputFile);
    return {};
}

OutputResult writeOutput(const TVektaForm &window, const ExportRequest &request)
{
    if (request.kind == ExportRequest::Kind::Chart)
        return writeChartPicture(window, request.size, request.outputFile);
    // As the comment box gives when it is left as it opens.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString comment = request.comment.value_or(today).left(CommentLength);
    return writeReport(window, window.recording(), comment,
                       request.landscape ? ReportChoice::QuickRep2 : ReportChoice::QuickRep1,
                       request.outputFile);
}

} // namespace

bool isBatchExport(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseExportCommand(arguments).isExport;
}

bool needsOffscreenPlatform(const QProcessEnvironment &environment)
{
    const auto isSet = [&](const char *name) { return !environment.value(QLatin1String(name)).isEmpty(); };
    return !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
}

int runBatchExport(const QStringList &arguments, QTextStream &messages, SettingsStore *store)
{
    const ExportCommand command = parseExportCommand(arguments);
    if (!command.request) {
        messages << (command.isExport ? command.error : QStringLiteral("No export was asked for.")) << '\n'
                 << Usage << Qt::flush;
        return ExportBadUsage;
    }
    const ExportRequest &request = *command.request;
    if (const QString problem = outputProblem(request); !problem.isEmpty()) {
        messages << problem << Qt::endl;
        return ExportBadUsage;
    }
    const QFileInfo workout(request.workoutFile);
    if (!workout.isFile()) {
        messages << QStringLiteral("No workout file at %1").arg(request.workoutFile) << Qt::endl;
        return ExportFailed;
    }

    BatchDialogs batchDialogs(messages);
    const BatchScope scope(batchDialogs);
    TVektaForm window(store);
    if (request.language) {
        const int language = static_cast<int>(*request.language);
        Language::dispatcher().setLanguage(language);
        setLanguageChecks(window, language);
    }
    // Shown as at a normal start, so that the chart takes its on-screen size, but never on a screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    if (!window.openFile(workout.absoluteFilePath())) {
        messages << QStringLiteral("Cannot open the workout file: %1").arg(request.workoutFile) << Qt::endl;
        return ExportFailed;
    }
    const OutputResult result = writeOutput(window, request);
    if (!result.ok) {
        messages << result.message << Qt::endl;
        return ExportFailed;
    }
    return ExportDone;
}

} // namespace zorvan
