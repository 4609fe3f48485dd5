// The preferences file Exit writes, byte for byte, as existing files on disk expect it:
// the same sections, keys, order and value texts at a first start and after every
// preference has been changed through the window's own controls. The expected texts
// in tests/data/preferences/ were written down from the program as it stood before
// the preferences became typed fields, and read through by hand.
#include "windowfixture.h"

#include "settings/inisettingsstore.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>

#include <memory>

using namespace zorvan;

namespace {

class PreferencesFileTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
        QStandardPaths::setTestModeEnabled(false); // the folder a user's program has
        window.reset();
        ini = std::make_unique<IniSettingsStore>();
        ASSERT_EQ(IniSettingsStore::defaultFilePath(), folder.filePath("config/kestrom/HRM.ini"));
        window = std::make_unique<MainWindow>(ini.get());
        window->show();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QStandardPaths::setTestModeEnabled(true);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // The file Exit wrote, with the test folder as @FOLDER@ and the tool bar's state
    // (which carries object names) as @STATE@.
    QByteArray exitAndReadFile()
    {
        find<QAction>("exitAction")->trigger();
        EXPECT_FALSE(window->isVisible()) << "Exit quits";
        QString text = QString::fromUtf8(readFile(folder.filePath("config/kestrom/HRM.ini")));
        text.replace(QDir(folder.path()).canonicalPath(), QStringLiteral("@FOLDER@"));
        text.replace(folder.path(), QStringLiteral("@FOLDER@"));
        text.replace(QRegularExpression(QStringLiteral("^WindowState=.*$"),
                                        QRegularExpression::MultilineOption),
                     QStringLiteral("WindowState=@STATE@"));
        return text.toUtf8();
    }
    static QByteArray expected(const char *name)
    {
        return readFile(QStringLiteral(ZORVAN_TEST_DATA "/preferences/") + QLatin1String(name));
    }
    // Does `change` to the control `name`, which must exist.
    template <typename T, typename Change> void change(const char *name, Change &&change) const
    {
        if (T *found = find<T>(name))
            change(*found);
    }

    std::unique_ptr<IniSettingsStore> ini;

  private:
    QByteArray m_oldConfig;
    bool m_hadConfig = false;
};

} // namespace

TEST_F(PreferencesFileTest, FirstStartWritesTheDefaultsAsBefore)
{
    const QByteArray written = exitAndReadFile();
    EXPECT_EQ(written.toStdString(), expected("firststart.ini").toStdString());
}

