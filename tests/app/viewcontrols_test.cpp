#include "windowfixture.h"

#include "ui/colors.h"
#include "ui/language/language.h"
#include "workout/channels.h"
#include "workout/workoutview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace zorvan;

namespace {

// Times on the bottom axis are fractions of a day, so one minute is 1/1440.
constexpr double Minute = 1.0 / (24 * 60);

// Interval 60 s, 20 samples: the time axis spans the recording from 0 to 20
// minutes, so each percent of a time slider is 12 seconds.
QByteArray twentyMinutes()
{
    QByteArray text = "[Params]\nStartTime=10:00:00\nInterval=60\n[HRData]\n";
    for (int k = 0; k < 20; ++k)
        text += QByteArray::number(100 + k) + "\t250\t90\n";
    return text;
}

class ViewControlsTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main = chart("mainChartWidget");
    }
    AxisRange shown(AxisId id) const { return main->chart().range(id); }
    void slide(const char *name, int value) { find<QSlider>(name)->setValue(value); }
    QImage onePixelPicture(const QString &name, const QColor &color, const char *format) const
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(color);
        EXPECT_TRUE(picture.save(folder.filePath(name), format));
        return picture;
    }

    // Belongs to the window, so it is valid only until TearDown destroys that.
    ChartWidget *main = nullptr;
};

} // namespace

TEST_F(ViewControlsTest, ValueSlidersRefuseACrossingAndAcceptEqualBounds)
{
    EXPECT_DOUBLE_EQ(shown(AxisId::Left).minimum, -70);
    EXPECT_DOUBLE_EQ(shown(AxisId::Left).maximum, 250);
    EXPECT_DOUBLE_EQ(shown(AxisId::Right).maximum, 150);
    slide("leftAxisMaximumSlider", 100);
    slide("leftAxisMinimumSlider", 100);
    EXPECT_DOUBLE_EQ(shown(AxisId::Left).minimum, 150);
    EXPECT_DOUBLE_EQ(shown(AxisId::Left).maximum, 150);
    slide("leftAxisMinimumSlider", 90); // a minimum of 160 would pass the maximum
    EXPECT_DOUBLE_EQ(shown(AxisId::Left).minimum, 150);
    EXPECT_DOUBLE_EQ(shown(AxisId::Left).maximum, 150);
    slide("rightAxisMinimumSlider", 50);
    slide("rightAxisMaximumSlider", 120); // a maximum of 30 would fall below 100
    EXPECT_DOUBLE_EQ(shown(AxisId::Right).minimum, 100);
    EXPECT_DOUBLE_EQ(shown(AxisId::Right).maximum, 150);
}

TEST_F(ViewControlsTest, TimeSlidersRecordTheRangeFirstAndThenSelectPartsOfIt)
{
    openThroughDialog(writeFile("twenty.hrm", twentyMinutes()));
    slide("timeRangeStartSlider", 5); // records 0..20 minutes, shows the same
    EXPECT_DOUBLE_EQ(window->SavedBottomMin(), 0);
    EXPECT_DOUBLE_EQ(window->SavedBottomMax(), 20 * Minute);
    EXPECT_FALSE(main->isAxisAutomatic(AxisId::Bottom));
    EXPECT_DOUBLE_EQ(shown(AxisId::Bottom).minimum, 0);
    slide("timeRangeStartSlider", 10);
    EXPECT_NEAR(shown(AxisId::Bottom).minimum, 2 * Minute, 1e-12);
    EXPECT_NEAR(shown(AxisId::Bottom).maximum, 20 * Minute, 1e-12);
    slide("timeRangeStartSlider", 60);
    slide("timeRangeEndSlider", 40); // the end would fall before the start: refused
    EXPECT_NEAR(shown(AxisId::Bottom).minimum, 12 * Minute, 1e-12);
    EXPECT_NEAR(shown(AxisId::Bottom).maximum, 20 * Minute, 1e-12);
    slide("timeRangeEndSlider", 80);
    EXPECT_NEAR(shown(AxisId::Bottom).maximum, 16 * Minute, 1e-12);

    // Undo makes the axis automatic again; the next change records anew.
    find<QAction>("undoZoomAction")->trigger();
    EXPECT_TRUE(main->isAxisAutomatic(AxisId::Bottom));
    slide("timeRangeStartSlider", 50);
    EXPECT_DOUBLE_EQ(shown(AxisId::Bottom).minimum, 0);
    slide("timeRangeStartSlider", 25);
    EXPECT_NEAR(shown(AxisId::Bottom).minimum, 5 * Minute, 1e-12);
    EXPECT_NEAR(shown(AxisId::Bottom).maximum, 16 * Minute, 1e-12);
    // The sliders do not refresh the box.
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:20:00");
}

