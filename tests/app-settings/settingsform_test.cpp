// Applying a restored record to a window's controls and reading it back, on a
// form built by hand with the control names of the main window.
#include "ui/language/language.h"
#include "settings/memorysettingsstore.h"
#include "view/settingsform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>

#include <map>
#include <memory>

using namespace zorvan;

namespace {

struct Form
{
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    std::map<QString, int> clicks; // check box name -> runs of its click handler
    QComboBox *comboBox4;

    QString folder;
    QString pictureName = QStringLiteral("untouched");
    int placement = -2;
    int dataPerPoint = 0;
    SettingsFormHooks hooks;

    Form()
    {
        auto *layout = new QVBoxLayout(widget.get());
        const Settings defaults;
        for (const char *name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                 "CheckBox7", "CheckBox8", "CheckBox11", "CheckBox12"}) {
            auto *box = new QCheckBox(name);
            box->setObjectName(name);
            layout->addWidget(box);
            QObject::connect(box, &QCheckBox::clicked, [this, n = QString(name)] { ++clicks[n]; });
        }
        // The states the window's form starts with; the settings do not set them.
        for (const char *name : {"CheckBox4", "CheckBox7", "CheckBox11", "CheckBox12"})
            widget->findChild<QCheckBox *>(name)->setChecked(true);
        const std::tuple<const char *, int, int, int> spins[] = {
            {"SpinEdit1", -100000, 100000, 80}, {"SpinEdit2", -100000, 100000, 220},
            {"SpinEdit3", -100000, 100000, 5},  {"SpinEdit4", -100000, 100000, 80},
            {"SpinEdit5", -100000, 100000, 20}, {"SpinEdit6", -100000, 100000, 150},
            {"SpinEdit14", 0, 250, 80},         {"SpinEdit15", 0, 250, 100},
            {"SpinEdit16", 0, 250, 30},         {"SpinEdit17", 0, 250, 35},
            {"SpinEdit18", 1, 1000, 1},
        };
        for (const auto &[name, low, high, value] : spins) {
            auto *spin = new QSpinBox;
            spin->setObjectName(name);
            spin->setRange(low, high);
            spin->setValue(value);
            layout->addWidget(spin);
        }
        for (int i = 2; i <= 15; ++i) {
            auto *button = new QPushButton;
            button->setObjectName(QStringLiteral("BitBtn%1").arg(i));
            layout->addWidget(button);
        }
        comboBox4 = new QComboBox;
        comboBox4->setObjectName("ComboBox4");
        comboBox4->addItems({"Center", "Stretch", "Copy"});
        comboBox4->setCurrentIndex(-1);
        layout->addWidget(comboBox4);

        hooks.setOpenDialogFolder = [this](const QString &f) { folder = f; };
        hooks.setPictureDialogFileName = [this](const QString &f) { pictureName = f; };
        hooks.setPicturePlacement = [this](int mode) { placement = mode; };
        hooks.setDataPerPoint = [this](int n) { dataPerPoint = n; };
        // The design colours of the buttons, as the window sets them.
        for (const auto &[name, colour] : {std::pair{"BitBtn5", defaults.VektaPulsColor},
                                           std::pair{"BitBtn13", defaults.VektaHast1Color}})
            setColour(name, colour);
    }

    void setColour(const char *name, const QColor &colour)
    {
        auto *button = widget->findChild<QPushButton *>(name);
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText, colour);
        button->setPalette(p);
    }
    QColor colour(const char *name) const
    {
        return widget->findChild<QPushButton *>(name)->palette().color(QPalette::ButtonText);
    }
    bool checked(const char *name) const { return widget->findChild<QCheckBox *>(name)->isChecked(); }
    int spin(const char *name) const { return widget->findChild<QSpinBox *>(name)->value(); }
};