TEST_F(PreferencesFileTest, EveryPreferenceChangedIsWrittenAsBefore)
{
    find<QAction>("danishAction")->trigger();
    // Every check box turned from its default.
    for (const char *box : {"zone1Check", "zone2Check", "zone3Check", "heartRateCheck", "speedCheck", "cadenceCheck",
                            "horizontalGridCheck", "verticalGridCheck", "orthogonalCheck", "gradientCheck", "altitudeCheck", "powerCheck",
                            "altitudeAxisAutoCheck", "powerAxisAutoCheck", "highContrastCheck", "alpha1Check",
                            "temperatureCheck", "temperatureAxisAutoCheck"})
        change<QAbstractButton>(box, [](QAbstractButton &b) { b.click(); });
    const struct
    {
        const char *spin;
        int value;
    } spins[] = {
        {"heartRateDismissBelowSpin", 91},  {"heartRateDismissOverSpin", 201},  {"speedDismissBelowSpin", 7},   {"speedDismissOverSpin", 66},
        {"cadenceDismissBelowSpin", 31},  {"cadenceDismissOverSpin", 133},  {"cadenceBandLowerSpin", 71}, {"cadenceBandUpperSpin", 95},
        {"speedBandLowerSpin", 22}, {"speedBandUpperSpin", 41},  {"dataPerPointSpin", 7},  {"altitudeAxisMinimumSpin", -120},
        {"altitudeAxisMaximumSpin", 2400}, {"powerAxisMinimumSpin", 40}, {"powerAxisMaximumSpin", 850}, {"alpha1WindowSpin", 180},
        {"alpha1StepSpin", 10}, {"athleteRestingHeartRateSpin", 48}, {"athleteMaximumHeartRateSpin", 201},
        {"temperatureAxisMinimumSpin", -5}, {"temperatureAxisMaximumSpin", 35},
    };
    for (const auto &s : spins)
        change<QSpinBox>(s.spin, [&](QSpinBox &spin) { spin.setValue(s.value); });
    const struct
    {
        const char *list;
        int item;
    } lists[] = {{"artefactMethodCombo", 2}, {"artefactLevelCombo", 4}, {"athleteSexCombo", 1}, {"pictureModeCombo", 2}};
    for (const auto &l : lists)
        change<QComboBox>(l.list, [&](QComboBox &list) {
            list.setCurrentIndex(l.item);
            emit list.activated(l.item);
        });
    // Each colour button answered with a colour of its own; the bytes of blue, green and
    // red differ, so that a colour stored in the wrong order shows.
    int n = 0;
    for (const char *button : {"heartRateColorButton", "speedColorButton", "cadenceColorButton", "zone1ColorButton", "zone2ColorButton", "zone3ColorButton", "cadenceBelowColorButton",
                               "cadenceInColorButton", "cadenceAboveColorButton", "gradientStartColorButton", "gradientEndColorButton", "speedBelowColorButton", "speedInColorButton", "speedAboveColorButton",
                               "altitudeColorButton", "powerColorButton", "temperatureColorButton"}) {
        ++n;
        script.colorAnswers = {QColor(n, 100 + n, 200 + n)};
        change<QAbstractButton>(button, [](QAbstractButton &b) { b.click(); });
    }
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("sky.png")));
    script.openPictureAnswers = {folder.filePath("sky.png")};
    change<QAbstractButton>("backgroundPictureButton", [](QAbstractButton &b) { b.click(); });
    // Nine workouts opened: the band limits are taken by the rebuilds, the last folder is
    // kept and the eight most recent files are listed.
    ASSERT_TRUE(QDir(folder.path()).mkpath("rides"));
    for (int i = 1; i <= 9; ++i)
        openThroughDialog(writeFile(QStringLiteral("rides/ride%1.hrm").arg(i), fixtureWorkout()));
    // A file without altitude, power, temperature and beats unticks their curves' boxes and leaves them
    // greyed: ticked again now, as a file that has them would leave them.
    for (const char *box : {"altitudeCheck", "powerCheck", "alpha1Check", "temperatureCheck"})
        change<QAbstractButton>(box, [](QAbstractButton &b) { b.setChecked(true); });
    change<QTabWidget>("pageTabs", [](QTabWidget &tabs) { tabs.setCurrentIndex(2); });

    const QByteArray written = exitAndReadFile();
    EXPECT_EQ(written.toStdString(), expected("everychanged.ini").toStdString());
}

TEST_F(PreferencesFileTest, StoredFileComesBackUnchangedFromARunThatChangesNothing)
{
    // The file of the test above as a user's disk holds it, with its picture and workouts.
    ASSERT_TRUE(QDir(folder.path()).mkpath("rides"));
    for (int i = 1; i <= 9; ++i)
        writeFile(QStringLiteral("rides/ride%1.hrm").arg(i), fixtureWorkout());
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("sky.png")));
    QByteArray stored = expected("everychanged.ini");
    stored.replace("@FOLDER@", QFile::encodeName(folder.path()));
    stored.replace("WindowState=@STATE@", "WindowState=");
    ASSERT_TRUE(QDir(folder.path()).mkpath("config/kestrom"));
    writeFile("config/kestrom/HRM.ini", stored);

    window.reset();
    window = std::make_unique<MainWindow>(ini.get());
    window->show();
    const QByteArray written = exitAndReadFile();
    EXPECT_EQ(written.toStdString(), expected("everychanged.ini").toStdString());
}
