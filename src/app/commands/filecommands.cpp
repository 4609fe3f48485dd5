/*
 * Loads a workout file into the text editor and the info panel, and writes the edited text back to
 * disk. Loading reads and converts the file first, then fills the panel, and last hands the text
 * to the editor with callbacks that lock the controls while it goes in. What a later save must
 * know (path, file stamp, byte-order mark, source format, whether the text is cut) is kept in the
 * DocumentFile attached to the editor's document, so it has to be set before any save. Saving runs
 * from confirmUnsavedEdits or saveEditorToCurrentFile, by way of saveConvertedText for text made
 * from another format, down to saveEditorText. The outcome travels back up as a SaveOutcome, and
 * Reload leaves the reloading to the caller.
 */
#include "app/commands/filecommands.h"

#include "base/filenames.h"
#include "base/memorylimit.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/savefilename.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "view/editorloader.h"
#include "view/editortext.h"
#include "analysis/trainingload.h"
#include "formats/hrm/header.h"
#include "formats/workoutreader.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextDocument>

namespace zorvan {

namespace {

// Limits 100 and 120 of zone 1 give "Zone 1: 100-120".
QString zoneCaption(int zone, std::int32_t lower, std::int32_t upper)
{
    return QStringLiteral("Zone %1: ").arg(zone) + QString::number(lower) + u'-' + QString::number(upper);
}

} // namespace


namespace {

// The longest line's number (from 0) and length.
std::pair<qsizetype, qsizetype> longestLine(const TextLines &lines)
{
    // The number stays -1 when there are no lines or all are empty. Of several equally long lines
    // the first is kept, because only a strictly longer one replaces it.
    std::pair<qsizetype, qsizetype> longest{-1, 0};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > longest.second)
            longest = {i, lines[i].size()};
    }
    return longest;
}

// The lines, each cut to LongLineLimit characters, joined by LF.
QString cutLines(const TextLines &lines)
{
    QString text;
    // Two upper bounds for the result: the cut text is no longer than the whole text, and each
    // line adds at most LongLineLimit characters and one LF. The smaller one avoids reserving room
    // for a huge line that is about to be cut.
    text.reserve(std::min(lines.text().size(), lines.size() * (LongLineLimit + 1)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += lines[i].left(LongLineLimit);
    }
    return text;
}

// longLine counts from 0, the notice from 1. The numbers are those of the whole file, not of the
// cut text in the editor.
QString noticeText(const DocumentFile &file)
{
    return QCoreApplication::translate("Filecommands", "Read-only: line %1 has %2 characters; every line is shown cut to %3.")
        .arg(file.longLine + 1)
        .arg(file.longLength)
        .arg(LongLineLimit);
}

// Called with true when the text starts to go in and with false when it is all there. A cut text
// stays read-only and unsavable after the filling too, since saving it would lose the rest of its
// long lines.
void showFilling(const FileControls &c, bool filling)
{
    if (c.editorProgressBar) {
        c.editorProgressBar->setVisible(filling);
        // Set back at both ends of a filling, so that the next one starts from an empty bar.
        c.editorProgressBar->setValue(0);
    }
    const bool cut = isEditorTextCut(*c.fileTextMemo);
    c.saveEditedButton->setEnabled(!filling && !cut);
    for (QAction *action : c.saveActions)
        action->setEnabled(!filling && !cut);
    c.fileTextMemo->setReadOnly(filling || cut);
    // The text can be selected even when read-only; while it goes in, the pointer says so.
    c.fileTextMemo->viewport()->setCursor(filling ? Qt::BusyCursor : Qt::IBeamCursor);
}

} // namespace


// Shows or hides the read-only notice by what the document's DocumentFile says. A document without
// one counts as not cut, which hides the label and clears its texts.
void refreshEditorNotice(const FileControls &c)
{
    if (!c.editorNoticeLabel)
        return;
    const DocumentFile *file = documentFile(c.fileTextMemo->document());
    const bool cut = file && file->cut;
    c.editorNoticeLabel->setVisible(cut);
    c.editorNoticeLabel->setText(cut ? noticeText(*file) : QString());
    c.editorNoticeLabel->setToolTip(cut ? noticeText(*file) + u' ' +
                                         QCoreApplication::translate("Filecommands", "The graphs use the whole file.")
                                   : QString());
}

