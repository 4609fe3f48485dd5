#include "app/newfile/newfiledialog.h"

#include "ui/dialogs/dialogs.h"
#include "support/silentdialogs.h"
#include "app/newfile/maskedit.h"
#include "app/newfile/spinedit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <deque>

namespace zorvan {
namespace {

// Answers the save dialog from a script and records what was asked and shown.
class ScriptedDialogs final : public SilentDialogs
{
public:
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<FileDialogRequest> saveRequests;
    std::deque<int> askAnswers; // buttons chosen; empty: the escape button

    int ask(QWidget *parent, const Question &question) override
    {
        SilentDialogs::ask(parent, question);
        if (askAnswers.empty())
            return question.escapeButton;
        const int answer = askAnswers.front();
        askAnswers.pop_front();
        return answer;
    }

    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &request) override
    {
        saveRequests.push_back(request);
        if (saveAnswers.empty())
            return std::nullopt;
        std::optional<QString> answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
};

class NewFileDialogTest : public ::testing::Test
{
protected:
    NewFileDialogTest()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); // "dd-MM-yyyy", point
        setDialogs(&m_dialogs);
        m_editor.setPlainText(QStringLiteral("[Params]\nold text"));
        m_form = std::make_unique<NewFileDialog>(&m_editor, [this](const QString &path) { m_storedPaths.append(path); });
    }
    ~NewFileDialogTest() override
    {
        m_form.reset();
        setDialogs(nullptr);
        QLocale::setDefault(m_locale);
    }

