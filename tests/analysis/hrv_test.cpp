// Heart-rate variability: hand-worked series, a synthetic spectrum and a real
// beat-to-beat recording.
#include "analysis/curves.h"
#include "analysis/hrv.h"
#include "analysis/hrvcsv.h"
#include "analysis/hrvspectrum.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include <cmath>
#include <cstring>
#include <random>

namespace zorvan {
namespace {

// Beat times of consecutive intervals (ms) that start at `startMs`.
HrvSeries seriesOf(std::vector<double> intervals, double startMs = 0.0)
{
    std::vector<double> times;
    double t = startMs;
    for (double v : intervals) {
        t += v;
        times.push_back(t / 1000.0);
    }
    return HrvSeries(std::move(intervals), std::move(times));
}

std::vector<double> repeated(std::initializer_list<double> pattern, std::size_t count)
{
    std::vector<double> out;
    while (out.size() < count)
        for (double v : pattern)
            out.push_back(v);
    out.resize(count);
    return out;
}

HrvFigures whole(const HrvSeries &s) { return computeHrv(s, -1e9, 1e9); }

TEST(Hrv, ConstantIntervalsHaveNoVariability)
{
    const HrvFigures f = whole(seriesOf(repeated({800}, 200))); // 160 s
    EXPECT_EQ(f.beats, 200u);
    EXPECT_EQ(f.artefacts, 0u);
    EXPECT_DOUBLE_EQ(*f.meanNn, 800.0);
    EXPECT_DOUBLE_EQ(*f.meanHeartRate, 75.0);
    for (const std::optional<double> &v : {f.sdnn, f.rmssd, f.pnn50, f.sd1, f.sd2}) {
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(*v, 0.0, 1e-9);
    }
    ASSERT_TRUE(f.spectrum.has_value());
    EXPECT_NEAR(f.spectrum->lf, 0.0, 1e-9);
    EXPECT_NEAR(f.spectrum->hf, 0.0, 1e-9);
    EXPECT_FALSE(f.spectrum->lfHf.has_value());
}

TEST(Hrv, AlternatingIntervals)
{
    const HrvFigures f = whole(seriesOf(repeated({800, 900}, 100)));
    EXPECT_EQ(f.artefacts, 0u);
    EXPECT_DOUBLE_EQ(*f.meanNn, 850.0);
    EXPECT_NEAR(*f.sdnn, 50.0 * std::sqrt(100.0 / 99.0), 1e-9);
    EXPECT_NEAR(*f.rmssd, 100.0, 1e-9);
    EXPECT_NEAR(*f.pnn50, 100.0, 1e-9);
    // 99 differences, 50 of +100 and 49 of −100: their mean is 100/99.
    EXPECT_NEAR(*f.sd1, std::sqrt((990000.0 - 10000.0 / 99.0) / 98.0 / 2.0), 1e-9);
}

// An artefact takes both differences it is part of: with 800s before it and
// 840s after, a difference across the gap would be 40 ms.
TEST(Hrv, NoDifferenceSpansAnArtefact)
{
    std::vector<double> v = repeated({800}, 30);
    v.push_back(1500);
    const std::vector<double> after = repeated({840}, 30);
    v.insert(v.end(), after.begin(), after.end());
    const HrvSeries s = seriesOf(v);
    const HrvFigures f = whole(s);
    EXPECT_EQ(f.beats, 61u);
    EXPECT_EQ(f.artefacts, 1u);
    EXPECT_DOUBLE_EQ(*f.meanNn, 820.0);
    EXPECT_NEAR(*f.sdnn, 20.0 * std::sqrt(60.0 / 59.0), 1e-9);
    EXPECT_NEAR(*f.rmssd, 0.0, 1e-12);
    EXPECT_NEAR(*f.pnn50, 0.0, 1e-12);
    EXPECT_EQ(poincarePoints(s, -1e9, 1e9).size(), 58u);
}

struct ArtefactCase
{
    const char *name;
    std::vector<double> intervals;
    std::vector<std::size_t> artefacts;
};

class HrvArtefacts : public testing::TestWithParam<ArtefactCase>
{
};

TEST_P(HrvArtefacts, AreMarked)
{
    const ArtefactCase &c = GetParam();
    const HrvSeries s = seriesOf(c.intervals);
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.isArtefact(i))
            marked.push_back(i);
    EXPECT_EQ(marked, c.artefacts);
    EXPECT_EQ(whole(s).artefacts, c.artefacts.size());
}

std::vector<double> withAt(std::vector<double> v, std::size_t i, double value)
{
    v[i] = value;
    return v;
}

// The median of the window centred on the first interval of six values
// [1000, 800, 800, 800, 800, 820] is 800; at index 5 of a 20-value series the
// window holds the full eleven.
INSTANTIATE_TEST_SUITE_P(
    Series, HrvArtefacts,
    testing::Values(ArtefactCase{"SingleSpike", withAt(repeated({800}, 40), 20, 1200), {20}},
                    ArtefactCase{"SingleDrop", withAt(repeated({800}, 40), 39, 500), {39}},
                    ArtefactCase{"FirstIntervalAtTheEdgeWindow", {1000, 800, 800, 800, 800, 820}, {0}},
                    ArtefactCase{"JustWithinTwentyPercent", withAt(repeated({800}, 20), 5, 959), {}},
                    ArtefactCase{"JustOverTwentyPercent", withAt(repeated({800}, 20), 5, 961), {5}},
                    ArtefactCase{"RangeBoundsKept", repeated({300}, 5), {}},
                    ArtefactCase{"RangeUpperBoundKept", repeated({2000}, 5), {}},
                    ArtefactCase{"BelowRange", repeated({299}, 3), {0, 1, 2}},
                    ArtefactCase{"AboveRange", repeated({2001}, 3), {0, 1, 2}},
                    ArtefactCase{"SlowDriftIsKept", {600, 620, 640, 660, 680, 700, 720, 740, 760, 780, 800}, {}}),
    [](const testing::TestParamInfo<ArtefactCase> &info) { return std::string(info.param.name); });

TEST(Hrv, StretchTakesTheBeatsBetweenItsBoundsIncluded)
{
    // Beats at 1, 2, ..., 300 s, with intervals of 1100 and 900 ms from beat 100
    // to beat 109 (at 101.1, 102, 103.1, ..., 110 s).
    std::vector<double> v = repeated({1000}, 300);
    for (std::size_t i = 100; i < 110; i += 2)
        v[i] = 1100, v[i + 1] = 900;
    const HrvSeries s = seriesOf(v);
    EXPECT_EQ(s.beatsIn(100.0, 110.0), (std::pair<std::size_t, std::size_t>{99, 110}));
    const HrvFigures part = computeHrv(s, 100.0, 110.0);
    EXPECT_EQ(part.beats, 11u);
    EXPECT_FALSE(part.spectrum.has_value());
    EXPECT_NEAR(*part.rmssd, std::sqrt((100.0 * 100.0 + 9 * 200.0 * 200.0) / 10.0), 1e-9);

    const HrvFigures empty = computeHrv(s, 1000.0, 2000.0);
    EXPECT_EQ(empty.beats, 0u);
    EXPECT_FALSE(empty.meanNn.has_value());
    EXPECT_FALSE(empty.sdnn.has_value());
    EXPECT_FALSE(empty.rmssd.has_value());
    EXPECT_FALSE(empty.spectrum.has_value());

    const HrvFigures one = computeHrv(s, 150.0, 150.0);
    EXPECT_EQ(one.beats, 1u);
    EXPECT_DOUBLE_EQ(*one.meanNn, 1000.0);
    EXPECT_FALSE(one.sdnn.has_value());
    EXPECT_FALSE(one.pnn50.has_value());
}

// Times that stand still or run short are no reason to fail: the figures stay finite.
TEST(Hrv, UnevenInputGivesFiniteFigures)
{
    std::vector<double> intervals = repeated({700, 760}, 300);
    std::vector<double> times;
    for (std::size_t i = 0; i < 250; ++i)
        times.push_back(double(i / 2) * 1.46); // every time twice, and 50 missing at the end
    const HrvFigures f = whole(HrvSeries(intervals, times));
    EXPECT_EQ(f.beats, 300u);
    ASSERT_TRUE(f.spectrum.has_value());
    EXPECT_TRUE(std::isfinite(f.spectrum->lf));
    EXPECT_TRUE(std::isfinite(f.spectrum->hf));
}

TEST(Hrv, SplineThroughKnotsAndExactOnLines)
{
    const std::vector<double> t{0.0, 0.7, 1.5, 2.0, 3.25};
    std::vector<double> line, wave;
    for (double x : t) {
        line.push_back(3.0 * x - 1.0);
        wave.push_back(std::sin(x));
    }
    const std::vector<double> l = resampleSpline(t, line, 4.0);
    ASSERT_EQ(l.size(), 14u); // 0, 0.25, ..., 3.25
    for (std::size_t j = 0; j < l.size(); ++j)
        EXPECT_NEAR(l[j], 3.0 * (double(j) / 4.0) - 1.0, 1e-12);
    const std::vector<double> w = resampleSpline(t, wave, 4.0);
    EXPECT_NEAR(w[0], wave[0], 1e-12);
    EXPECT_NEAR(w[8], wave[3], 1e-12); // t = 2.0
    EXPECT_NEAR(w[13], wave[4], 1e-12);
    EXPECT_TRUE(resampleSpline({1.0}, {5.0}, 4.0).empty());
}

// Beats whose interval follows 800 + a·sin(2π·0.1·t) + b·sin(2π·0.25·t): a sine
// of amplitude A carries A²/2 of power, so LF = a²/2, HF = b²/2.
HrvSeries modulated(double a, double b, double seconds)
{
    std::vector<double> intervals, times;
    for (double t = 0.0; t < seconds;) {
        const double v = 800.0 + a * std::sin(2 * M_PI * 0.1 * t) + b * std::sin(2 * M_PI * 0.25 * t);
        t += v / 1000.0;
        intervals.push_back(v);
        times.push_back(t);
    }
    return HrvSeries(std::move(intervals), std::move(times));
}

TEST(Hrv, SineModulationLandsInItsBands)
{
    struct Case
    {
        const char *name;
        double seconds;
        std::size_t bins; // segment length / 2 + 1
    } cases[] = {{"SeveralSegments", 900.0, 513}, {"OneShortSegment", 180.0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HrvFigures f = whole(modulated(50.0, 25.0, c.seconds));
        EXPECT_EQ(f.artefacts, 0u);
        ASSERT_TRUE(f.spectrum.has_value());
        const HrvSpectrum &s = *f.spectrum;
        if (c.bins != 0) {
            EXPECT_EQ(s.power.size(), c.bins);
            EXPECT_DOUBLE_EQ(s.binWidth, 1.0 / 256.0);
        } else {
            EXPECT_LT(s.power.size(), 513u);
            EXPECT_NEAR(s.binWidth * double(2 * (s.power.size() - 1)), 4.0, 0.02);
        }
        EXPECT_NEAR(s.lf, 1250.0, 0.05 * 1250.0);
        EXPECT_NEAR(s.hf, 312.5, 0.05 * 312.5);
        EXPECT_NEAR(*s.lfHf, 4.0, 0.2);
    }
}

// Two minutes of recording are the intervals of the stretch summed, not the time
// between its first and last beat.
TEST(Hrv, SpectrumNeedsTwoMinutes)
{
    EXPECT_FALSE(whole(modulated(50.0, 25.0, 119.0)).spectrum.has_value());
    EXPECT_TRUE(whole(modulated(50.0, 25.0, 122.0)).spectrum.has_value());
    // Beat 3k lies at 3k s; beats 0 .. 119 hold 120 s of recording, beats 1 .. 119 hold 119 s.
    const HrvSeries s = seriesOf(repeated({1000, 1020, 980}, 300));
    EXPECT_TRUE(computeHrv(s, 1.0, 120.0).spectrum.has_value());
    EXPECT_FALSE(computeHrv(s, 2.0, 120.0).spectrum.has_value());
}

// The beats of an R-R recording as the curve builder reads them.
std::optional<HrvSeries> readRrFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const RecordingHeader header = readHeader(bytes);
    CurveSettings settings;
    settings.Interval = header.Interval;
    settings.layout = header.layout;
    CurveResult curves = BuildCurves(TextLines(decode8Bit(bytes)), settings);
    return HrvSeries(std::move(curves.beats.rrIntervalsMs), std::move(curves.beats.beatTimes));
}

TEST(Hrv, RealRecordingMatchesTheReferenceFigures)
{
    const QString path = QStringLiteral(ZORVAN_DEVICE_DATA "/rr-intervals.hrm");
    if (!QFile::exists(path))
        GTEST_SKIP() << "the shared device recordings are not beside the project: " << path.toStdString();
    const std::optional<HrvSeries> s = readRrFile(path);
    ASSERT_TRUE(s.has_value());
    const HrvFigures f = whole(*s);
    EXPECT_EQ(f.beats, 199u);
    EXPECT_EQ(f.artefacts, 1u);
    EXPECT_TRUE(s->isArtefact(0));
    const auto within = [](std::optional<double> value, double expected, double share) {
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, expected, share * expected);
    };
    within(f.meanNn, 661.2, 0.005);
    within(f.meanHeartRate, 90.8, 0.005);
    within(f.sdnn, 100.9, 0.005);
    within(f.rmssd, 26.0, 0.005);
    within(f.pnn50, 5.1, 0.005);
    within(f.sd1, 18.4, 0.005);
    within(f.sd2, 141.6, 0.005);
    ASSERT_TRUE(f.spectrum.has_value());
    within(f.spectrum->lf, 1619.0, 0.10);
    within(f.spectrum->hf, 224.0, 0.10);
    within(f.spectrum->lfHf, 7.2, 0.10);
}

