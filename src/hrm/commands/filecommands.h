#pragma once

#include "format/textlines.h"
#include "hrm/recording.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

// The file commands of the main window: choosing and loading an HRM file into
// the editor and the info panel, saving the edited text, and the question
// about unsaved edits. The editor (Memo1) is the working copy of the file; the
// header is read from the file itself when it is loaded.
//
// The window hands in its controls as plain pointers (not owned). Messages and
// questions go through the dialog seam (app/dialogs/dialogs.h), captioned
// "Zorvan", in the active interface language.
namespace zorvan {

struct FileControls
{
    QWidget *form = nullptr; // parent of the message boxes
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *StaticText1 = nullptr;                                     // file name without folder
    QLabel *StaticText2 = nullptr;                                     // note
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;    // date, start, length
    QLabel *Label12 = nullptr, *Label13 = nullptr;                     // interval, points
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr; // zone times
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QSpinBox *SpinEdit7 = nullptr, *SpinEdit8 = nullptr;   // Lower1, Upper1
    QSpinBox *SpinEdit9 = nullptr, *SpinEdit10 = nullptr;  // Lower2, Upper2
    QSpinBox *SpinEdit11 = nullptr, *SpinEdit12 = nullptr; // Lower3, Upper3
    QAbstractButton *SpeedButton6 = nullptr;               // save
    QAbstractButton *SpeedButton9 = nullptr;               // clock-time mode
};

// What the open dialog OpenDialog1 keeps from one use to the next.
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

// Shows the open dialog with the filter "IDS_10"; gives the chosen full path and
// remembers it in `state`, or nothing when the user cancels.
std::optional<QString> chooseHrmFile(QWidget *parent, OpenDialogState &state);

// Loads the file at `path`: its whole text into the editor and its header into
// `recording`, the labels and the zone fields; sets `CurrentFile`. A file that
// cannot be read shows "IDS_175" and changes nothing; the result is then false.
// `whileEditorLoads`, when given, runs with the editor's lines-to-be while the
// editor's document is being built, after the header, labels and zone fields
// have been set: the caller can build the graphs from the same text meanwhile.
bool LoadHrmFile(const FileControls &controls, Recording &recording, QString &CurrentFile,
                 const QString &path,
                 const std::function<void(const TextLines &lines)> &whileEditorLoads = {});

// The editor's lines, one per block of its document, the last one included
// even when it is empty; an empty editor has no lines. The lines of a document
// that has not changed since they were last taken are kept, so repeated
// rebuilds over an unchanged editor cost no copy of its text.
TextLines editorLines(const QPlainTextEdit &editor);

// The editor's text as a file: every line followed by CR LF, 8-bit.
QByteArray editorFileBytes(const QPlainTextEdit &editor);

// Writes the editor's text to `path` through a temporary file beside it that
// replaces the original only when everything was written. False on any failure;
// the original is then as it was.
bool writeEditorText(const QPlainTextEdit &editor, const QString &path);

// Saves the editor to CurrentFile; on failure (no file loaded, or the file
// cannot be written) shows "IDS_175" and gives false. A saved editor counts as
// unmodified.
bool saveEditorToCurrentFile(const FileControls &controls, const QString &CurrentFile);

// Before the editor's text is replaced or the program ends: when the editor
// holds edits that were not saved, asks whether to save them. Save saves (a
// failed save counts as Cancel), Discard goes on, Cancel abandons. True when the
// caller may go on.
bool confirmUnsavedEdits(const FileControls &controls, const QString &CurrentFile);

// A filter of description and pattern pairs separated by "|" ("Vekta files|*.hrm|
// All files|*.*") in the form the file dialogs take ("Vekta files (*.hrm);;...").
QString fileDialogFilter(QStringView barSeparated);

} // namespace zorvan
