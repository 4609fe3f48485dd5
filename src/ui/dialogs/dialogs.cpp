#include "dialogs.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace zorvan {
namespace {

QFileDialog::Options optionsFor(const FileDialogRequest &request)
{
    QFileDialog::Options options;
    if (!request.confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    return options;
}

std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOptions(optionsFor(request));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

class QtDialogs final : public Dialogs
{
public:
    std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return runFileDialog(parent, request, QFileDialog::AcceptOpen);
    }
    std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return runFileDialog(parent, request, QFileDialog::AcceptSave);
    }
    std::optional<QString> openPictureFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return runFileDialog(parent, request, QFileDialog::AcceptOpen);
    }
    std::optional<QString> savePictureFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return runFileDialog(parent, request, QFileDialog::AcceptSave);
    }
    std::optional<QColor> color(QWidget *parent, const QColor &initial) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }
    std::optional<QString> textInput(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &text, int maxLength) override
    {
        const std::unique_ptr<QInputDialog> dialog = makeTextInputDialog(parent, title, prompt, text, maxLength);
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog->textValue();
    }
    void message(QWidget *parent, const QString &text) override
    {
        QMessageBox::warning(parent, messageCaption(), text, QMessageBox::Ok);
    }
    int ask(QWidget *parent, const Question &question) override
    {
        QMessageBox box(question.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Question,
                        messageCaption(), question.text, QMessageBox::NoButton, parent);
        QList<QPushButton *> buttons;
        for (const QString &caption : question.buttons)
            buttons << box.addButton(caption, QMessageBox::ActionRole);
        if (buttons.isEmpty())
            buttons << box.addButton(QMessageBox::Ok);
        const auto button = [&](int index) { return buttons.value(index, buttons.constFirst()); };
        box.setDefaultButton(button(question.defaultButton));
        box.setEscapeButton(button(question.escapeButton));
        box.exec();
        const int chosen = int(buttons.indexOf(static_cast<QPushButton *>(box.clickedButton())));
        return chosen < 0 ? question.escapeButton : chosen;
    }
    UnsavedChoice askUnsaved(QWidget *parent, const QString &text, const QString &saveText,
                             const QString &discardText, const QString &cancelText) override
    {
        QMessageBox box(QMessageBox::Warning, messageCaption(), text, QMessageBox::NoButton, parent);
        QPushButton *save = box.addButton(saveText, QMessageBox::AcceptRole);
        QPushButton *discard = box.addButton(discardText, QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(cancelText, QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return UnsavedChoice::Save;
        if (box.clickedButton() == discard)
            return UnsavedChoice::Discard;
        return UnsavedChoice::Cancel;
    }
};

} // namespace

void setFixedDialogFlags(QWidget &dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
}

std::unique_ptr<QInputDialog> makeTextInputDialog(QWidget *parent, const QString &title, const QString &prompt,
                                                  const QString &text, int maxLength)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    setFixedDialogFlags(*dialog);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(text);
    if (auto *edit = dialog->findChild<QLineEdit *>()) {
        edit->setMaxLength(maxLength);
        edit->selectAll();
    }
    // Title bars use a larger, bold font on many desktops, and keep room for the
    // window icon and the close button: without this the title is cut.
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + 120;
    dialog->setMinimumWidth(std::max(dialog->minimumSizeHint().width(), titleWidth));
    dialog->setFixedHeight(dialog->sizeHint().height());
    return dialog;
}

namespace {

QtDialogs &realDialogs()
{
    static QtDialogs instance;
    return instance;
}

Dialogs *g_replacement = nullptr;

} // namespace

std::optional<QString> Dialogs::folderName(QWidget *parent, const FileDialogRequest &request)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, request.title, request.directory);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

Dialogs &dialogs()
{
    return g_replacement ? *g_replacement : realDialogs();
}

void setDialogs(Dialogs *replacement)
{
    g_replacement = replacement;
}

} // namespace zorvan
