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
    QComboBox *pictureModeBox;

    QString folder;
    QString pictureName = QStringLiteral("untouched");
    int placement = -2;
    int dataPerPoint = 0;
    SettingsFormHooks hooks;

    Form()
    {
        auto *layout = new QVBoxLayout(widget.get());
        const Settings defaults;
        for (const char *name : {"zone1Check", "zone2Check", "zone3Check", "heartRateCheck", "speedCheck", "cadenceCheck",
                                 "horizontalGridCheck", "verticalGridCheck", "orthogonalCheck", "gradientCheck"}) {
            auto *box = new QCheckBox(name);
            box->setObjectName(name);
            layout->addWidget(box);
            QObject::connect(box, &QCheckBox::clicked, [this, n = QString(name)] { ++clicks[n]; });
        }
        // The states the window's form starts with; the settings do not set them.
        for (const char *name : {"heartRateCheck", "horizontalGridCheck", "orthogonalCheck", "gradientCheck"})
            widget->findChild<QCheckBox *>(name)->setChecked(true);
        const std::tuple<const char *, int, int, int> spins[] = {
            {"heartRateDismissBelowSpin", -100000, 100000, 80}, {"heartRateDismissOverSpin", -100000, 100000, 220},
            {"speedDismissBelowSpin", -100000, 100000, 5},  {"speedDismissOverSpin", -100000, 100000, 80},
            {"cadenceDismissBelowSpin", -100000, 100000, 20}, {"cadenceDismissOverSpin", -100000, 100000, 150},
            {"cadenceBandLowerSpin", 0, 250, 80},         {"cadenceBandUpperSpin", 0, 250, 100},
            {"speedBandLowerSpin", 0, 250, 30},         {"speedBandUpperSpin", 0, 250, 35},
            {"dataPerPointSpin", 1, 1000, 1},
        };
        for (const auto &[name, low, high, value] : spins) {
            auto *spin = new QSpinBox;
            spin->setObjectName(name);
            spin->setRange(low, high);
            spin->setValue(value);
            layout->addWidget(spin);
        }
        for (const char *name :
             {"speedColorButton", "cadenceColorButton", "zone1ColorButton", "heartRateColorButton",
              "zone2ColorButton", "zone3ColorButton", "cadenceBelowColorButton", "cadenceInColorButton",
              "cadenceAboveColorButton", "gradientStartColorButton", "gradientEndColorButton",
              "speedBelowColorButton", "speedInColorButton", "speedAboveColorButton"}) {
            auto *button = new QPushButton;
            button->setObjectName(QLatin1String(name));
            layout->addWidget(button);
        }
        pictureModeBox = new QComboBox;
        pictureModeBox->setObjectName("pictureModeCombo");
        pictureModeBox->addItems({"Center", "Stretch", "Copy"});
        pictureModeBox->setCurrentIndex(-1);
        layout->addWidget(pictureModeBox);

        hooks.setOpenDialogFolder = [this](const QString &f) { folder = f; };
        hooks.setPictureDialogFileName = [this](const QString &f) { pictureName = f; };
        hooks.setPicturePlacement = [this](int mode) { placement = mode; };
        hooks.setDataPerPoint = [this](int n) { dataPerPoint = n; };
        // The design colours of the buttons, as the window sets them.
        for (const auto &[name, colour] : {std::pair{"heartRateColorButton", defaults.heartRateColor},
                                           std::pair{"speedBelowColorButton", defaults.speedBelowColor}})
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
    s.openFolder = QStringLiteral("/rides/");
    s.language = 1;
    s.zone2LinesShown = true;
    s.heartRateCurveShown = false;
    s.cadenceCurveShown = true;
    s.heartRateUpperLimit = 190;
    s.verticalGrid = true;
    s.gradient = false;
    s.heartRateColor = QColor(200, 0, 0);
    s.cadenceBandLower = 60;
    s.pictureFileName = QStringLiteral("/pics/sky.bmp");
    s.picturePlacement = 1;
    s.speedBandUpper = 44;
    s.speedBelowColor = QColor(1, 2, 3);
    s.dataPerPoint = 10;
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
    QSignalSpy listChanges(form.pictureModeBox, &QComboBox::currentIndexChanged);
    applySettings(*form.widget, restore(savedSettings(), true), form.hooks, dispatcher);

    EXPECT_EQ(dispatcher.language(), Danish);
    EXPECT_EQ(form.folder, QStringLiteral("/rides/"));
    EXPECT_TRUE(form.checked("zone2Check"));
    EXPECT_FALSE(form.checked("heartRateCheck"));
    EXPECT_TRUE(form.checked("cadenceCheck"));
    EXPECT_TRUE(form.checked("verticalGridCheck"));
    EXPECT_FALSE(form.checked("gradientCheck"));
    const std::map<QString, int> expectedClicks = {
        {"zone2Check", 1}, {"heartRateCheck", 1}, {"cadenceCheck", 1}, {"verticalGridCheck", 1}, {"gradientCheck", 1}};
    EXPECT_EQ(form.clicks, expectedClicks) << "only boxes whose state changed run their handler";
    EXPECT_EQ(form.spin("heartRateDismissOverSpin"), 190);
    EXPECT_EQ(form.spin("cadenceBandLowerSpin"), 60);
    EXPECT_EQ(form.spin("speedBandUpperSpin"), 44);
    EXPECT_EQ(form.spin("dataPerPointSpin"), 10);
    EXPECT_EQ(form.colour("heartRateColorButton"), QColor(200, 0, 0));
    EXPECT_EQ(form.colour("speedBelowColorButton"), QColor(1, 2, 3));
    EXPECT_EQ(form.pictureName, QStringLiteral("/pics/sky.bmp"));
    EXPECT_EQ(form.dataPerPoint, 10);
    EXPECT_EQ(form.placement, 1);
    EXPECT_EQ(form.pictureModeBox->currentIndex(), 1);
    EXPECT_EQ(listChanges.count(), 0);
}

