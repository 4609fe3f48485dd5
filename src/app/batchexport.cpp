#include "app/batchexport.h"

#include "analysis/hrvcsv.h"
#include "app/commandline/commandline.h"
#include "ui/dialogs/dialogs.h"
#include "ui/language/language.h"
#include "app/vektaunit.h"
#include "format/filenames.h"
#include "format/regularfile.h"
#include "report/exportcommand.h"
#include "report/outputactions.h"
#include "report/reportoutput.h"
#include "view/hrvtab.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

namespace zorvan {

namespace {

// The comment box of the report takes at most this many characters.
constexpr int CommentLength = 255;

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
    const QString shown = displayFileName(request.outputFile);
    const ExportKindOption &kind = exportKindOption(request.kind);
    const QString suffix = QFileInfo(shown).suffix().toLower();
    if (!kind.suffixes.isEmpty() && !kind.suffixes.contains(suffix)) {
        QStringList dotted;
        for (const QString &allowed : kind.suffixes)
            dotted << QLatin1Char('.') + allowed;
        return QStringLiteral("The output of --%1 must be a %2 file: %3")
            .arg(QLatin1String(kind.name), dotted.join(QLatin1String(" or ")), shown);
    }
    // Writing over the workout would lose it.
    if (isSameFile(request.outputFile, request.workoutFile))
        return QStringLiteral("The output file is the workout file itself: %1").arg(shown);
    return {};
}

// Whether the file opened in the window holds any sample to show.
bool hasSamples(const Recording &recording)
{
    return recording.SampleStartLine > 0 && recording.PointCount > 0;
}

QString cannotCreate(const QString &outputFile)
{
    return QStringLiteral("Cannot create file %1").arg(displayFileName(outputFile));
}

// The heart-rate variability of the whole recording as CSV, in one atomic write: the
// file is replaced only once the whole text is on disk.
OutputResult writeHrvCsv(const HrvTab &tab, const QString &fileName)
{
    const HrvSeries &series = tab.series();
    const HrvFigures figures = computeHrv(series, series.beatTimes().front(), series.beatTimes().back());
    if (!writeFileAtomically(fileName, hrvCsv(series, figures)).isWritten())
        return {false, cannotCreateFileMessage(fileName)};
    return {};
}

OutputResult writeOutput(const TVektaForm &window, const ExportRequest &request)
{
    if (request.kind == ExportRequest::Kind::Chart)
        return writeChartPicture(window.Chart1(), request.size, request.outputFile);
    if (request.kind == ExportRequest::Kind::Hrv)
        return writeHrvCsv(window.hrvTab(), request.outputFile);
    // As the comment box gives when it is left as it opens.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString comment = request.comment.value_or(today).left(CommentLength);
    return writeReport(window.workoutView(comment),
                       request.landscape ? ReportChoice::QuickRep2 : ReportChoice::QuickRep1,
                       request.outputFile);
}

} // namespace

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
                 << usageText() << Qt::flush;
        return ExportBadUsage;
    }
    ExportRequest request = *command.request;
    if (const QString problem = outputProblem(request); !problem.isEmpty()) {
        messages << problem << Qt::endl;
        return ExportBadUsage;
    }
    // Only a new file or a regular file is written: never a device, a FIFO or a folder.
    if (outputTarget(request.outputFile) == OutputTarget::NotRegular) {
        messages << cannotCreate(request.outputFile) << QStringLiteral(": it is not a regular file") << Qt::endl;
        return ExportFailed;
    }
    const QString shownWorkout = displayFileName(request.workoutFile);
    if (!isRegularFile(request.workoutFile)) {
        messages << QStringLiteral("No workout file at %1").arg(shownWorkout) << Qt::endl;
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
    if (!window.openFile(QFileInfo(request.workoutFile).absoluteFilePath())) {
        messages << QStringLiteral("Cannot open the workout file: %1").arg(shownWorkout) << Qt::endl;
        return ExportFailed;
    }
    if (!hasSamples(window.recording())) {
        messages << QStringLiteral("The file holds no heart-rate samples ([HRData]): %1").arg(shownWorkout)
                 << Qt::endl;
        return ExportFailed;
    }
    if (request.kind == ExportRequest::Kind::Hrv && !window.hrvTab().hasBeats()) {
        messages << QStringLiteral("The file is no R-R recording (Interval=238) and has no beat-to-beat "
                                   "times: %1")
                        .arg(shownWorkout)
                 << Qt::endl;
        return ExportFailed;
    }
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> output = bridge.writePath(request.outputFile);
    if (!output) {
        messages << cannotCreate(request.outputFile) << Qt::endl;
        return ExportFailed;
    }
    request.outputFile = output->path;
    const OutputResult result = writeOutput(window, request);
    if (!FileNameBridge::finishWrite(*output, result.ok)) {
        messages << (result.ok || output->folder >= 0 ? cannotCreate(command.request->outputFile) : result.message)
                 << Qt::endl;
        return ExportFailed;
    }
    return ExportDone;
}

} // namespace zorvan