namespace {

// The captions without values. The texts in c.shown are changed along with their labels so that
// the two agree; the note and the zone times are left to ResetInfoPanel.
void showBaseTexts(const FileControls &c)
{
    c.dateLabel->setText(QCoreApplication::translate("Filecommands", "Date:"));
    c.startTimeLabel->setText(QCoreApplication::translate("Filecommands", "Starttime: "));
    c.totalTimeLabel->setText(QCoreApplication::translate("Filecommands", "Total time"));
    c.intervalLabel->setText(QCoreApplication::translate("Filecommands", "Interval: "));
    const QString noPoints = QCoreApplication::translate("Filecommands", "Points: ");
    if (c.shown) {
        c.shown->pointCountText = noPoints;
        c.shown->fileNameText.clear();
    }
    c.pointCountLabel->setText(noPoints);
    c.selectedFileText->clear();
}

} // namespace

// Goes further than showFileHeader with an empty path: the note and the three zone times are
// cleared as well.
void ResetInfoPanel(const FileControls &c)
{
    showBaseTexts(c);
    if (c.shown) {
        c.shown->noteText.clear();
        c.shown->zoneTimeTexts.fill(QStringLiteral("...."));
    }
    c.fileNoteText->clear();
    for (QLabel *label : {c.zone1TimeLabel, c.zone2TimeLabel, c.zone3TimeLabel})
        label->setText(QStringLiteral("...."));
}

// Without a path the bare captions are shown and the recording is not looked at. With one, the
// point count, the note and the zone times keep what they had.
void showFileHeader(const FileControls &c, const Recording &recording, const QString &CurrentFile)
{
    if (CurrentFile.isEmpty()) {
        showBaseTexts(c);
        return;
    }
    if (c.shown)
        c.shown->fileNameText = displayFileName(QFileInfo(CurrentFile).fileName());
    c.selectedFileText->setText(displayFileName(QFileInfo(CurrentFile).fileName()));
    c.dateLabel->setText(QCoreApplication::translate("Filecommands", "Date:") + recording.Date);
    c.startTimeLabel->setText(QCoreApplication::translate("Filecommands", "Starttime: ") + recording.StartTime);
    c.totalTimeLabel->setText(QCoreApplication::translate("Filecommands", "Total time: ") + recording.Length);
    c.intervalLabel->setText(QCoreApplication::translate("Filecommands", "Interval ") + QString::number(recording.Interval));
}

// LoadHrmFile turns these on before the text goes in; showFilling then has the last word on the
// save button.
void SetFileActionsEnabled(const FileControls &c, bool enabled)
{
    c.saveEditedButton->setEnabled(enabled);
    c.clockTimeButton->setEnabled(enabled);
}

// Turns caption and pattern pairs into Qt's filter form: "HRM files|*.hrm|All files|*.*" becomes
// "HRM files (*.hrm);;All files (*.*)".
QString fileDialogFilter(QStringView barSeparated)
{
    const auto parts = barSeparated.split(u'|');
    QStringList filters;
    // Parts are taken two at a time; a last caption without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].toString();
        // Qt separates the patterns of one filter by spaces: "*.hrm;*.fit" becomes "*.hrm *.fit".
        patterns.replace(u';', u' ');
        filters << parts[i].toString() + QStringLiteral(" (") + patterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

// The dialog starts in the folder of the file chosen last, or in state.directory when there is
// none yet. Cancelling returns nothing and leaves the state as it was.
std::optional<QString> chooseHrmFile(QWidget *parent, OpenDialogState &state)
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Filecommands", "Open Vektafile");
    request.directory = state.fileName.isEmpty() ? state.directory : QFileInfo(state.fileName).absolutePath();
    request.fileName = state.fileName;
    request.filter = fileDialogFilter(QCoreApplication::translate("Filecommands", "Workouts|*.hrm;*.fit;*.tcx;*.gpx|HRM files|*.hrm|FIT files|*.fit|TCX files|*.tcx|GPX files|*.gpx|All files|*.*"));
    request.defaultSuffix = QStringLiteral("hrm");
    const std::optional<QString> chosen = dialogs().openFileName(parent, request);
    if (chosen)
        state.fileName = *chosen;
    return chosen;
}


