// The heart-rate variability the one build makes of an R-R recording, with the correction
// the preferences choose, and the refresh of the stretch the chart shows: its averages and
// texts, and the heart-rate variability of the stretch in seconds of the recording.
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "workout/selectionrefresh.h"
#include "workout/workoutbuild.h"
#include "workout/workoutcharts.h"

#include "support/devicefixtures.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace zorvan {
namespace {

using namespace testing_support;

// 40 beats of 800 ms but the 21st, a missed beat of 1600 ms: its mean NN is 820 ms as it
// stands, 800 ms once the missed beat is left out.
QByteArray missedBeat()
{
    return deviceRecording("000000000", 238, 40, [](int k) { return QByteArray(k == 20 ? "1600" : "800"); });
}

Workout workoutOf(const QByteArray &bytes, ArtefactMethod method)
{
    const TextLines lines(decode8Bit(bytes));
    WorkoutOptions options;
    options.artefacts.method = method;
    options.alpha1Curve = true;
    return makeWorkout(lines, readHeader(lines), options);
}

TEST(WorkoutHrv, TheBuildCorrectsTheBeatsAsTheOptionsChoose)
{
    const struct
    {
        const char *name;
        ArtefactMethod method;
        std::size_t artefacts;
        double meanNn;
    } rows[] = {
        {"TwentyPercentRule", ArtefactMethod::Median, 1, 800.0},
        {"None", ArtefactMethod::None, 0, 820.0},
    };
    for (const auto &row : rows) {
        const Workout w = workoutOf(missedBeat(), row.method);
        ASSERT_FALSE(w.hrv.isEmpty()) << row.name;
        EXPECT_EQ(w.hrv.series.artefactChoice().method, row.method) << row.name;
        EXPECT_EQ(w.hrv.series.artefacts().found, row.artefacts) << row.name;
        EXPECT_EQ(w.hrv.whole.beats, 40u) << row.name;
        EXPECT_EQ(w.hrv.whole.artefacts, row.artefacts) << row.name;
        ASSERT_TRUE(w.hrv.whole.meanNn) << row.name;
        EXPECT_NEAR(*w.hrv.whole.meanNn, row.meanNn, 1e-9) << row.name;
        // The main chart marks the corrected beats at their heart rate (1600 ms: 37.5 a minute).
        const Series &marks = w.mainChart.series(MainSeries::ArtefactMarks);
        ASSERT_EQ(std::size_t(marks.count()), row.artefacts) << row.name;
        if (row.artefacts > 0) {
            EXPECT_NEAR(marks.y(0), 37.5, 1e-9) << row.name;
            EXPECT_TRUE(marks.isActive()) << row.name;
        }
    }
}

TEST(WorkoutHrv, ARecordingOfHeartRatesHasNone)
{
    const Workout w =
        workoutOf(deviceRecording("000000000", 1, 15, [](int k) { return QByteArray::number(120 + k); }),
                  ArtefactMethod::Median);
    EXPECT_TRUE(w.hrv.isEmpty());
    EXPECT_FALSE(wholeHrvStretch(w.hrv));
    EXPECT_TRUE(w.mainChart.series(MainSeries::ArtefactMarks).isEmpty());
    EXPECT_TRUE(w.mainChart.series(MainSeries::Alpha1Curve).isEmpty());
    EXPECT_FALSE(w.mainChart.series(MainSeries::Alpha1Curve).isActive());
}

// Beats of 1000 ms at 1, 2, ... 60 s; the recording starts at 06:00 on the time axis.
struct RefreshFixture : ::testing::Test
{
    RefreshFixture()
    {
        std::vector<double> times(60);
        std::iota(times.begin(), times.end(), 1.0);
        beats = HrvSeries(std::vector<double>(60, 1000.0), times);
        recording.ClockOffset = 0.25;
    }

    // The averager answers with a heart rate of 150 and remembers what it was asked.
    SelectionAverager averager()
    {
        return [this](const SelectionInput &input) {
            asked = input;
            SelectionValues values;
            values.duration = input.bottomMax - input.bottomMin;
            values.heartRate = 150.0;
            values.speed = 0.0;
            return values;
        };
    }

    StretchSource source() const { return {recording, {true, true, false, false, false}, FilterLimits(), beats}; }

    Recording recording;
    HrvSeries beats;
    SelectionInput asked;
};

constexpr double kSecond = 1.0 / 86400.0;

TEST_F(RefreshFixture, AveragesAndTextsOfTheStretchShown)
{
    const AxisRange range{0.25 + 10 * kSecond, 0.25 + 20 * kSecond};
    const SelectionRefresh refresh = refreshSelection(source(), {range, false}, averager());
    EXPECT_EQ(asked.bottomMin, range.minimum);
    EXPECT_EQ(asked.bottomMax, range.maximum);
    EXPECT_EQ(refresh.values.heartRate, 150.0);
    EXPECT_TRUE(refresh.texts.averages[std::size_t(Channel::HeartRate)].endsWith(QStringLiteral(" 150")))
        << refresh.texts.averages[std::size_t(Channel::HeartRate)].toStdString();
    EXPECT_FALSE(refresh.texts.averages[std::size_t(Channel::Speed)].isEmpty()) << "the file has speeds";
    EXPECT_TRUE(refresh.texts.averages[std::size_t(Channel::Cadence)].isEmpty()) << "the file has no cadence";
}

TEST_F(RefreshFixture, HeartRateVariabilityOfTheStretchInSecondsOfTheRecording)
{
    // Zoomed: 10 s to 20 s after the start, both bounds included: 11 beats.
    const SelectionRefresh zoomed =
        refreshSelection(source(), {{0.25 + 10 * kSecond, 0.25 + 20 * kSecond}, false}, averager());
    ASSERT_TRUE(zoomed.hrv);
    EXPECT_NEAR(zoomed.hrv->fromSeconds, 10.0, 1e-6);
    EXPECT_NEAR(zoomed.hrv->toSeconds, 20.0, 1e-6);
    EXPECT_EQ(zoomed.hrv->figures.beats, 11u);
    EXPECT_EQ(zoomed.hrv->figures.meanNn, 1000.0);

    // Unzoomed: every beat, whatever the axis spans.
    const SelectionRefresh whole =
        refreshSelection(source(), {{0.25 + 30 * kSecond, 0.25 + 40 * kSecond}, true}, averager());
    ASSERT_TRUE(whole.hrv);
    EXPECT_EQ(whole.hrv->fromSeconds, 1.0);
    EXPECT_EQ(whole.hrv->toSeconds, 60.0);
    EXPECT_EQ(whole.hrv->figures.beats, 60u);

    // The stretch shown already is not worked out again; the averages are.
    const SelectionRefresh again = refreshSelection(source(), {{0.0, 1.0}, true}, averager(), std::pair{1.0, 60.0});
    EXPECT_FALSE(again.hrv);
    EXPECT_EQ(again.values.heartRate, 150.0);
}

TEST_F(RefreshFixture, NoBeatsNoHeartRateVariability)
{
    const HrvSeries none;
    const StretchSource withoutBeats{recording, {true, false, false, false, false}, FilterLimits(), none};
    EXPECT_FALSE(refreshSelection(withoutBeats, {{0.25, 0.26}, false}, averager()).hrv);
}

} // namespace
} // namespace zorvan