TEST(SettingsForm, ControlsOfAChildWindowAreNotTheForms)
{
    Form form;
    // A dialog owned by the window with a spin edit of a name the window uses;
    // where the window has no such control, the dialog's must stay untouched.
    delete form.widget->findChild<QSpinBox *>("heartRateDismissOverSpin");
    auto *dialog = new QWidget(form.widget.get(), Qt::Dialog);
    auto *dialogSpin = new QSpinBox(dialog);
    dialogSpin->setObjectName("heartRateDismissOverSpin");
    dialogSpin->setRange(0, 1000);
    dialogSpin->setValue(7);
    LanguageDispatcher dispatcher;
    applySettings(*form.widget, restore(savedSettings(), true), form.hooks, dispatcher);
    EXPECT_EQ(dialogSpin->value(), 7);
    EXPECT_EQ(form.spin("heartRateDismissBelowSpin"), 80);
}

TEST(SettingsForm, PictureThatCannotBeLoadedCostsNoOtherControl)
{
    Form form;
    LanguageDispatcher dispatcher;
    applySettings(*form.widget, restore(savedSettings(), false), form.hooks, dispatcher);
    EXPECT_FALSE(form.checked("gradientCheck"));
    EXPECT_EQ(form.pictureName, QStringLiteral("untouched")) << "the dialog keeps its empty name";
    EXPECT_EQ(form.spin("speedBandUpperSpin"), 44);
    EXPECT_EQ(form.spin("dataPerPointSpin"), 10);
    EXPECT_EQ(form.colour("speedBelowColorButton"), QColor(1, 2, 3));
    EXPECT_EQ(form.dataPerPoint, 10);
    EXPECT_EQ(form.placement, 1);
    EXPECT_EQ(form.pictureModeBox->currentIndex(), 1);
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
    EXPECT_EQ(form.pictureModeBox->currentIndex(), -1);
}

TEST(SettingsForm, ReadBackGivesWhatWasRestoredWithTheBandsOfTheLastRebuild)
{
    Form form;
    LanguageDispatcher dispatcher;
    const Settings saved = savedSettings();
    applySettings(*form.widget, restore(saved, true), form.hooks, dispatcher);
    // A band field changed without a rebuild is not what is saved.
    form.widget->findChild<QSpinBox *>("cadenceBandLowerSpin")->setValue(5);

    SettingsFormState state;
    state.openedFileName = QStringLiteral("/rides/2026/ride.hrm");
    state.pictureFileName = saved.pictureFileName;
    state.language = dispatcher.language();
    state.cadenceBandLower = saved.cadenceBandLower;
    state.cadenceBandUpper = saved.cadenceBandUpper;
    state.speedBandLower = saved.speedBandLower;
    state.speedBandUpper = saved.speedBandUpper;
    Settings expected = saved;
    expected.openFolder = QStringLiteral("/rides/2026/");
    EXPECT_EQ(settingsFromForm(*form.widget, state, form.hooks), expected);

    state.openedFileName.clear();
    form.pictureModeBox->setCurrentIndex(-1);
    const Settings noFile = settingsFromForm(*form.widget, state, form.hooks);
    EXPECT_TRUE(noFile.openFolder.isEmpty()) << "no file opened: the stored folder stays";
    EXPECT_EQ(noFile.picturePlacement, -1);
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
