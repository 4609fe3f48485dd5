// The info panel's texts without a file and across a language switch.
#include "windowfixture.h"

#include "ui/dialogs/dialogs.h"
#include "ui/language/language.h"
#include "chart/contrast.h"
#include "app/newfile/newfiledialog.h"
#include "ui/colors.h"
#include "view/mainchart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

using namespace zorvan;

namespace {

// Times and shares of the heart rate zones and of the bands, all derived from samples and so all
// without a value when there are none.
constexpr const char *ZoneValueLabels[] = {"zone1TimeLabel", "zone2TimeLabel", "zone3TimeLabel", "zone1ShareLabel", "zone2ShareLabel", "zone3ShareLabel",
                                           "belowBandTimeLabel", "inBandTimeLabel", "aboveBandTimeLabel", "belowBandShareLabel", "inBandShareLabel", "aboveBandShareLabel"};

} // namespace

// Covers both ways of having no samples: a window that never opened a file, and a file with a
// header only that follows a full one.
TEST_F(WindowTest, WithoutPointsTheZoneValuesShowPlaceholders)
{
    for (const char *name : ZoneValueLabels)
        EXPECT_EQ(text(name), "......") << name;

    // A file without samples has nothing to share out either, after a file that had.
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    // Real values have to be seen first; only then do the dots further down prove that the old
    // ones were cleared.
    EXPECT_EQ(text("zone1ShareLabel"), "(50%)");
    QByteArray noSamples = fixtureWorkout();
    // Nine is the length of the section line with its line break, so the header and the empty
    // section stay and every sample row goes.
    noSamples.truncate(noSamples.indexOf("[HRData]\n") + 9);
    openThroughDialog(writeFile("empty.hrm", noSamples));
    for (const char *name : ZoneValueLabels)
        EXPECT_EQ(text(name), "......") << name;
    // A share would now have zero samples as its divisor, so the dots have to survive a change of
    // bands too.
    find<QAbstractButton>("switchBandsButton")->click();
    EXPECT_EQ(text("belowBandShareLabel"), "......");
}

TEST_F(WindowTest, LanguageSwitchKeepsTheOpenFilesValuesShown)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    // The steps run in order on one window. The English step therefore starts from Danish texts
    // and shows that nothing was lost on the way there and back.
    const struct
    {
        const char *action;
        QStringList header; // selectedFileText, dateLabel, startTimeLabel, totalTimeLabel, intervalLabel, pointCountLabel, fileNoteText
        const char *bandTitle;
    } switches[] = {
        {"danishAction",
         {"workout.hrm", "Dato: 21-12-99", "Starttid: 13:30:00", "Total tid: 00:04:00", "Interval 30",
          "Registreringer: 8", "Note: Hill intervals"},
         "Kadencezoner"},
        {"englishAction",
         {"workout.hrm", "Date:21-12-99", "Starttime: 13:30:00", "Total time: 00:04:00", "Interval 30",
          "Points: 8", "Note: Hill intervals"},
         "Cadencezones"},
    };
    for (const auto &step : switches) {
        // Names the step in a failure, since both pass through the same checks.
        SCOPED_TRACE(step.action);
        find<QAction>(step.action)->trigger();
        EXPECT_EQ(QStringList({text("selectedFileText"), text("dateLabel"), text("startTimeLabel"), text("totalTimeLabel"),
                               text("intervalLabel"), text("pointCountLabel"), text("fileNoteText")}),
                  step.header);
        // Numbers do not depend on the language, so they are written here once and not per step in
        // the table.
        EXPECT_EQ(QStringList({text("zone1TimeLabel"), text("zone2TimeLabel"), text("zone3TimeLabel"), text("zone1ShareLabel"),
                               text("zone2ShareLabel"), text("zone3ShareLabel")}),
                  QStringList({"0:02", "0:01", "0:01", "(50%)", "(25%)", "(25%)"}));
        EXPECT_EQ(text("bandsLabel"), step.bandTitle);
        EXPECT_EQ(QStringList({text("belowBandShareLabel"), text("inBandShareLabel"), text("aboveBandShareLabel")}),
                  QStringList({"(38%)", "(50%)", "(13%)"}));
        EXPECT_EQ(find<QCheckBox>("zone2Check")->text(), "Zone 2: 151-170");
        // Only the end is compared, because the words before the time differ between the
        // languages.
        EXPECT_TRUE(text("selectionDurationLabel").endsWith("00:04:00")) << text("selectionDurationLabel").toStdString();
    }
}