TEST_F(ViewControlsTest, TimeSlidersInClockTimeSelectTheSameStretchAtItsTimeOfDay)
{
    openThroughDialog(writeFile("twenty.hrm", twentyMinutes()));
    find<QToolButton>("clockTimeButton")->click();
    slide("timeRangeStartSlider", 5);
    slide("timeRangeStartSlider", 10);
    EXPECT_NEAR(shown(AxisId::Bottom).minimum, 10.0 / 24 + 2 * Minute, 1e-12);
    EXPECT_NEAR(shown(AxisId::Bottom).maximum, 10.0 / 24 + 20 * Minute, 1e-12);
}

TEST_F(ViewControlsTest, ASliderAfterAZoomWithNothingRecordedShowsZeroToZero)
{
    openThroughDialog(writeFile("twenty.hrm", twentyMinutes()));
    find<QAction>("zoomInAction")->trigger();
    slide("timeRangeStartSlider", 10);
    EXPECT_EQ(shown(AxisId::Bottom).minimum, 0);
    EXPECT_EQ(shown(AxisId::Bottom).maximum, 0);
    main->repaint(); // a range of no length paints
}

TEST_F(ViewControlsTest, ColourDialogOpensWithTheButtonsOwnColour)
{
    script.colorAnswers = {QColor(255, 0, 0), std::nullopt, QColor(0, 0, 200), std::nullopt};
    find<QPushButton>("zone2ColorButton")->click();
    find<QPushButton>("speedColorButton")->click(); // cancelled
    find<QPushButton>("gradientStartColorButton")->click();
    find<QPushButton>("zone2ColorButton")->click(); // cancelled
    // Zone 2 yellow, speed green, gradient aqua, then zone 2 as chosen before.
    EXPECT_EQ(script.colorInitials, QList<QColor>({QColor(255, 255, 0), QColor(0, 128, 0), QColor(0, 255, 255),
                                                   QColor(255, 0, 0)}));
    EXPECT_EQ(buttonColor(find<QPushButton>("zone2ColorButton")), QColor(255, 0, 0));
    EXPECT_EQ(buttonColor(find<QPushButton>("speedColorButton")), QColor(0, 128, 0));
    // The gradient colour and switch wait for the next rebuild.
    find<QCheckBox>("gradientCheck")->setChecked(false);
    EXPECT_TRUE(main->chart().gradient().visible);
    EXPECT_EQ(main->chart().gradient().start, QColor(0, 255, 255));
    find<QAction>("updateAction")->trigger();
    EXPECT_FALSE(main->chart().gradient().visible);
    EXPECT_EQ(main->chart().gradient().start, QColor(0, 0, 200));
}