// How much of the text the editor takes: a line break at the very end of a file makes no
// empty last line there. (A length, not a shortened copy of a text that may be very long.)
qsizetype lengthWithoutFinalBreak(const QString &text)
{
    qsizetype length = text.size();
    // LF is taken off before CR, so "a\r\n" gives 1. Only one break goes: "a\n\n" gives 2, and the
    // empty line before the end is kept.
    if (length > 0 && text[length - 1] == u'\n')
        --length;
    if (length > 0 && text[length - 1] == u'\r')
        --length;
    return length;
}

// Returns the message for the user, or nothing when the file may be opened.
std::optional<QString> openMemoryProblem(qint64 fileBytes)
{
    const std::optional<qint64> available = allocatableBytes();
    const qint64 needed = OpenBytesPerFileByte * fileBytes;
    // When the available amount is not known, the file is let through rather than refused on a
    // guess.
    if (!available || needed <= *available)
        return std::nullopt;
    constexpr qint64 Megabyte = 1024 * 1024;
    // The need is rounded up and the available amount down, so the first number shown is always
    // the larger: 10.5 MB needed with 10.2 MB to be had reads as 11 and 10.
    return QCoreApplication::translate("Filecommands", "Not enough memory to open the file: it needs about %1 MB, and %2 MB can be had.")
        .arg((needed + Megabyte - 1) / Megabyte)
        .arg(*available / Megabyte);
}

// Returns false, after a message, when the file cannot be read, held or understood; the panel, the
// recording and CurrentFile are then untouched. True means that the text was handed to the editor;
// that it is all there is told by editorFilled.
bool LoadHrmFile(const FileControls &c, Recording &recording, QString &CurrentFile, const QString &path,
                 const std::function<void(const TextLines &lines)> &whileEditorLoads,
                 const std::function<void()> &editorFilled)
{
    ReadResult read = readWorkoutFile(path);
    if (read.failure) {
        dialogs().message(c.form, fileFailureText(path, *read.failure));
        return false;
    }
    // A file the window cannot hold is refused before anything shown changes.
    if (const std::optional<QString> problem = openMemoryProblem(read.bytes.size())) {
        dialogs().message(c.form, QCoreApplication::translate("Filecommands", "Did not find the attached file!") + u'\n' + path + u'\n' + *problem);
        return false;
    }

    // The editor gets the text without its final break; as editor lines (one
    // per block) that is the file's lines. A byte-order mark is kept apart.
    // A watch's file comes as the HRM text made of it.
    WorkoutRead workout = readWorkout(std::exchange(read.bytes, QByteArray()), path);
    if (!workout.isRead()) {
        dialogs().message(c.form, QCoreApplication::translate("Filecommands", "Did not find the attached file!") + u'\n' + path + u'\n' + workoutReadFailureReason(workout));
        return false;
    }
    const bool byteOrderMark = workout.byteOrderMark;
    // Only the lines are moved out; the format and the beats text are still taken from workout
    // when the document is set up below.
    const TextLines lines = std::move(workout.lines);
    QString editorText = lines.text();
    qsizetype editorLength = lengthWithoutFinalBreak(editorText);

    SetFileActionsEnabled(c, true);
    // The header must be in the recording before takeAthleteZonesWhereNone looks at it, and the
    // spin boxes and zone captions are set after both, so that they show the limits the recording
    // ends up with.
    recording.setHeader(readHeader(lines));
    AthleteProfile athlete;
    if (c.athleteMaximumHeartRateSpin)
        athlete.maximumHeartRate = c.athleteMaximumHeartRateSpin->value();
    takeAthleteZonesWhereNone(recording, lines, athlete);
    c.zone1LowerSpin->setValue(recording.Lower1);
    c.zone1UpperSpin->setValue(recording.Upper1);
    c.zone2LowerSpin->setValue(recording.Lower2);
    c.zone2UpperSpin->setValue(recording.Upper2);
    c.zone3LowerSpin->setValue(recording.Lower3);
    c.zone3UpperSpin->setValue(recording.Upper3);

    // Set only after the last check that can fail, so a failed load leaves the earlier path in
    // place.
    CurrentFile = path;
    showFileHeader(c, recording, CurrentFile);
    c.zone1Check->setText(zoneCaption(1, recording.Lower1, recording.Upper1));
    c.zone2Check->setText(zoneCaption(2, recording.Lower2, recording.Upper2));
    c.zone3Check->setText(zoneCaption(3, recording.Lower3, recording.Upper3));

    // A line the editor cannot lay out quickly: it shows every line cut, read-only.
    const std::pair<qsizetype, qsizetype> longest = longestLine(lines);
    // A line of exactly LongLineLimit characters is still shown whole.
    const bool cut = longest.second > LongLineLimit;
    if (cut) {
        editorText = cutLines(lines);
        editorLength = editorText.size();
    }
    // The editor may be destroyed before the filling ends, so the callback below checks this
    // guarded pointer.
    QPointer<QPlainTextEdit> editor = c.fileTextMemo;
    EditorFill fill;
    // Captures locals by reference, so it may run only before LoadHrmFile returns; progress and
    // filled hold copies of what they need and can run later. The DocumentFile is filled in before
    // the notice and the controls are refreshed, because the notice reads it.
    fill.whileBuilding = [&] {
        QTextDocument *document = c.fileTextMemo->document();
        DocumentFile &file = attachedFile(document);
        file.path = path;
        file.stamp = read.stamp;
        file.byteOrderMark = byteOrderMark;
        file.format = workout.format;
        file.beatsText = workout.beatsText;
        file.cut = cut;
        file.longLine = longest.first;
        file.longLength = longest.second;
        // The whole lines are kept here while the editor does not yet hold the complete text.
        file.lines = lines;
        keepEditorLines(document, lines);
        refreshEditorNotice(c);
        showFilling(c, true);
        if (whileEditorLoads)
            whileEditorLoads(lines);
    };
    // Scales to the bar's own range: 50 of 200 on a bar with maximum 100 gives 25. Working in
    // double keeps the product from overflowing, and a total of at least 1 prevents a division by
    // zero for an empty text.
    fill.progress = [progress = QPointer<QProgressBar>(c.editorProgressBar)](qsizetype done, qsizetype total) {
        if (progress)
            progress->setValue(
                int(double(done) * progress->maximum() / double(std::max<qsizetype>(total, 1))));
    };
    fill.filled = [c, editorFilled, editor] {
        if (!editor)
            return;
        // The editor now holds an uncut text itself, so the second copy is let go. For a cut text
        // these lines are the only complete ones and stay.
        if (DocumentFile *file = documentFile(editor->document()); file && !file->cut)
            file->lines = TextLines();
        // The controls are released first, so that editorFilled finds the editor in its final
        // state.
        showFilling(c, false);
        if (editorFilled)
            editorFilled();
    };
    fill.length = editorLength;
    replaceEditorText(*c.fileTextMemo, editorText, fill);
    return true;
}