    template<typename T>
    T *control(const char *name) const
    {
        T *found = m_form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    SpinEdit *zone(int n) const
    {
        static const char *const names[] = {"zone3MaximumSpin", "zone3MinimumSpin", "zone2MaximumSpin",
                                            "zone2MinimumSpin", "zone1MaximumSpin", "zone1MinimumSpin"};
        return control<SpinEdit>(names[n - 1]);
    }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void clickSave() { QTest::mouseClick(control<QPushButton>("saveNewFileButton"), Qt::LeftButton); }

    QLocale m_locale;
    ScriptedDialogs m_dialogs;
    QPlainTextEdit m_editor;
    QStringList m_storedPaths;
    QTemporaryDir m_dir;
    std::unique_ptr<NewFileDialog> m_form;
};

TEST_F(NewFileDialogTest, ControlsStandAtTheirPlacesWithTheirDefaults)
{
    EXPECT_EQ(m_form->objectName(), "newFileDialog");
    EXPECT_EQ(m_form->windowTitle(), "Create new HRM-file");
    EXPECT_EQ(m_form->size(), QSize(471, 494));

    const struct
    {
        const char *name;
        QRect place;
        const char *text; // caption or default text; nullptr: not checked
    } controls[] = {
        {"workoutGroup", {16, 16, 153, 257}, ""},
        {"workoutDateLabel", {16, 16, 97, 13}, "Date"},
        {"workoutDatePicker", {16, 32, 97, 21}, nullptr},
        {"startLabel", {16, 64, 120, 13}, "Start time"},
        {"startEdit", {16, 80, 97, 21}, "13:30:00"},
        {"durationLabel", {16, 112, 97, 13}, "Duration"},
        {"durationEdit", {16, 128, 97, 21}, "02:30:00"},
        {"sampleIntervalLabel", {16, 160, 97, 13}, "Interval"},
        {"sampleIntervalCombo", {16, 176, 97, 21}, "5 s"},
        {"commentLabel", {16, 208, 97, 13}, "Comment"},
        {"commentEdit", {16, 224, 97, 21}, ""},
        {"zoneLimitsGroup", {16, 288, 153, 113}, "Heart rate zones"},
        {"zone3MaximumSpin", {16, 16, 49, 22}, "220"},
        {"zone3MinimumSpin", {88, 16, 49, 22}, "171"},
        {"zone2MaximumSpin", {16, 48, 49, 22}, "170"},
        {"zone2MinimumSpin", {88, 48, 49, 22}, "151"},
        {"zone1MaximumSpin", {16, 80, 49, 22}, "150"},
        {"zone1MinimumSpin", {88, 80, 49, 22}, "50"},
        {"heartRatesLabel", {208, 8, 65, 13}, "HR values"},
        {"heartRatesMemo", {208, 24, 65, 377}, "123\n126\n131\n..."},
        {"speedsLabel", {288, 8, 65, 13}, "Speed"},
        {"speedsMemo", {288, 24, 65, 377}, "28.3\n29.1\n30.8\n..."},
        {"cadencesLabel", {368, 8, 65, 13}, "Cadence"},
        {"cadencesMemo", {368, 24, 65, 377}, "89\n94\n107\n..."},
        {"saveNewFileButton", {168, 424, 75, 25}, "Save"},
        {"cancelButton", {256, 424, 75, 25}, "Cancel"},
    };
    for (const auto &c : controls) {
        const QWidget *widget = control<QWidget>(c.name);
        if (!widget)
            continue;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        if (!c.text)
            continue;
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (auto *box = qobject_cast<const QGroupBox *>(widget))
            text = box->title();
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            text = edit->text();
        else if (auto *spin = qobject_cast<const SpinEdit *>(widget))
            text = spin->text();
        else if (auto *combo = qobject_cast<const QComboBox *>(widget))
            text = combo->currentText();
        else if (auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
            text = memo->toPlainText();
        else if (auto *button = qobject_cast<const QPushButton *>(widget))
            text = button->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }

    auto *combo = control<QComboBox>("sampleIntervalCombo");
    EXPECT_FALSE(combo->isEditable());
    const QStringList items{"All", "5 s", "15 s", "60 s"};
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(combo->itemText(i), items[i]);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(control<QDateEdit>("workoutDatePicker")->date(), QDate::currentDate());
    EXPECT_TRUE(control<QDateEdit>("workoutDatePicker")->calendarPopup());
    EXPECT_EQ(control<MaskEdit>("startEdit")->editMask(), "!90:00:00;1;_");
    EXPECT_NE(m_form->findChild<QObject *>("saveFileDialog"), nullptr);
}

TEST_F(NewFileDialogTest, TabKeyFollowsTheDesignedOrder)
{
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    const QStringList order{"heartRatesMemo",     "cancelButton",   "saveNewFileButton",   "workoutDatePicker", "startEdit", "sampleIntervalCombo",
                            "commentEdit",     "durationEdit", "zone3MaximumSpin", "zone3MinimumSpin",       "zone2MaximumSpin", "zone2MinimumSpin",
                            "zone1MaximumSpin", "zone1MinimumSpin", "speedsMemo",     "cadencesMemo",           "heartRatesMemo"};
    control<QWidget>("heartRatesMemo")->setFocus();
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        // A spin or date field gives the focus to its inner line edit.
        QWidget *focused = QApplication::focusWidget();
        while (focused && focused != m_form.get() && !order.contains(focused->objectName()))
            focused = focused->parentWidget();
        visited.append(focused ? focused->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, order);
}

TEST_F(NewFileDialogTest, SaveWritesTheWorkedExampleAndHandsOverThePath)
{
    control<QDateEdit>("workoutDatePicker")->setDate(QDate(1999, 12, 21));
    const QString target = path("new.hrm");
    m_dialogs.saveAnswers = {target};
    m_form->show();
    clickSave();

    const QByteArray expected = "[Params]\r\nDate=21-12-1999\r\nStartTime=13:30:00\r\nLength=02:30:00\r\n"
                                "Interval=5\r\nUpper3=220\r\nLower3=171\r\nUpper2=170\r\nLower2=151\r\n"
                                "Upper1=150\r\nLower1=50\r\n[Note]\r\n\r\n[HRData]\r\n"
                                "123\t283\t89\r\n126\t291\t94\r\n131\t308\t107\r\n...\r\n";
    EXPECT_EQ(contents(target), expected);
    EXPECT_EQ(m_editor.toPlainText().toLatin1(), QByteArray(expected).replace("\r\n", "\n").chopped(1));
    EXPECT_EQ(m_storedPaths, QStringList{target});
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_FALSE(m_form->isVisible());

    ASSERT_EQ(m_dialogs.saveRequests.size(), 1u);
    const FileDialogRequest &request = m_dialogs.saveRequests[0];
    EXPECT_EQ(request.filter, "Vekta files (*.hrm);;All files (*)");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_TRUE(request.directory.isEmpty());
    EXPECT_EQ(request.defaultSuffix, "hrm");
    EXPECT_TRUE(request.fileName.isEmpty());

    // The next use offers the name chosen before.
    m_form->show();
    clickSave();
    ASSERT_EQ(m_dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(m_dialogs.saveRequests[1].fileName, target);
}

TEST_F(NewFileDialogTest, ANameTypedWithoutExtensionIsSavedAsHrm)
{
    m_dialogs.saveAnswers = {path("ride")};
    clickSave();
    EXPECT_TRUE(contents(path("ride.hrm")).startsWith("[Params]\r\n"));
    EXPECT_FALSE(QFile::exists(path("ride")));
    EXPECT_EQ(m_storedPaths, QStringList{path("ride.hrm")});
    EXPECT_TRUE(m_dialogs.questions.isEmpty()) << "nothing to replace";
}

// The dialog confirmed "ride", which does not exist; "ride.hrm" does, so the
// user is asked before it is replaced, and a no asks for a name again.
TEST_F(NewFileDialogTest, AnExtensionAddedToTheNameOfAnExistingFileAsksBeforeReplacing)
{
    {
        QFile old(path("ride.hrm"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep");
    }
    m_dialogs.saveAnswers = {path("ride"), std::nullopt};
    m_dialogs.askAnswers = {1}; // Cancel
    clickSave();
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_EQ(m_dialogs.questions[0], path("ride.hrm") + " already exists.\nDo you want to replace it?");
    ASSERT_EQ(m_dialogs.saveRequests.size(), 2u) << "asked for a name again";
    EXPECT_EQ(m_dialogs.saveRequests[1].fileName, path("ride.hrm"));
    EXPECT_EQ(contents(path("ride.hrm")), "keep");
    EXPECT_TRUE(m_storedPaths.isEmpty());

    m_dialogs.saveAnswers = {path("ride")};
    m_dialogs.askAnswers = {0}; // Replace
    clickSave();
    EXPECT_TRUE(contents(path("ride.hrm")).startsWith("[Params]\r\n"));
    EXPECT_EQ(m_storedPaths, QStringList{path("ride.hrm")});
}

TEST_F(NewFileDialogTest, TypedValuesAndIntervalGoIntoTheFile)
{
    control<QComboBox>("sampleIntervalCombo")->setCurrentIndex(3);
    control<QLineEdit>("commentEdit")->setText(QStringLiteral("Bakker"));
    control<QPlainTextEdit>("heartRatesMemo")->setPlainText(QStringLiteral("140\n\n150\n"));
    control<QPlainTextEdit>("speedsMemo")->setPlainText(QStringLiteral("28.25\n28.35\n"));
    control<QPlainTextEdit>("cadencesMemo")->setPlainText(QStringLiteral("\n80\n81\n82"));
    const QString target = path("typed.hrm");
    m_dialogs.saveAnswers = {target};
    clickSave();
    const QList<QByteArray> lines = contents(target).split('\n');
    EXPECT_EQ(lines[4], "Interval=1\r");
    EXPECT_EQ(lines[12], "Bakker\r");
    EXPECT_EQ(lines.mid(14), (QList<QByteArray>{"140\t282\r", "\t284\t80\r", "150\t81\r", ""}));
}

TEST_F(NewFileDialogTest, CancelInTheSaveDialogChangesNothing)
{
    control<QPlainTextEdit>("heartRatesMemo")->setPlainText(QStringLiteral("99"));
    m_dialogs.saveAnswers = {std::nullopt};
    m_form->show();
    clickSave();
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_EQ(m_editor.toPlainText(), "[Params]\nold text");
    EXPECT_TRUE(m_storedPaths.isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>("heartRatesMemo")->toPlainText(), "99");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{});
    EXPECT_TRUE(m_dialogs.messages.isEmpty());
}

TEST_F(NewFileDialogTest, FileThatCannotBeCreatedIsReportedAndNothingChanges)
{
    const QString target = path("folder.hrm");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.hrm"));
    m_dialogs.saveAnswers = {target};
    m_form->show();
    clickSave();
    EXPECT_EQ(m_dialogs.messages, QStringList{"Cannot create file " + target});
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_EQ(m_editor.toPlainText(), "[Params]\nold text");
    EXPECT_TRUE(m_storedPaths.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST_F(NewFileDialogTest, ZoneFieldsStartUnbounded)
{
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(zone(n)->minimum(), std::nullopt) << n;
        EXPECT_EQ(zone(n)->maximum(), std::nullopt) << n;
    }
    // Without limits a field steps anywhere; the step is the first change.
    zone(2)->stepBy(-200);
    EXPECT_EQ(zone(2)->value(), -29);
}

TEST_F(NewFileDialogTest, ZoneFieldsFormAChainOfLimits)
{
    zone(1)->setFocus();
    QTest::keyClick(zone(1), Qt::Key_Up); // first change: 221
    EXPECT_EQ(zone(1)->value(), 221);
    const struct
    {
        std::optional<int> minimum, maximum;
    } limits[] = {{171, std::nullopt}, {170, 220}, {151, 170}, {150, 169}, {50, 150}, {0, 149}};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(zone(n)->minimum(), limits[n - 1].minimum) << n;
        EXPECT_EQ(zone(n)->maximum(), limits[n - 1].maximum) << n;
    }

    // Arrows stay within the limits; the top field has no upper limit.
    zone(1)->stepBy(-100);
    EXPECT_EQ(zone(1)->value(), 171);
    zone(1)->stepBy(1000);
    EXPECT_EQ(zone(1)->value(), 1171);
    zone(1)->setValue(220);
    zone(2)->stepBy(100);
    EXPECT_EQ(zone(2)->value(), 219);
    zone(6)->stepBy(-100);
    EXPECT_EQ(zone(6)->value(), 0);
}

TEST_F(NewFileDialogTest, TypingIsFreeAndLeavingTheFieldPullsTheValueIn)
{
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    zone(1)->setValue(220); // gives the chain its limits
    zone(2)->setFocus();
    zone(2)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "300");
    EXPECT_EQ(zone(2)->text(), "300");
    EXPECT_EQ(zone(3)->maximum(), 299); // the chain follows every typed character
    EXPECT_EQ(zone(1)->minimum(), 300);

    zone(3)->setFocus();
    EXPECT_EQ(zone(2)->text(), "219");
    EXPECT_EQ(zone(1)->minimum(), 219);
    EXPECT_EQ(zone(3)->maximum(), 218);

    // A field that is no number reads as its minimum, also in the file.
    zone(3)->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(zone(3)->text(), "");
    EXPECT_EQ(zone(3)->value(), 151);
    EXPECT_EQ(zone(4)->maximum(), 150);
    EXPECT_EQ(m_form->values().upper2, 151);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(zone(3)->text(), "");
}

TEST_F(NewFileDialogTest, TimeFieldsFollowTheirMask)
{
    auto *start = control<MaskEdit>("startEdit");
    EXPECT_EQ(MaskEdit::inputMaskFor("!90:00:00;1;_"), "09:99:99;_");
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    start->setFocus();
    start->clear();
    EXPECT_EQ(start->displayText(), "__:__:__");
    EXPECT_EQ(start->text(), "::");
    start->setCursorPosition(0);
    QTest::keyClicks(start, "07a3015");
    EXPECT_EQ(start->text(), "07:30:15");
    EXPECT_EQ(m_form->values().startTime, "07:30:15");
}

TEST_F(NewFileDialogTest, NewFileCommandOpensOnlyAFileThatWasWritten)
{
    QStringList calls;
    bool loadSucceeds = true;
    const NewFileOpening opening{
        [&](const QString &path) {
            calls.append("load " + path);
            return loadSucceeds;
        },
        [&] { calls.append("rebuild"); },
        [&] { calls.append("axis"); },
    };
    const auto runWith = [&](const char *button) {
        QTimer::singleShot(0, m_form.get(), [&] { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); });
        return executeNewFile(*m_form, opening);
    };

    // "Fortryd" ends the dialog; everything typed is kept for the next opening.
    control<QPlainTextEdit>("heartRatesMemo")->setPlainText(QStringLiteral("77"));
    control<QDateEdit>("workoutDatePicker")->setDate(QDate(2001, 2, 3));
    EXPECT_FALSE(runWith("cancelButton"));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>("heartRatesMemo")->toPlainText(), "77");
    EXPECT_EQ(control<QDateEdit>("workoutDatePicker")->date(), QDate(2001, 2, 3));

    const QString target = path("opened.hrm");
    m_dialogs.saveAnswers = {target};
    EXPECT_TRUE(runWith("saveNewFileButton"));
    EXPECT_EQ(calls, (QStringList{"load " + target, "rebuild", "axis"}));

    calls.clear();
    loadSucceeds = false;
    m_dialogs.saveAnswers = {target};
    EXPECT_FALSE(runWith("saveNewFileButton"));
    EXPECT_EQ(calls, QStringList{"load " + target});
}

} // namespace
} // namespace zorvan