TEST_F(ViewControlsTest, PictureToggleLoadsKeepsAndClearsTheBackground)
{
    onePixelPicture("red.png", Qt::red, "PNG");
    onePixelPicture("blue.bmp", Qt::blue, "BMP");
    onePixelPicture("green.jpg", Qt::green, "JPG");
    const QString broken = writeFile("broken.png", "not a picture");
    auto *toggle = find<QToolButton>("backgroundPictureButton");
    const auto background = [this] { return main->chart().background().image; };

    script.openPictureAnswers = {folder.filePath("red.png")};
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    ASSERT_FALSE(background().isNull());
    EXPECT_EQ(background().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(script.lastPictureRequest.title, "Background Bitmap");
    for (const char *pattern : {"*.bmp", "*.ico", "*.jpg", "*.jpeg", "*.png"})
        EXPECT_TRUE(script.lastPictureRequest.filter.contains(pattern)) << pattern;

    toggle->click(); // up: nothing is asked, the picture stays
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(script.pictureQuestions, 1);
    EXPECT_FALSE(background().isNull());

    // A file that cannot be read: a message, the former picture stays, its name is kept.
    script.openPictureAnswers = {broken};
    toggle->click();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains("broken.png"));
    EXPECT_EQ(background().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(window->pictureFileName(), broken);

    for (const char *name : {"blue.bmp", "green.jpg"}) {
        toggle->click();
        script.openPictureAnswers = {folder.filePath(name)};
        toggle->click();
        EXPECT_FALSE(background().isNull()) << name;
        EXPECT_EQ(window->pictureFileName(), folder.filePath(name));
    }
    EXPECT_GT(background().pixelColor(0, 0).green(), 200);

    // Cancel: no picture and no name; the button stays down.
    toggle->click();
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(background().isNull());
    EXPECT_TRUE(window->pictureFileName().isEmpty());
}

TEST_F(ViewControlsTest, PlacementActsAtOnceAndShowsInThePaintedChart)
{
    onePixelPicture("red.png", Qt::red, "PNG");
    find<QCheckBox>("gradientCheck")->setChecked(false);
    find<QAction>("updateAction")->trigger(); // no gradient over the picture
    script.openPictureAnswers = {folder.filePath("red.png")};
    find<QToolButton>("backgroundPictureButton")->click();
    main->resize(400, 300);
    auto *placement = find<QComboBox>("pictureModeCombo");
    const PicturePlacement expected[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                         PicturePlacement::Tile};
    for (int index : {1, 2, 0}) {
        placement->setCurrentIndex(index);
        emit placement->activated(index);
        EXPECT_EQ(main->chart().background().placement, expected[index]) << index;
        // A corner of the chart shows the picture only when it is stretched or tiled.
        const bool covered = main->toImage().pixelColor(2, 2) == QColor(Qt::red);
        EXPECT_EQ(covered, index != 0) << index;
    }
}

TEST_F(ViewControlsTest, View3DAndDepthActAtOnce)
{
    auto *view3D = find<QAction>("view3DAction");
    view3D->trigger();
    EXPECT_FALSE(view3D->isChecked());
    EXPECT_FALSE(main->isView3D());
    view3D->trigger();
    EXPECT_TRUE(main->isView3D());
    EXPECT_EQ(main->depthPercent(), 5);
    slide("depth3DSlider", 40);
    EXPECT_EQ(main->depthPercent(), 40);
    find<QAction>("updateAction")->trigger(); // the rebuild keeps both
    EXPECT_TRUE(main->isView3D());
    EXPECT_EQ(main->depthPercent(), 40);
}

// A row of the channel table that names a control the window lacks would leave that
// channel without its box, colour or average.
TEST_F(ViewControlsTest, TheChannelTableNamesControlsOfTheWindow)
{
    for (const ChannelRow &row : kChannels) {
        SCOPED_TRACE(row.designTitle);
        find<QCheckBox>(row.curveBox);
        find<QAbstractButton>(row.colorButton);
        find<QLabel>(row.averageLabel);
        if (row.ownScaleSpan > 0.0) {
            ASSERT_NE(row.ownScaleBox, nullptr);
            find<QCheckBox>(row.ownScaleBox);
            find<QSpinBox>(row.ownScaleLowest);
            find<QSpinBox>(row.ownScaleHighest);
        }
    }
}

// The report takes what the window keeps as it writes its panels: after a zoom and a
// switch of the language, the same texts as the panels show.
TEST_F(ViewControlsTest, TheReportViewFollowsTheZoomAndTheLanguage)
{
    openThroughDialog(writeFile("twenty.hrm", twentyMinutes()));
    const QString wholeAverage = window->workoutView(QString()).channel(Channel::HeartRate).averageText;
    slide("timeRangeStartSlider", 50);
    Language::dispatcher().setLanguage(Danish);
    const WorkoutView view = window->workoutView(QString());
    EXPECT_NE(view.channel(Channel::HeartRate).averageText, wholeAverage);
    for (const ChannelRow &row : kChannels)
        EXPECT_EQ(view.channel(row.channel).averageText, text(row.averageLabel)) << row.averageLabel;
    EXPECT_EQ(view.pointCountText, text("pointCountLabel"));
    EXPECT_EQ(view.noteText, text("fileNoteText"));
    EXPECT_EQ(view.fileNameText, text("selectedFileText"));
    const char *zoneLabels[] = {"zone1TimeLabel", "zone2TimeLabel", "zone3TimeLabel"};
    for (std::size_t zone = 0; zone < 3; ++zone)
        EXPECT_EQ(view.zoneTimeTexts[zone], text(zoneLabels[zone])) << zone;
    EXPECT_EQ(view.trainingLoadText, text("trainingLoadLabel"));
    EXPECT_TRUE(view.channel(Channel::HeartRate).shown);
    EXPECT_FALSE(view.channel(Channel::Altitude).shown) << "the file has no altitudes";
}
