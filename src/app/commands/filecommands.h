#pragma once

#include "base/textlines.h"
#include "formats/hrm/recording.h"
#include "formats/hrm/workoutfile.h"
#include "formats/workoutreader.h"
#include "ui/dialogs/dialogs.h"
#include "view/editortext.h"
#include "workout/filetexts.h"
#include "workout/workoutview.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QWidget;

// The file commands of the main window: choosing and loading an HRM file into
// the editor and the info panel, saving the edited text, and the question
// about unsaved edits. The editor (fileTextMemo) is the working copy of the file; the
// header is read from the file itself when it is loaded.
//
// The window hands in its controls as plain pointers (not owned). Messages and
// questions go through the dialog seam (ui/dialogs/dialogs.h), captioned
// "Zorvan", in the active interface language.
namespace zorvan {

struct FileControls
{
    QWidget *form = nullptr; // parent of the message boxes
    QPlainTextEdit *fileTextMemo = nullptr;
    QLabel *selectedFileText = nullptr;                                     // file name without folder
    QLabel *fileNoteText = nullptr;                                     // note
    QLabel *dateLabel = nullptr, *startTimeLabel = nullptr, *totalTimeLabel = nullptr;    // date, start, length
    QLabel *intervalLabel = nullptr, *pointCountLabel = nullptr;                     // interval, points
    QLabel *zone1TimeLabel = nullptr, *zone2TimeLabel = nullptr, *zone3TimeLabel = nullptr; // zone times
    QCheckBox *zone1Check = nullptr, *zone2Check = nullptr, *zone3Check = nullptr;
    QSpinBox *zone1LowerSpin = nullptr, *zone1UpperSpin = nullptr;   // Lower1, Upper1
    QSpinBox *zone2LowerSpin = nullptr, *zone2UpperSpin = nullptr;  // Lower2, Upper2
    QSpinBox *zone3LowerSpin = nullptr, *zone3UpperSpin = nullptr; // Lower3, Upper3
    QSpinBox *athleteMaximumHeartRateSpin = nullptr; // the zones of a watch's file, which has none
    QAbstractButton *saveEditedButton = nullptr;               // save
    QAbstractButton *clockTimeButton = nullptr;               // clock-time mode
    QLabel *editorNoticeLabel = nullptr;                      // why the editor is read-only, when it is
    QProgressBar *editorProgressBar = nullptr;                // shown while the editor's text goes in
    QList<QAction *> saveActions; // enabled like saveEditedButton while a file loads
    // What the window shows, kept as the labels above are written (for the report).
    WorkoutView *shown = nullptr;
};

// Lines longer than this many characters are more than the editor can lay out
// quickly; a file holding one is shown read-only with every line cut to this.
constexpr qsizetype LongLineLimit = 10000;

// What the window takes to show a file, per byte of the file: its text twice (as read and in
// the editor's document, which alone takes about 21 bytes a character), the line table, the
// curves and their caches.
constexpr qint64 OpenBytesPerFileByte = 36;
// The message that the memory the process may still have is too little to open a file of
// that many bytes; nothing when it is enough or not known.
std::optional<QString> openMemoryProblem(qint64 fileBytes);

// What the open dialog openDialog keeps from one use to the next.
struct OpenDialogState
{
    QString fileName;  // the path chosen last (also set by the new-file dialog)
    QString directory; // the starting folder
};

// The info panel's empty state: base texts, empty file name and note, dotted zone
// times. (The window empties the chart series itself.)
void ResetInfoPanel(const FileControls &controls);

// The file's name and header in the info panel in the active language, or the
// base texts while no file is open (CurrentFile empty). Run after a load and
// after a language switch, which rewrites the panel's captions.
void showFileHeader(const FileControls &controls, const Recording &recording, const QString &CurrentFile);

// Enables or disables the save button and the clock-time button.
void SetFileActionsEnabled(const FileControls &controls, bool enabled);

// Shows the open dialog with the workouts filter; gives the chosen full path and
// remembers it in `state`, or nothing when the user cancels.
std::optional<QString> chooseHrmFile(QWidget *parent, OpenDialogState &state);

// Loads the file at `path`: its whole text into the editor and its header into
// `recording`, the labels and the zone fields; sets `CurrentFile`. Only a
// regular file of at most MaxWorkoutFileBytes is read. A file that cannot be
// read shows "Did not find the attached file!" with the path and the reason and changes nothing; the
// result is then false.
// `whileEditorLoads`, when given, runs with the file's lines while the editor's
// document is being built, after the header, labels and zone fields have been
// set: the caller can build the graphs from the same text meanwhile.
// `editorFilled`, when given, runs once the editor holds the whole text, which
// may be after LoadHrmFile has returned (see editorloader.h); until then the
// editor is read-only, the save button disabled and editorProgressBar shown.
// A file with a line over LongLineLimit is shown read-only, every line cut to
// the limit, with a notice; the file's lines stay whole for everything else.
bool LoadHrmFile(const FileControls &controls, Recording &recording, QString &CurrentFile,
                 const QString &path,
                 const std::function<void(const TextLines &lines)> &whileEditorLoads = {},
                 const std::function<void()> &editorFilled = {});

// Shows or hides editorNoticeLabel for the editor's present text, in the active language.
void refreshEditorNotice(const FileControls &controls);

// The editor's text as a file: every line followed by CR LF, 8-bit, after the
// byte-order mark the loaded file began with, if it had one.
QByteArray editorFileBytes(const QPlainTextEdit &editor);

// The first line holding a character the file cannot store: its number (from
// 0) and the character (both halves of a surrogate pair), or nothing.
std::optional<std::pair<qsizetype, QString>> firstUnencodableLine(const TextLines &lines);

// Writes the editor's text to `path` through a temporary file beside it that
// replaces the original only when everything was written; on failure the
// original is as it was and the result says why. Asks nothing.
WriteResult writeEditorText(const QPlainTextEdit &editor, const QString &path);

enum class SaveOutcome
{
    Saved,
    Failed,    // the message has been shown; nothing was written
    Cancelled, // the user chose not to save
    Reload,    // the user chose the file on disk over the editor's text
};

// The one save routine of the window: writes the editor's text to `path`.
// Before writing it asks when a character cannot be stored (naming its line:
// Save anyway writes "?" for it, Cancel keeps the file), and when another
// program changed the file since it was loaded or last saved (Overwrite,
// Reload, Cancel). No path, or a failed write, shows "Did not find the attached file!" with the path
// and the reason. A saved editor counts as unmodified, and the file's new state
// is remembered for the next save.
SaveOutcome saveEditorText(const FileControls &controls, const QString &path);

// saveEditorText to CurrentFile. A workout read from a FIT, TCX or GPX file is
// never written over it: the save dialog asks for an HRM file instead, with
// the same name and ".hrm" offered beside it (saveConvertedText).
SaveOutcome saveEditorToCurrentFile(const FileControls &controls, const QString &CurrentFile);

// Whether the editor holds a workout read from a FIT, TCX or GPX file that has
// not been saved as HRM since.
bool isConvertedDocument(const QPlainTextEdit &editor);

// saveEditorText to `path`; when the workout came with R-R beats, they are
// written beside it as an HRM beat-to-beat recording (beatsFileName). A beats
// file that cannot be written is named in a message; the workout stays saved.
SaveOutcome saveConvertedText(const FileControls &controls, const QString &path);

// The save dialog's request for the workout `CurrentFile` read from another
// format: its name with ".hrm" in its folder.
FileDialogRequest convertedSaveRequest(const QString &CurrentFile);

// Before the editor's text is replaced or the program ends: when the editor
// holds edits that were not saved, asks whether to save them. Save saves (a
// failed or cancelled save counts as Cancel; choosing the file on disk goes
// on), Discard goes on, Cancel abandons. True when the caller may go on.
bool confirmUnsavedEdits(const FileControls &controls, const QString &CurrentFile);

// A filter of description and pattern pairs separated by "|" ("Vekta files|*.hrm|
// All files|*.*") in the form the file dialogs take ("Vekta files (*.hrm);;...").
QString fileDialogFilter(QStringView barSeparated);

} // namespace zorvan
