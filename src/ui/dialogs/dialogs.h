#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QInputDialog;
class QWidget;

// The one seam through which the program asks the user something: file names,
// colours, a line of text, a message, a save-or-discard question, a question
// with buttons of its own. The program
// calls zorvan::dialogs(); widget tests install a scripted implementation with
// zorvan::setDialogs() so that no real dialog blocks them. The default
// implementation shows the real Qt dialogs.
namespace zorvan {

struct FileDialogRequest
{
    QString title;            // empty: the system's title
    QString directory;        // starting folder; empty: the system's choice
    QString fileName;         // file name offered at first
    QString filter;           // Qt filter, e.g. "Vekta files (*.hrm);;All files (*)"
    QString defaultSuffix;    // without the dot; empty: none
    bool confirmOverwrite = true;
};

enum class UnsavedChoice { Save, Discard, Cancel };

enum class MessageIcon { Warning, Question };

// A question with buttons of its own; the answer is the index of the button
// pressed (the escape button when the box is closed otherwise).
struct Question
{
    QString text;
    QStringList buttons;
    int defaultButton = 0;
    int escapeButton = 0;
    MessageIcon icon = MessageIcon::Warning;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Full path of the chosen file, or nothing when the user cancels.
    virtual std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // A folder to open (title and directory of `request`). Unless overridden, the real dialog.
    virtual std::optional<QString> folderName(QWidget *parent, const FileDialogRequest &request);
    virtual std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // Like openFileName, for pictures (the real dialog may show a preview).
    virtual std::optional<QString> openPictureFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual std::optional<QString> savePictureFileName(QWidget *parent, const FileDialogRequest &request) = 0;

    // The colour chosen, or nothing on cancel; the dialog opens with `initial`.
    virtual std::optional<QColor> color(QWidget *parent, const QColor &initial) = 0;

    // One line of text (at most maxLength characters); nothing on cancel.
    virtual std::optional<QString> textInput(QWidget *parent, const QString &title, const QString &prompt,
                                             const QString &text, int maxLength) = 0;

    // A failure message with an OK button and the warning icon, captioned "Zorvan".
    virtual void message(QWidget *parent, const QString &text) = 0;

    // Asks `question`, captioned "Zorvan"; gives the index of the button chosen.
    virtual int ask(QWidget *parent, const Question &question) = 0;

    // Asks whether unsaved edits should be saved; captioned "Zorvan".
    virtual UnsavedChoice askUnsaved(QWidget *parent, const QString &text, const QString &saveText,
                                     const QString &discardText, const QString &cancelText) = 0;
};

// The dialogs in use. Never null: the real Qt dialogs unless a test installed others.
Dialogs &dialogs();

// Installs `replacement` (not owned; nullptr restores the real dialogs).
void setDialogs(Dialogs *replacement);

// Gives a dialog of fixed size a title bar with a close button only: no minimise or
// maximise button, which would do nothing useful on it.
void setFixedDialogFlags(QWidget &dialog);

// The one-line text box of textInput(), as the real dialogs show it: a fixed
// dialog wide enough for its whole title, the field holding `text` selected.
std::unique_ptr<QInputDialog> makeTextInputDialog(QWidget *parent, const QString &title, const QString &prompt,
                                                  const QString &text, int maxLength);

// The caption of every message box of the program.
inline QString messageCaption() { return QStringLiteral("Zorvan"); }

} // namespace zorvan