TEST(HrvCsv, FiguresThenBeatsWithArtefactFlags)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Danish)); // a comma locale changes nothing
    const HrvSeries s = seriesOf({800, 900, 1600, 800, 900, 800, 900, 800}, 500);
    const QByteArray csv = hrvCsv(s, whole(s));
    QLocale::setDefault(before);
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 1 + 18 + 1 + 1 + 8 + 1 + 1 + 1); // the text ends with a line break
    EXPECT_EQ(lines[0], "figure,value");
    EXPECT_EQ(lines[1], "beats,8");
    EXPECT_EQ(lines[2], "artefacts,1");
    EXPECT_EQ(lines[3], "mean_nn_ms,842.857");
    EXPECT_EQ(lines[10], "lf_ms2,"); // 7.1 s: no spectrum
    EXPECT_EQ(lines[12], "lf_hf,");
    EXPECT_EQ(lines[13], "corrected_percent,12.500"); // one beat of eight
    EXPECT_EQ(lines[14], "alpha1,");                  // fewer than 32 beats
    EXPECT_EQ(lines[15], "aerobic_threshold_bpm,");
    EXPECT_EQ(lines[16], "anaerobic_threshold_bpm,");
    EXPECT_EQ(lines[17], "threshold_r2,");
    EXPECT_EQ(lines[18], "threshold_windows,0");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20], "beat,time_s,rr_ms,artefact");
    EXPECT_EQ(lines[21], "1,1.300,800,0");
    EXPECT_EQ(lines[23], "3,3.800,1600,1");
    EXPECT_EQ(lines[28], "8,8.000,800,0");
    EXPECT_EQ(lines[29], "");
    EXPECT_EQ(lines[30], "time_s,alpha1,mean_hr_bpm,artefact_percent"); // shorter than one window
    EXPECT_EQ(lines[31], "");
}

