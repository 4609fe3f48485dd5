// The new-file dialog's tables applied to the real dialog: its designed Danish
// texts until the first switch, the sample lists and time fields in Danish.
#include "ui/language/language.h"
#include "app/newfile/maskedit.h"
#include "app/newfile/newfiledialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>

using namespace zorvan;

TEST(LanguageOnTheNewFileDialog, TitleStaysDesignedUntilTheFirstSwitch)
{
    QPlainTextEdit editor;
    NewFileDialog form(&editor, [](const QString &) {});
    auto *link = new LanguageLink(LanguageWindow::NewFileDialog, &form);
    LanguageDispatcher dispatcher;
    dispatcher.link(*link);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Opret ny pulsfil"));

    auto *heartRatesField = form.findChild<QPlainTextEdit *>("heartRatesMemo");
    auto *startField = form.findChild<MaskEdit *>("startEdit");
    auto *sampleIntervalBox = form.findChild<QComboBox *>("sampleIntervalCombo");
    ASSERT_TRUE(heartRatesField && startField && sampleIntervalBox);
    heartRatesField->setPlainText("140\n141");
    const int interval = sampleIntervalBox->currentIndex();

    dispatcher.setLanguage(Danish);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Opret ny pulsfil"));
    EXPECT_EQ(heartRatesField->toPlainText(), QStringLiteral("123\n126\n131\n..."));
    EXPECT_EQ(startField->editMask(), QStringLiteral("!90:00:00;1;_"));
    EXPECT_EQ(startField->text(), QStringLiteral("13:30:00"));
    EXPECT_EQ(sampleIntervalBox->itemText(1), QStringLiteral("5 sek"));
    EXPECT_EQ(sampleIntervalBox->currentIndex(), interval);

    dispatcher.setLanguage(English);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Create new HRM-file"));
    EXPECT_EQ(startField->text(), QStringLiteral("13:30:00"));
}