// The byte-order mark was kept out of the editor's text, so it is put back here, but only if the
// file came with one.
QByteArray editorFileBytes(const QPlainTextEdit &editor)
{
    const DocumentFile *file = documentFile(editor.document());
    return encode8BitLines(editorLines(editor),
                           file && file->byteOrderMark ? Utf8ByteOrderMark : QByteArrayView());
}

// Writes and nothing more: the document's path, stamp and modified flag are brought up to date by
// saveEditorText.
WriteResult writeEditorText(const QPlainTextEdit &editor, const QString &path)
{
    return writeWorkoutFile(path, editorFileBytes(editor));
}

// Gives the line's number (from 0) and the character itself, or nothing when the whole text can be
// stored.
std::optional<std::pair<qsizetype, QString>> firstUnencodableLine(const TextLines &lines)
{
    // One pass over the whole text (its line breaks all have bytes), then the
    // line that holds the character: the last one that starts before it.
    const QString &text = lines.text();
    const qsizetype found = firstUnencodable(text);
    if (found < 0 || lines.isEmpty())
        return std::nullopt;
    // The lines are views into this same text, so the distance of a line's start from base is its
    // position in the text.
    const char16_t *base = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype low = 0;
    qsizetype high = lines.size() - 1;
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (lines[middle].utf16() - base <= found)
            low = middle;
        else
            high = middle - 1;
    }
    const QStringView line = lines[low];
    const qsizetype at = found - (line.utf16() - base);
    // A character outside the basic plane takes two UTF-16 units; both are returned so that the
    // caller can show it and its code point whole.
    const bool pair = QChar::isHighSurrogate(line[at].unicode()) && at + 1 < line.size() &&
                      QChar::isLowSurrogate(line[at + 1].unicode());
    return std::pair{low, line.mid(at, pair ? 2 : 1).toString()};
}