// A ramp of 20 minutes: the heart rate climbs from 100 to 180 beats a minute
// while the beats lose their correlation, so α1 falls with the heart rate.
TEST(HrvCsv, Alpha1WindowsAndThresholdsOfARamp)
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> intervals, times;
    double t = 0, walk = 0;
    while (t < 1200.0) {
        const double progress = t / 1200.0;
        const double hr = 100.0 + 80.0 * progress;
        // Correlated steps early, uncorrelated ones late.
        walk = (1.0 - 0.2 - 0.7 * progress) * walk + noise(random);
        const double v = 60000.0 / hr + 4.0 * walk;
        t += v / 1000.0;
        intervals.push_back(v);
        times.push_back(t);
    }
    const HrvSeries s(intervals, times);
    const QList<QByteArray> lines = hrvCsv(s, whole(s)).split('\n');
    const qsizetype header = lines.indexOf("time_s,alpha1,mean_hr_bpm,artefact_percent");
    ASSERT_GT(header, 0);
    const std::vector<Alpha1Window> w = alpha1Windows(s);
    ASSERT_EQ(w.size(), std::size_t(std::floor((times.back() - times.front() - 120.0) / 5.0)) + 1);
    ASSERT_EQ(lines.size(), header + 1 + qsizetype(w.size()) + 1);
    EXPECT_EQ(lines[header + 1], QByteArray::number(w[0].time, 'f', 3) + ',' + QByteArray::number(w[0].alpha1, 'f', 4)
                                     + ',' + QByteArray::number(w[0].meanHeartRate, 'f', 2) + ",0.00");
    EXPECT_GT(w.front().alpha1, w.back().alpha1 + 0.3);

    // The fit the figures name: its windows and crossings, worked out here from the rows.
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    for (const Alpha1Window &x : w) {
        sx += x.meanHeartRate, sy += x.alpha1, sxx += x.meanHeartRate * x.meanHeartRate;
        sxy += x.meanHeartRate * x.alpha1, syy += x.alpha1 * x.alpha1;
    }
    const double n = double(w.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    const double r2 = std::pow(n * sxy - sx * sy, 2) / ((n * sxx - sx * sx) * (n * syy - sy * sy));
    ASSERT_GE(r2, 0.5);
    const auto figure = [&](const char *name) {
        for (const QByteArray &line : lines)
            if (line.startsWith(QByteArray(name) + ','))
                return line.mid(qsizetype(std::strlen(name)) + 1);
        return QByteArray("missing");
    };
    EXPECT_EQ(figure("threshold_windows"), QByteArray::number(qulonglong(w.size())));
    EXPECT_EQ(figure("threshold_r2"), QByteArray::number(r2, 'f', 4));
    EXPECT_EQ(figure("aerobic_threshold_bpm"), QByteArray::number((0.75 - intercept) / slope, 'f', 1));
    EXPECT_EQ(figure("anaerobic_threshold_bpm"), QByteArray::number((0.5 - intercept) / slope, 'f', 1));
}

