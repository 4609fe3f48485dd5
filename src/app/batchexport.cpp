#include "app/batchexport.h"

#include "analysis/hrvcsv.h"
#include "app/commandline/commandline.h"
#include "settings/controlranges.h"
#include "settings/inisettingsstore.h"
#include "settings/settings.h"
#include "app/summaryexport.h"
#include "base/filenames.h"
#include "base/regularfile.h"
#include "base/textcodec.h"
#include "formats/hrm/workoutfile.h"
#include "formats/workoutreader.h"
#include "formats/hrm/activitytext.h"
#include "workout/workoutfigures.h"
#include "app/commandline/exportcommand.h"
#include "report/reportoutput.h"
#include "report/workoutexport.h"
#include "ui/language/catalogues.h"
#include "workout/backgroundpicture.h"
#include "workout/channels.h"
#include "workout/filetexts.h"
#include "workout/preferencetexts.h"
#include "workout/workoutbuild.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace zorvan {

namespace {

// The comment box of the report takes at most this many characters.
constexpr int CommentLength = 255;

// Puts back the language found when the run ends. The export installs the catalogues
// itself: it has no window to tell of the switch.
class LanguageScope
{
  public:
    LanguageScope() : m_language(installedLanguage()) {}
    ~LanguageScope() { installLanguage(m_language); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

  private:
    int m_language;
};

// Why the output file named cannot be used, or nothing.
QString outputProblem(const ExportRequest &request)
{
    const QString shown = displayFileName(request.outputFile);
    if (request.outputFile == QLatin1String("-"))
        return QStringLiteral("The exports write files, not the standard output: name the file instead of '-'.");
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
    for (const QString &workout : request.workoutFiles) {
        if (isSameFile(request.outputFile, workout))
            return QStringLiteral("The output file is a workout file itself: %1").arg(shown);
    }
    return {};
}

// Whether the workout holds any point to show.
bool hasSamples(const Recording &recording)
{
    return recording.SampleStartLine > 0 && recording.PointCount > 0;
}

QString cannotCreate(const QString &outputFile, const QString &reason)
{
    return cannotCreateFileMessage(displayFileName(outputFile), reason);
}

// The heart-rate variability of the whole recording as CSV, in one atomic write: the
// file is replaced only once the whole text is on disk.
OutputResult writeHrvCsv(const WorkoutHrv &hrv, const QString &fileName)
{
    if (const FileWrite written = writeFileAtomically(fileName, hrvCsv(hrv.series, hrv.whole, hrv.alpha1.settings));
        !written.isWritten())
        return writeFailure(fileName, written);
    return {};
}

OutputResult writeOutput(WorkoutBuild &build, const ExportRequest &request)
{
    if (request.kind == ExportRequest::Kind::Chart)
        return writeChartPicture(build.view.mainChart, request.size,
                                 request.outputFile);
    if (request.kind == ExportRequest::Kind::Hrv)
        return writeHrvCsv(build.hrv, request.outputFile);
    return writeReport(build.view, request.landscape ? ReportChoice::Landscape : ReportChoice::Portrait,
                       request.outputFile);
}

// Writes `bytes` to the file named `outputFile` (its exact bytes), replacing it only
// once the whole text is written; false when it could not be, which `say` has been told.
template <typename Say>
bool writeWholeFile(const QString &outputFile, const QByteArray &bytes, const Say &say)
{
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> output = bridge.writePath(outputFile);
    if (!output) {
        say(cannotCreate(outputFile, qt_error_string(errno)));
        return false;
    }
    const FileWrite written = writeFileAtomically(output->path, bytes);
    if (!FileNameBridge::finishWrite(*output, written.isWritten())) {
        const OutputResult failure = writeFailure(outputFile, written);
        say(written.isWritten() ? cannotCreate(outputFile, qt_error_string(errno))
                                : cannotCreate(outputFile, failure.reason));
        return false;
    }
    return true;
}

// --convert: the workout's HRM text, and its R-R beats as NAME.rr.hrm beside it.
template <typename Say>
int writeConversion(const WorkoutRead &workout, const QString &outputFile, const Say &say)
{
    const QByteArray text =
        encode8BitLines(workout.lines, workout.byteOrderMark ? Utf8ByteOrderMark : QByteArrayView());
    if (!writeWholeFile(outputFile, text, say))
        return ExportFailed;
    if (workout.hasBeats() && !writeWholeFile(beatsFileName(outputFile), encode8BitLines(TextLines(workout.beatsText)), say))
        return ExportFailed;
    return ExportDone;
}

// The preferences in force, as the window's controls would hold them after its start.
WorkoutOptions workoutOptionsFrom(const RestoredSettings &restored, const QImage &picture)
{
    const Settings &s = restored.settings;
    WorkoutOptions o;
    o.DataPerPoint = restored.dataPerPoint;
    o.limits.heartRateLow = s.heartRateLowerLimit;
    o.limits.heartRateHigh = s.heartRateUpperLimit;
    o.limits.speedLow = s.speedLowerLimit;
    o.limits.speedHigh = s.speedUpperLimit;
    o.limits.cadenceLow = s.cadenceLowerLimit;
    o.limits.cadenceHigh = s.cadenceUpperLimit;
    o.CadenceLower = s.cadenceBandLower;
    o.CadenceUpper = s.cadenceBandUpper;
    o.SpeedLower = s.speedBandLower;
    o.SpeedUpper = s.speedBandUpper;
    o.zoneLines = {s.zone1LinesShown, s.zone2LinesShown, s.zone3LinesShown};
    o.look.horizontalGrid = s.horizontalGrid;
    o.look.verticalGrid = s.verticalGrid;
    o.look.gradient = s.gradient;
    o.look.gradientStart = s.gradientStartColor;
    o.look.gradientEnd = s.gradientEndColor;
    o.look.highContrast = s.highContrastChart;
    o.athlete.sex = s.athleteSex == 1 ? AthleteSex::Female : AthleteSex::Male;
    o.athlete.restingHeartRate = s.athleteRestingHeartRate;
    o.athlete.maximumHeartRate = s.athleteMaximumHeartRate;
    for (const ChannelRow &row : kChannels) {
        o.curves[std::size_t(row.channel)] = s.*row.shownSetting;
        o.look.curveColors[std::size_t(row.channel)] = s.*row.colorSetting;
    }
    o.zoneColors = {s.zone1Color, s.zone2Color, s.zone3Color};
    // As the scale fields hold them.
    o.ownScales[std::size_t(Channel::Altitude)] = {s.altitudeScaleAutomatic,
                                                   ControlRanges::AltitudeScale.clamped(s.altitudeScaleLowest),
                                                   ControlRanges::AltitudeScale.clamped(s.altitudeScaleHighest)};
    o.ownScales[std::size_t(Channel::Power)] = {s.powerScaleAutomatic,
                                                ControlRanges::PowerScale.clamped(s.powerScaleLowest),
                                                ControlRanges::PowerScale.clamped(s.powerScaleHighest)};
    o.ownScales[std::size_t(Channel::Temperature)] = {s.temperatureScaleAutomatic,
                                                      ControlRanges::TemperatureScale.clamped(s.temperatureScaleLowest),
                                                      ControlRanges::TemperatureScale.clamped(s.temperatureScaleHighest)};
    o.artefacts = artefactChoiceOf(s.artefactMethod, s.artefactLevel);
    o.alpha1 = Alpha1Settings{double(s.alpha1WindowSeconds), double(s.alpha1StepSeconds)};
    o.alpha1Curve = s.alpha1CurveShown;
    o.background.image = picture;
    const PicturePlacement placements[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                           PicturePlacement::Tile};
    o.background.placement = ControlRanges::PicturePlacementItem.contains(s.picturePlacement)
                                 ? placements[s.picturePlacement]
                                 : PicturePlacement::Center;
    return o;
}

// The lines of an HRM file's bytes, taken out of `bytes`, for every export
// but --convert; nothing for the other formats, which come as HRM text.
std::optional<ByteLines> hrmFileBytes(QByteArray &bytes, const QString &path, ExportRequest::Kind kind)
{
    if (kind == ExportRequest::Kind::Convert || pickWorkoutReader(bytes, path).format() != SourceFormat::Hrm)
        return std::nullopt;
    return workoutByteLines(std::exchange(bytes, QByteArray()));
}

} // namespace

namespace {

int runExportSteps(const QStringList &arguments, QTextStream &messages, SettingsStore *store)
{
    const auto say = [&messages](const QString &text) { messages << messageLines(text) << Qt::flush; };
    const ExportCommand command = parseExportCommand(arguments);
    if (!command.request) {
        messages << badUsageText(command.isExport ? command.error : QStringLiteral("No export was asked for."))
                 << Qt::flush;
        return ExportBadUsage;
    }
    ExportRequest request = *command.request;
    if (const QString problem = outputProblem(request); !problem.isEmpty()) {
        messages << badUsageText(problem) << Qt::flush;
        return ExportBadUsage;
    }
    // Only a new file or a regular file is written: never a device, a FIFO or a folder.
    if (outputTarget(request.outputFile) == OutputTarget::NotRegular) {
        say(cannotCreate(request.outputFile, QStringLiteral("it is not a regular file")));
        return ExportFailed;
    }

    const LanguageScope languageScope;
    // The export's own messages are English, the reason why a workout cannot be read too.
    installLanguage(English);
    if (request.kind == ExportRequest::Kind::Summary) {
        std::unique_ptr<IniSettingsStore> ownStore;
        if (!store) {
            ownStore = std::make_unique<IniSettingsStore>();
            store = ownStore.get();
        }
        // The athlete of the preferences; no background picture is needed.
        const RestoredSettings restored = LoadSettings(*store, [](const QString &) { return true; });
        const WorkoutOptions options = workoutOptionsFrom(restored, QImage());
        const SummaryTable table = summaryTable(summaryFiles(request.workoutFiles), options.athlete, options.limits);
        if (!writeWholeFile(request.outputFile, table.csv, say))
            return ExportFailed;
        if (table.failed > 0)
            say(QStringLiteral("%1 of %2 files could not be read: their rows in %3 say why.")
                    .arg(table.failed)
                    .arg(table.rows)
                    .arg(displayFileName(request.outputFile)));
        return table.failed > 0 ? ExportFailed : ExportDone;
    }
    const QString shownWorkout = displayFileName(request.workoutFile);
    const QString workoutPath = absoluteFileName(request.workoutFile);
    ReadResult read = readWorkoutFile(workoutPath);
    if (read.failure) {
        say(QStringLiteral("Cannot open the workout file %1: %2").arg(shownWorkout, fileFailureReason(*read.failure)));
        return ExportFailed;
    }
    // An HRM file is built straight from its bytes, never held as UTF-16 text
    // (only --convert writes the text as the editor has it).
    std::optional<ByteLines> hrmBytes = hrmFileBytes(read.bytes, workoutPath, request.kind);
    // A watch's file comes as the HRM text made of it; what a damaged one lost is said.
    WorkoutRead workout;
    if (hrmBytes)
        workout.format = SourceFormat::Hrm;
    else
        workout = readWorkout(std::exchange(read.bytes, QByteArray()), workoutPath);
    if (!workout.isRead()) {
        say(QStringLiteral("Cannot read the workout file %1: %2").arg(shownWorkout, workoutReadFailureReason(workout)));
        return ExportFailed;
    }
    if (workout.damage.isDamaged())
        say(shownWorkout + QStringLiteral(": ") + damageText(damageKeyOf(workout.damage.kind), workout.records));
    if (request.kind == ExportRequest::Kind::Convert)
        return writeConversion(workout, request.outputFile, say);

    std::unique_ptr<IniSettingsStore> ownStore;
    if (!store) {
        ownStore = std::make_unique<IniSettingsStore>();
        store = ownStore.get();
    }
    QImage picture;
    QString failedPicture;
    PictureLoad pictureFailure;
    const RestoredSettings restored = LoadSettings(*store, [&](const QString &fileName) {
        PictureLoad load = loadBackgroundPicture(fileName);
        if (load.picture.isNull()) {
            failedPicture = fileName;
            pictureFailure = std::move(load);
            return false;
        }
        picture = std::move(load.picture);
        return true;
    });
    if (restored.isRestored(&Settings::language))
        installLanguage(restored.settings.language);
    if (request.language)
        installLanguage(static_cast<int>(*request.language));
    // What the window would say at its start.
    if (restored.problem.kind == StoreProblem::Kind::NotARegularFile)
        say(storeProblemText(restored.problem));
    if (restored.notice)
        say(storeProblemText(restored.notice));
    if (!failedPicture.isEmpty())
        say(pictureLoadMessage(failedPicture, pictureFailure));

    // As the comment box gives when it is left as it opens.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString comment = request.comment.value_or(today).left(CommentLength);
    WorkoutBuild build;
    if (hrmBytes) {
        // The bytes are let go once the workout is built: the output needs only the build.
        const ByteLines lines = *std::exchange(hrmBytes, std::nullopt);
        build = buildWorkout(lines, workoutOptionsFrom(restored, picture), workoutPath, comment);
    } else {
        // The bytes are let go once decoded, the text once the workout is built: the
        // output needs only the build.
        const TextLines lines = std::move(workout.lines);
        build = buildWorkout(lines, workoutOptionsFrom(restored, picture), workoutPath, comment, workout.beatsText);
    }
    if (!hasSamples(build.recording)) {
        say(QStringLiteral("The file holds no heart-rate samples ([HRData]): %1").arg(shownWorkout));
        return ExportFailed;
    }
    if (request.kind == ExportRequest::Kind::Hrv && build.hrv.isEmpty()) {
        say(QStringLiteral("The file is no R-R recording (Interval=238) and has no beat-to-beat times: %1")
                .arg(shownWorkout));
        return ExportFailed;
    }
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> output = bridge.writePath(request.outputFile);
    if (!output) {
        say(cannotCreate(request.outputFile, qt_error_string(errno)));
        return ExportFailed;
    }
    request.outputFile = output->path;
    const OutputResult result = writeOutput(build, request);
    if (!FileNameBridge::finishWrite(*output, result.ok)) {
        // A name with raw bytes was written under another one: name the file asked for.
        if (!result.ok && output->folder < 0)
            say(result.message);
        else
            say(cannotCreate(command.request->outputFile, result.ok ? qt_error_string(errno) : result.reason));
        return ExportFailed;
    }
    return ExportDone;
}

} // namespace

int runBatchExport(const QStringList &arguments, QTextStream &messages, SettingsStore *store)
{
    // An allocation that fails anywhere on the way ends the export with a message, not an abort.
    try {
        return runExportSteps(arguments, messages, store);
    } catch (const std::bad_alloc &) {
        messages << messageLines(QStringLiteral("Not enough memory to finish the export.")) << Qt::flush;
        return ExportFailed;
    }
}

} // namespace zorvan
