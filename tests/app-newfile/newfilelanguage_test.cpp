#include "app/newfile/newfiledialog.h"

#include "ui/language/languagelink.h"
#include "app/newfile/maskedit.h"
#include "app/newfile/savedialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// The dialog's language tables find its controls and leave the designed
// behaviour intact.
TEST(NewFileLanguage, TablesApplyToTheDialogsControls)
{
    QPlainTextEdit editor;
    NewFileDialog form(&editor, {});
    auto *link = new LanguageLink(LanguageWindow::NewFileDialog, &form);
    auto *mask = form.findChild<MaskEdit *>("startEdit");
    auto *combo = form.findChild<QComboBox *>("sampleIntervalCombo");
    combo->setCurrentIndex(2);
    mask->setText("07:00:00");

    link->setLanguage(1);
    EXPECT_EQ(form.windowTitle(), "Opret ny pulsfil");
    EXPECT_EQ(mask->editMask(), "!90:00:00;1;_");
    EXPECT_EQ(mask->inputMask(), "09:99:99;_");
    EXPECT_EQ(mask->text(), "13:30:00");
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(form.findChild<QPlainTextEdit *>("speedsMemo")->toPlainText(), "28.3\n29.1\n30.8\n...");
    EXPECT_EQ(form.findChild<SaveDialog *>("saveFileDialog")->filter(), "Vekta files|*.hrm|All files|*.*");

    link->setLanguage(2);
    EXPECT_EQ(form.windowTitle(), "Create new HRM-file");
    EXPECT_EQ(form.findChild<QLabel *>("heartRatesLabel")->text(), "Pulsværdier");
    EXPECT_EQ(combo->itemText(1), "5 sek");
}

} // namespace
} // namespace zorvan
