/*
 * Shows the real message boxes and answers them from code, to check their icon, caption and text
 * and the index a question returns. A modal box blocks its caller, so withRealBox starts a timer
 * first; the timer fires inside the box's own event loop, finds the box and passes it to the
 * test's callback. That callback has to close the box, or the call that opened it does not return.
 */
#include "app/dialogs/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace zorvan;

namespace {

// Runs `show` with the real dialogs and hands the message box it opens to
// `answer` (which must close it).
void withRealBox(const std::function<void()> &show, const std::function<void(QMessageBox &)> &answer)
{
    // A null pointer selects the real dialogs, in case an earlier test left scripted ones
    // installed.
    setDialogs(nullptr);
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && !seen) {
            // Set before the callback runs: if closing the box lets the timer fire again, the same
            // box is not answered twice.
            seen = true;
            answer(*box);
        }
    });
    poll.start(5);
    show();
    poll.stop();
    EXPECT_TRUE(seen);
}

QAbstractButton *buttonNamed(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

} // namespace

TEST(RealDialogs, FailureMessagesCarryTheWarningIconAndTheCaption)
{
    withRealBox(
        [] { dialogs().message(nullptr, QStringLiteral("Did not find the attached file!\n/x\nNo space")); },
        [](QMessageBox &box) {
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            EXPECT_EQ(box.windowTitle(), "Zorvan");
            EXPECT_EQ(box.text(), "Did not find the attached file!\n/x\nNo space");
            box.accept();
        });
}

TEST(RealDialogs, AQuestionGivesTheIndexOfTheButtonPressed)
{
    Question question;
    question.text = QStringLiteral("Overwrite?");
    question.buttons = {QStringLiteral("Overwrite"), QStringLiteral("Reload"), QStringLiteral("Cancel")};
    question.defaultButton = 2;
    question.escapeButton = 2;
    // Not the index of any button, so an answer that never arrives is noticed.
    int answer = -1;
    withRealBox([&] { answer = dialogs().ask(nullptr, question); },
                [](QMessageBox &box) {
                    EXPECT_EQ(box.icon(), QMessageBox::Warning);
                    EXPECT_EQ(box.defaultButton()->text(), "Cancel");
                    buttonNamed(box, "Reload")->click();
                });
    EXPECT_EQ(answer, 1);
    // Rejecting the box presses no button; the result is then the question's escapeButton, here 2.
    withRealBox([&] { answer = dialogs().ask(nullptr, question); }, [](QMessageBox &box) { box.reject(); });
    EXPECT_EQ(answer, 2);
}