namespace {

// True when nothing needs replacing or the user accepts the question marks. Only the first such
// character is named, though the answer covers them all.
bool agreesToReplaceUnencodable(const FileControls &c)
{
    const auto found = firstUnencodableLine(editorLines(*c.fileTextMemo));
    if (!found)
        return true;
    const QString line = QString::number(found->first + 1);
    // At least four hexadecimal digits, filled with zeros: 0xAB7 gives U+0AB7, 0x1F600 gives
    // U+1F600.
    const QString code =
        QStringLiteral("U+%1").arg(found->second.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
    Question question;
    question.text = QCoreApplication::translate(
                        "Filecommands",
                        "Line %1 holds a character that the file cannot store: “%2” (%3).\n"
                        "Save anyway with “?” in place of each such character?")
                        .arg(line, found->second, code);
    question.buttons = {QCoreApplication::translate("Filecommands", "Save anyway"),
                        QCoreApplication::translate("Filecommands", "Cancel")};
    // Both Enter and Escape lead to Cancel, so losing characters takes a deliberate choice.
    question.defaultButton = 1;
    question.escapeButton = 1;
    return dialogs().ask(c.form, question) == 0;
}

enum class OutsideChoice
{
    // Also the result when there is nothing to ask about.
    Overwrite,
    Reload,
    Cancel
};

// Asks when the file at `path` is no longer as the editor's document last saw it.
OutsideChoice askAboutOutsideChange(const FileControls &c, const QString &path)
{
    const DocumentFile *file = documentFile(c.fileTextMemo->document());
    // There is nothing to compare with when the text goes to another path than the one it was read
    // from or last saved to, or when no valid stamp was kept.
    if (!file || file->path != path || file->stamp.size < 0)
        return OutsideChoice::Overwrite;
    const std::optional<FileStamp> now = fileStamp(path);
    // A file that gives no stamp now, for instance because it is gone, is written without a
    // question.
    if (!now || *now == file->stamp)
        return OutsideChoice::Overwrite;
    Question question;
    question.text = QCoreApplication::translate(
                        "Filecommands",
                        "Another program has changed the file since it was opened or saved:\n%1\n"
                        "Do you want to overwrite those changes, or reload the file and discard your edits?")
                        .arg(path);
    question.buttons = {QCoreApplication::translate("Filecommands", "Overwrite"),
                        QCoreApplication::translate("Filecommands", "Reload"),
                        QCoreApplication::translate("Filecommands", "Cancel")};
    question.defaultButton = 2;
    question.escapeButton = 2;
    switch (dialogs().ask(c.form, question)) {
    case 0:
        return OutsideChoice::Overwrite;
    case 1:
        return OutsideChoice::Reload;
    default:
        return OutsideChoice::Cancel;
    }
}

} // namespace

// Nothing is written until the text is known to be complete and both questions are answered. On
// Reload, Cancelled and Failed the document keeps its path, stamp and modified flag, so the edits
// still count as unsaved.
SaveOutcome saveEditorText(const FileControls &c, const QString &path)
{
    if (path.isEmpty()) {
        dialogs().message(c.form, QCoreApplication::translate("Filecommands", "Did not find the attached file!"));
        return SaveOutcome::Failed;
    }
    // Checked before the questions, since a cut or half-loaded text would replace the file with
    // less than it holds.
    if (!isEditorSavable(*c.fileTextMemo)) {
        const QString reason =
            isEditorTextCut(*c.fileTextMemo)
                ? QCoreApplication::translate("Filecommands", "The editor shows the file cut and cannot save it.")
                : QCoreApplication::translate("Filecommands", "The text is still being loaded.");
        dialogs().message(c.form, QCoreApplication::translate("Filecommands", "Did not find the attached file!") + u'\n' + path + u'\n' + reason);
        return SaveOutcome::Failed;
    }
    if (!agreesToReplaceUnencodable(c))
        return SaveOutcome::Cancelled;
    switch (askAboutOutsideChange(c, path)) {
    case OutsideChoice::Overwrite:
        break;
    case OutsideChoice::Reload:
        return SaveOutcome::Reload;
    case OutsideChoice::Cancel:
        return SaveOutcome::Cancelled;
    }
    const WriteResult written = writeEditorText(*c.fileTextMemo, path);
    if (written.failure) {
        dialogs().message(c.form, fileFailureText(path, *written.failure));
        return SaveOutcome::Failed;
    }
    // The document now belongs to the path written. Without the new stamp the next save would take
    // this program's own write for a change from outside.
    DocumentFile &file = attachedFile(c.fileTextMemo->document());
    file.path = path;
    file.stamp = written.stamp;
    c.fileTextMemo->document()->setModified(false);
    return SaveOutcome::Saved;
}

bool isConvertedDocument(const QPlainTextEdit &editor)
{
    const DocumentFile *file = documentFile(editor.document());
    return file && file->format != SourceFormat::Hrm;
}


// Proposes an .hrm name beside the workout, so that the source file is not the one offered.
FileDialogRequest convertedSaveRequest(const QString &CurrentFile)
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Filecommands", "Save As");
    request.filter = fileDialogFilter(QCoreApplication::translate("Filecommands", "Vekta files|*.hrm|All files|*.*"));
    request.defaultSuffix = QStringLiteral("hrm");
    offerBesideWorkout(request, CurrentFile, QStringLiteral("hrm"));
    return request;
}