// The CSV's numbers are written without QByteArray::number, but must keep its
// digits: among them values that lie exactly halfway at the last digit, which
// it rounds away from zero (0.8125 gives 0.813), and a negative zero without
// its sign.
TEST(HrvCsv, NumbersHaveTheDigitsOfQByteArrayNumber)
{
    std::mt19937_64 random(5);
    std::vector<double> values = {0.0,    -0.0,    0.8125,  -0.8125, 0.0625, 2.5,     812.5,     0.00049999,
                                  1e-300, 1e12,    4e15,    1e22,    -1e-7,  9.99950, 999999.9995, 123456789012.5,
                                  1234567890125.0, 0.000244140625, 99999999999.95, INFINITY, -INFINITY, NAN};
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        // Beat times and intervals as recordings give them (ticks of 1/1024 s
        // and of 1 ms, many of them exact halves), then any magnitude at all.
        values.push_back(double(random() % 100'000'000) / 1024.0);
        values.push_back(double(random() % 4'000'000) / 16.0 * (random() % 2 ? 1 : -1));
        values.push_back(double(random() % 2000) + 0.5);
        values.push_back(uniform(random) * 2000.0);
        values.push_back(std::ldexp(uniform(random) - 0.5, int(random() % 120) - 60));
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    char buffer[kCsvNumberRoom];
    for (const double v : values) {
        for (const int decimals : {1, 2, 3, 4}) {
            const QByteArray fixed(buffer, writeFixed(buffer, v, decimals) - buffer);
            ASSERT_EQ(fixed, QByteArray::number(v, 'f', decimals)) << std::hexfloat << v << " " << decimals;
        }
        const QByteArray general(buffer, writeGeneral12(buffer, v) - buffer);
        ASSERT_EQ(general, QByteArray::number(v, 'g', 12)) << std::hexfloat << v;
    }
}

