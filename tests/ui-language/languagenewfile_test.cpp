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
    TNewFileForm form(&editor, [](const QString &) {});
    auto *link = new LanguageLink(LanguageWindow::NewFileForm, &form);
    LanguageDispatcher dispatcher;
    dispatcher.link(*link);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Opret ny pulsfil"));

    auto *memo1 = form.findChild<QPlainTextEdit *>("Memo1");
    auto *maskEdit1 = form.findChild<MaskEdit *>("MaskEdit1");
    auto *comboBox1 = form.findChild<QComboBox *>("ComboBox1");
    ASSERT_TRUE(memo1 && maskEdit1 && comboBox1);
    memo1->setPlainText("140\n141");
    const int interval = comboBox1->currentIndex();

    dispatcher.setLanguage(Danish);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Opret ny pulsfil"));
    EXPECT_EQ(memo1->toPlainText(), QStringLiteral("123\n126\n131\n..."));
    EXPECT_EQ(maskEdit1->editMask(), QStringLiteral("!90:00:00;1;_"));
    EXPECT_EQ(maskEdit1->text(), QStringLiteral("13:30:00"));
    EXPECT_EQ(comboBox1->itemText(1), QStringLiteral("5 sek"));
    EXPECT_EQ(comboBox1->currentIndex(), interval);

    dispatcher.setLanguage(English);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Create new HRM-file"));
    EXPECT_EQ(maskEdit1->text(), QStringLiteral("13:30:00"));
}