TEST_F(WindowTest, LanguageSwitchWithoutAFileShowsTheBaseTexts)
{
    find<QAction>("danishAction")->trigger();
    // Without a file the labels consist of their base text alone, and the point count falls back
    // to 0.
    EXPECT_EQ(QStringList({text("selectedFileText"), text("dateLabel"), text("pointCountLabel")}),
              QStringList({"", "Dato: ", "Registreringer: 0"}));
    EXPECT_EQ(text("zone1TimeLabel"), "......");
}

namespace {

// The contrast ratio as the web accessibility guidelines define it, from the
// 8-bit channels drawn.
double wcagContrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        // Turns a stored channel value into linear light: a straight segment near black, a power
        // curve above it. Channel 0 gives 0 and 255 gives 1.
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0. Yellow (255, 255, 0)
        // comes to 0.2126 + 0.7152 = 0.9278, almost as light as white.
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21; yellow on white only 1.05 / 0.9778, about 1.07, which is why
    // coloured text has to be adapted.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour and the background of a control.
std::pair<QColor, QColor> textAndBackground(const QWidget &widget)
{
    const QPalette &palette = widget.palette();
    // Push buttons paint with their own pair of palette roles. Check boxes are no QPushButton and
    // are measured against the window colours like labels.
    if (qobject_cast<const QPushButton *>(&widget))
        return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
    return {palette.color(QPalette::WindowText), palette.color(QPalette::Window)};
}

// Object names looked up at run time, so renaming a widget has to be followed here.
constexpr const char *ColouredTexts[] = {"zone1TimeLabel",   "zone2TimeLabel",   "zone3TimeLabel",   "zone1ShareLabel",   "zone2ShareLabel",
                                         "zone3ShareLabel",   "inBandTimeLabel",   "inBandShareLabel",   "zone1Check", "zone2Check",
                                         "zone3Check", "heartRateCheck", "speedCheck", "cadenceCheck", "zone2ColorButton",
                                         "gradientStartColorButton",  "heartRateColorButton",   "cadenceColorButton"};

// Every coloured text reads at 4.5:1 on its background, in the hue of its colour.
void expectReadable(const QWidget &window)
{
    for (const char *name : ColouredTexts) {
        const auto *widget = window.findChild<QWidget *>(QLatin1String(name));
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(widget, nullptr) << name;
        const auto [text, background] = textAndBackground(*widget);
        EXPECT_GE(wcagContrast(text, background), 4.5) << name;
        // The colour chosen is stored apart from the one drawn. The cast is wider than in
        // textAndBackground(), so check boxes give their kept colour through buttonColor() as
        // well.
        const QColor kept = qobject_cast<const QAbstractButton *>(widget)
                                ? buttonColor(static_cast<const QAbstractButton *>(widget))
                                : fontColor(widget);
        // Lighter or darker, never another hue (hue -1: grey, black or white).
        if (kept.hsvHue() >= 0 && text.hsvHue() >= 0)
            EXPECT_NEAR(text.hsvHue(), kept.hsvHue(), 4) << name;
    }
}

// Copies the given palette and changes six roles only. Text at 230 on a background of 45 has a
// contrast of about 11:1, so the plain texts are readable and the coloured ones are what is
// tested.
QPalette darkPalette(const QPalette &from)
{
    QPalette dark = from;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(45, 45, 45));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    return dark;
}

} // namespace