Settings savedSettings()
{
    Settings s;
    s.VektaPath = QStringLiteral("/rides/");
    s.Language = 1;
    s.VektaZone2 = true;
    s.VektaPulsGraf = false;
    s.VektaKadeGraf = true;
    s.VektaPulsHigh = 190;
    s.VektaGitterVer = true;
    s.VektaGradient = false;
    s.VektaPulsColor = QColor(200, 0, 0);
    s.VektaKadenceLower = 60;
    s.VektaPictureFileName = QStringLiteral("/pics/sky.bmp");
    s.VektaPictureMode = 1;
    s.VektaHastUpper = 44;
    s.VektaHast1Color = QColor(1, 2, 3);
    s.VektaSnitPunkt = 10;
    return s;
}

RestoredSettings restore(const Settings &saved, bool pictureLoads)
{
    MemorySettingsStore store;
    EXPECT_EQ(SaveSettings(store, saved).status, SaveResult::Status::Saved);
    return LoadSettings(store, [pictureLoads](const QString &) { return pictureLoads; });
}

} // namespace

TEST(SettingsForm, FullRestoreSetsEveryControlAndRunsClickHandlersOfChangedBoxes)
{
    Form form;
    LanguageDispatcher dispatcher;
    QSignalSpy listChanges(form.comboBox4, &QComboBox::currentIndexChanged);
    applySettings(*form.widget, restore(savedSettings(), true), form.hooks, dispatcher);

    EXPECT_EQ(dispatcher.language(), Danish);
    EXPECT_EQ(form.folder, QStringLiteral("/rides/"));
    EXPECT_TRUE(form.checked("CheckBox2"));
    EXPECT_FALSE(form.checked("CheckBox4"));
    EXPECT_TRUE(form.checked("CheckBox6"));
    EXPECT_TRUE(form.checked("CheckBox8"));
    EXPECT_FALSE(form.checked("CheckBox12"));
    const std::map<QString, int> expectedClicks = {
        {"CheckBox2", 1}, {"CheckBox4", 1}, {"CheckBox6", 1}, {"CheckBox8", 1}, {"CheckBox12", 1}};
    EXPECT_EQ(form.clicks, expectedClicks) << "only boxes whose state changed run their handler";
    EXPECT_EQ(form.spin("SpinEdit2"), 190);
    EXPECT_EQ(form.spin("SpinEdit14"), 60);
    EXPECT_EQ(form.spin("SpinEdit17"), 44);
    EXPECT_EQ(form.spin("SpinEdit18"), 10);
    EXPECT_EQ(form.colour("BitBtn5"), QColor(200, 0, 0));
    EXPECT_EQ(form.colour("BitBtn13"), QColor(1, 2, 3));
    EXPECT_EQ(form.pictureName, QStringLiteral("/pics/sky.bmp"));
    EXPECT_EQ(form.dataPerPoint, 10);
    EXPECT_EQ(form.placement, 1);
    EXPECT_EQ(form.comboBox4->currentIndex(), 1);
    EXPECT_EQ(listChanges.count(), 0);
}

TEST(SettingsForm, ControlsOfAChildWindowAreNotTheForms)
{
    Form form;
    // A dialog owned by the window with a spin edit of a name the window uses;
    // where the window has no such control, the dialog's must stay untouched.
    delete form.widget->findChild<QSpinBox *>("SpinEdit2");
    auto *dialog = new QWidget(form.widget.get(), Qt::Dialog);
    auto *dialogSpin = new QSpinBox(dialog);
    dialogSpin->setObjectName("SpinEdit2");
    dialogSpin->setRange(0, 1000);
    dialogSpin->setValue(7);
    LanguageDispatcher dispatcher;
    applySettings(*form.widget, restore(savedSettings(), true), form.hooks, dispatcher);
    EXPECT_EQ(dialogSpin->value(), 7);
    EXPECT_EQ(form.spin("SpinEdit1"), 80);
}