// Saves text made from another format as HRM, with the beats in a file of their own when there are
// any.
SaveOutcome saveConvertedText(const FileControls &c, const QString &path)
{
    DocumentFile *file = documentFile(c.fileTextMemo->document());
    const QString beats = file ? file->beatsText : QString();
    // The watch's own file stays as it is.
    if (file && file->format != SourceFormat::Hrm && isSameFile(path, file->path)) {
        dialogs().message(c.form, QCoreApplication::translate("Filecommands", "Did not find the attached file!") + u'\n' + path + u'\n' +
                                      QCoreApplication::translate("Filecommands", "The file is a %1 file and is not written over; choose another name.")
                                          .arg(formatName(file->format)));
        return SaveOutcome::Failed;
    }
    const SaveOutcome outcome = saveEditorText(c, path);
    if (outcome != SaveOutcome::Saved)
        return outcome;
    // The file on disk is HRM now: later saves go to it.
    attachedFile(c.fileTextMemo->document()).format = SourceFormat::Hrm;
    // Written only after the workout itself was saved. A failure here is reported, but the outcome
    // stays Saved because the edited text is on disk.
    if (!beats.isEmpty()) {
        const QString beatsPath = beatsFileName(path);
        if (const WriteResult written = writeWorkoutFile(beatsPath, encode8BitLines(TextLines(beats))); written.failure)
            dialogs().message(c.form, fileFailureText(beatsPath, *written.failure));
    }
    return outcome;
}

// HRM text goes straight to CurrentFile. Converted text needs a name from the user first; after
// one successful save its format is Hrm, and the question does not come again.
SaveOutcome saveEditorToCurrentFile(const FileControls &c, const QString &CurrentFile)
{
    if (!isConvertedDocument(*c.fileTextMemo))
        return saveEditorText(c, CurrentFile);
    const std::optional<QString> chosen = askSaveFileName(c.form, convertedSaveRequest(CurrentFile));
    if (!chosen)
        return SaveOutcome::Cancelled;
    return saveConvertedText(c, QFileInfo(*chosen).absoluteFilePath());
}

// True means that the caller may go on and replace the text.
bool confirmUnsavedEdits(const FileControls &c, const QString &CurrentFile)
{
    // Text that is cut or still loading cannot be saved, so no question is asked about it.
    if (!c.fileTextMemo->document()->isModified() || !isEditorSavable(*c.fileTextMemo))
        return true;
    const UnsavedChoice choice = dialogs().askUnsaved(
        c.form,
        QCoreApplication::translate("Filecommands", "The edited text has not been saved. Do you want to save it?"),
        QCoreApplication::translate("Filecommands", "Save"),
        QCoreApplication::translate("Filecommands", "Discard"),
        QCoreApplication::translate("Filecommands", "Cancel"));
    switch (choice) {
    case UnsavedChoice::Save: {
        const SaveOutcome outcome = saveEditorToCurrentFile(c, CurrentFile);
        // Reload counts as agreement, since the user chose there to discard the edits. A failed or
        // cancelled save stops the caller, so the edits stay in the editor.
        return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Reload;
    }
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

} // namespace zorvan