// Yellow is the telling case: as text it has to be darkened on a light panel, while the stored
// colour, the limit line and the pie slice stay pure yellow.
TEST_F(WindowTest, ZoneColouredTextsReadOnThePanelWhileLinesKeepTheColour)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    expectReadable(*window);
    const QColor yellow(255, 255, 0);
    EXPECT_EQ(buttonColor(find<QAbstractButton>("zone2ColorButton")), yellow);
    EXPECT_EQ(fontColor(find("zone2TimeLabel")), yellow);
    EXPECT_EQ(chart("mainChartWidget")->chart().series(MainSeries::zone2UpperSeries).color(), yellow);
    EXPECT_EQ(chart("zonePieChart")->chart().series(MainSeries::zonePieSeries).pointColor(1), yellow);
}

TEST(ColouredTexts, ReadOnADarkDesktopPalette)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette(before));
    {
        // The store is declared before the window and so outlives it. The inner block destroys the
        // window before the palette is restored.
        MemorySettingsStore noSettings;
        MainWindow window(&noSettings);
        expectReadable(window);
    }
    QApplication::setPalette(before);
}

// The desktop switches to a dark theme while the window is open.
TEST(ColouredTexts, FollowAPaletteChangedWhileTheWindowIsOpen)
{
    const QPalette before = QApplication::palette();
    {
        MemorySettingsStore noSettings;
        MainWindow window(&noSettings);
        // No event loop runs between the change and the check, so the window has to adapt its
        // colours during this call.
        QApplication::setPalette(darkPalette(before));
        expectReadable(window);
        // On the way back the text colours must come from the kept colour; deriving them from the
        // already lightened ones would drift further with each switch.
        QApplication::setPalette(before);
        expectReadable(window);
        EXPECT_EQ(buttonColor(window.findChild<QAbstractButton *>("zone2ColorButton")), QColor(255, 255, 0))
            << "the colour kept is the one chosen";
    }
    QApplication::setPalette(before);
}

TEST_F(WindowTest, FixedDialogsHaveNoMinimiseOrMaximiseButton)
{
    const std::unique_ptr<QInputDialog> comment =
        makeTextInputDialog(window.get(), "Add a comment to the report", "Comment", "24-12-26", 255);
    // The dialog already exists as a child of the window although New was never triggered; the
    // window owns it, while the comment dialog belongs to the pointer above.
    NewFileDialog *newFile = window->findChild<NewFileDialog *>();
    ASSERT_NE(newFile, nullptr);
    for (QWidget *dialog : std::initializer_list<QWidget *>{comment.get(), newFile}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        // This hint switches off the default title-bar buttons, which is why the close button has
        // to be requested and is checked separately.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << dialog->metaObject()->className();
        // The two flags are combined, so the check fails if either of them is set.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << dialog->metaObject()->className();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << dialog->metaObject()->className();
    }
    // Room for the whole title in a bold title-bar font, beside the close button.
    QFont bold = comment->font();
    bold.setBold(true);
    // The width is measured with the bold font, and 60 pixels on top of the text are left for the
    // rest of the title bar.
    EXPECT_GT(comment->minimumWidth(), QFontMetrics(bold).horizontalAdvance(comment->windowTitle()) + 60);
    EXPECT_EQ(comment->textValue(), "24-12-26");
}

TEST_F(WindowTest, LanguageSwitchKeepsWhatTheUserTypedIntoTheNewFileDialog)
{
    auto *newFile = window->findChild<NewFileDialog *>();
    ASSERT_NE(newFile, nullptr);
    auto *samples = newFile->findChild<QPlainTextEdit *>("heartRatesMemo");
    auto *start = newFile->findChild<QLineEdit *>("startEdit");
    // Both fields are used right away, so a renamed one has to stop the test here.
    ASSERT_TRUE(samples && start);
    samples->setPlainText("140\n141\n142");
    start->setText("07:15:00");
    find<QAction>("danishAction")->trigger();
    // The new title proves that the switch reached this dialog; without it, unchanged fields would
    // prove nothing.
    EXPECT_EQ(newFile->windowTitle(), "Opret ny pulsfil");
    find<QAction>("englishAction")->trigger();
    EXPECT_EQ(newFile->windowTitle(), "Create new HRM-file");
    EXPECT_EQ(samples->toPlainText(), "140\n141\n142");
    EXPECT_EQ(start->text(), "07:15:00");
}