TEST(SettingsForm, PictureThatCannotBeLoadedCostsNoOtherControl)
{
    Form form;
    LanguageDispatcher dispatcher;
    applySettings(*form.widget, restore(savedSettings(), false), form.hooks, dispatcher);
    EXPECT_FALSE(form.checked("CheckBox12"));
    EXPECT_EQ(form.pictureName, QStringLiteral("untouched")) << "the dialog keeps its empty name";
    EXPECT_EQ(form.spin("SpinEdit17"), 44);
    EXPECT_EQ(form.spin("SpinEdit18"), 10);
    EXPECT_EQ(form.colour("BitBtn13"), QColor(1, 2, 3));
    EXPECT_EQ(form.dataPerPoint, 10);
    EXPECT_EQ(form.placement, 1);
    EXPECT_EQ(form.comboBox4->currentIndex(), 1);
}

TEST(SettingsForm, NoKeyLeavesTheDesignAndEnglish)
{
    Form form;
    LanguageDispatcher dispatcher;
    MemorySettingsStore empty;
    applySettings(*form.widget, LoadSettings(empty, {}), form.hooks, dispatcher);
    EXPECT_EQ(dispatcher.language(), English);
    EXPECT_TRUE(form.folder.isEmpty());
    EXPECT_TRUE(form.clicks.empty());
    EXPECT_EQ(form.dataPerPoint, 1);
    EXPECT_EQ(form.comboBox4->currentIndex(), -1);
}

TEST(SettingsForm, ReadBackGivesWhatWasRestoredWithTheBandsOfTheLastRebuild)
{
    Form form;
    LanguageDispatcher dispatcher;
    const Settings saved = savedSettings();
    applySettings(*form.widget, restore(saved, true), form.hooks, dispatcher);
    // A band field changed without a rebuild is not what is saved.
    form.widget->findChild<QSpinBox *>("SpinEdit14")->setValue(5);

    SettingsFormState state;
    state.openedFileName = QStringLiteral("/rides/2026/ride.hrm");
    state.pictureFileName = saved.VektaPictureFileName;
    state.language = dispatcher.language();
    state.CadenceLower = saved.VektaKadenceLower;
    state.CadenceUpper = saved.VektaKadenceUpper;
    state.SpeedLower = saved.VektaHastLower;
    state.SpeedUpper = saved.VektaHastUpper;
    Settings expected = saved;
    expected.VektaPath = QStringLiteral("/rides/2026/");
    EXPECT_EQ(settingsFromForm(*form.widget, state, form.hooks), expected);

    state.openedFileName.clear();
    form.comboBox4->setCurrentIndex(-1);
    const Settings noFile = settingsFromForm(*form.widget, state, form.hooks);
    EXPECT_TRUE(noFile.VektaPath.isEmpty()) << "no file opened: the stored folder stays";
    EXPECT_EQ(noFile.VektaPictureMode, -1);
}

TEST(SettingsForm, EveryStoreProblemIsSaidInBothLanguagesWithPathAndReason)
{
    using Kind = StoreProblem::Kind;
    const Kind kinds[] = {Kind::NoLocation,  Kind::CannotCreateFolder, Kind::NotARegularFile,
                          Kind::IsAFolder,   Kind::CannotRead,         Kind::CannotBackUp,
                          Kind::CannotWrite, Kind::ValueRefused};
    for (const Kind kind : kinds) {
        SCOPED_TRACE(int(kind));
        const StoreProblem problem{kind, QStringLiteral("/home/ann/.config/kestrom/HRM.ini"),
                                   QStringLiteral("No space left on device")};
        Language::dispatcher().setLanguage(Danish);
        const QString danish = storeProblemText(problem);
        Language::dispatcher().setLanguage(English);
        const QString english = storeProblemText(problem);
        EXPECT_NE(danish, english);
        for (const QString &text : {danish, english}) {
            EXPECT_FALSE(text.isEmpty());
            if (kind != Kind::NoLocation) {
                EXPECT_TRUE(text.contains(problem.path)) << text.toStdString();
                EXPECT_TRUE(text.contains(problem.reason)) << text.toStdString();
            }
        }
    }
    EXPECT_TRUE(storeProblemText(StoreProblem()).isEmpty());
}