TEST(Hrv, ChosenArtefactsDecideTheNnBeatsAndTheCorrectedSeries)
{
    // 40 beats of 800 ms but one of 1100: the default 20 % rule and the 250 ms
    // threshold find it, the 450 ms threshold and "none" do not.
    std::vector<double> intervals(40, 800.0);
    intervals[20] = 1100.0;
    const struct { ArtefactChoice choice; std::size_t artefacts; } rows[] = {
        {{}, 1},
        {{ArtefactMethod::Threshold, ArtefactLevel::Medium}, 1},
        {{ArtefactMethod::Threshold, ArtefactLevel::VeryLow}, 0},
        {{ArtefactMethod::None, ArtefactLevel::Medium}, 0},
    };
    for (const auto &row : rows) {
        std::vector<double> times;
        double t = 0;
        for (double v : intervals)
            times.push_back((t += v) / 1000.0);
        const HrvSeries s(intervals, times, row.choice);
        const HrvFigures f = whole(s);
        EXPECT_EQ(f.artefacts, row.artefacts);
        EXPECT_DOUBLE_EQ(*f.meanNn, row.artefacts ? 800.0 : (39 * 800.0 + 1100.0) / 40.0);
        // The corrected series has the beat back on the line of its neighbours.
        EXPECT_DOUBLE_EQ(s.correctedMs()[20], row.artefacts ? 800.0 : 1100.0);
        EXPECT_EQ(s.correctedMs().size(), intervals.size());
    }
}

} // namespace
} // namespace zorvan
