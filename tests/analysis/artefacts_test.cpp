// Finding and correcting artefacts: planted ectopic, missed and extra beats in
// a clean series, the threshold levels, and the spline that replaces them.
#include "analysis/artefacts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace zorvan {
namespace {

// A clean series around 800 ms: breathing every 5.3 beats (15 breaths a minute
// at 75 beats), a slow drift and a little noise.
std::vector<double> cleanSeries(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 2.0);
    std::vector<double> rr;
    for (std::size_t i = 0; i < n; ++i)
        rr.push_back(800.0 + 25.0 * std::sin(2.0 * M_PI * double(i) / 5.3) + 40.0 * std::sin(double(i) / 90.0)
                     + noise(random));
    return rr;
}

std::set<std::size_t> found(const ArtefactDetection &d)
{
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < d.kinds.size(); ++i)
        if (d.isArtefact(i))
            out.insert(i);
    return out;
}

TEST(AutomaticArtefacts, FindsEveryPlantedBeatAndNoCleanOne)
{
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<double> rr = cleanSeries(900, seed);
        // Ectopic: a premature beat and its compensatory pause, the pair as long as two beats.
        const double pair = rr[100] + rr[101];
        rr[100] = 0.65 * pair / 2.0;
        rr[101] = pair - rr[100];
        // Missed: two beats recorded as one interval.
        rr[300] += rr[301];
        rr.erase(rr.begin() + 301);
        // Extra: one beat split in two by a false detection.
        const double whole = rr[500];
        rr[500] = 0.35 * whole;
        rr.insert(rr.begin() + 501, whole - rr[500]);

        const ArtefactDetection d = detectAutomaticArtefacts(rr);
        EXPECT_EQ(found(d), (std::set<std::size_t>{100, 101, 300, 500, 501}));
        EXPECT_EQ(d.kinds[300], BeatKind::Missed);
        EXPECT_EQ(d.kinds[500], BeatKind::Extra);
        EXPECT_EQ(d.kinds[501], BeatKind::Extra);
        EXPECT_EQ(d.found, 5u);
        EXPECT_NEAR(d.foundPercent(), 100.0 * 5 / double(rr.size()), 1e-12);
    }
}

TEST(AutomaticArtefacts, CleanSeriesAndTinyOnesHaveNone)
{
    for (unsigned seed = 1; seed <= 5; ++seed)
        EXPECT_EQ(detectAutomaticArtefacts(cleanSeries(2000, seed)).found, 0u);
    EXPECT_EQ(detectAutomaticArtefacts({}).found, 0u);
    EXPECT_EQ(detectAutomaticArtefacts({800, 400}).kinds.size(), 2u);
    EXPECT_EQ(detectAutomaticArtefacts(std::vector<double>(200, 800.0)).found, 0u);
}

TEST(ThresholdArtefacts, EachLevelAgainstTheLocalMedian)
{
    // Beats of 800 ms with one that is 300 ms too long: the median of its 11
    // neighbours stays 800, so the levels below 300 ms find it.
    std::vector<double> rr(40, 800.0);
    rr[20] = 1100.0;
    const struct { ArtefactLevel level; double ms; bool finds; } rows[] = {
        {ArtefactLevel::VeryLow, 450, false}, {ArtefactLevel::Low, 350, false},
        {ArtefactLevel::Medium, 250, true},   {ArtefactLevel::Strong, 150, true},
        {ArtefactLevel::VeryStrong, 50, true},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(artefactLevelMs(row.level), row.ms);
        const ArtefactDetection d = detectArtefacts(rr, {ArtefactMethod::Threshold, row.level});
        EXPECT_EQ(found(d), row.finds ? std::set<std::size_t>{20} : std::set<std::size_t>{}) << row.ms;
    }
    EXPECT_EQ(detectArtefacts(rr, {ArtefactMethod::None, ArtefactLevel::VeryStrong}).found, 0u);
}

TEST(ArtefactCorrection, ReplacesFoundBeatsFromTheSplineOfTheKeptOnes)
{
    // Intervals on a straight line: the natural spline through the kept beats
    // is that line, so a replaced beat gets its value back exactly.
    std::vector<double> rr;
    for (int i = 0; i < 30; ++i)
        rr.push_back(700.0 + 5.0 * i);
    const std::vector<double> truth = rr;
    rr[10] = 1500.0;
    rr[0] = 200.0;  // before the first kept beat: the nearest kept value
    rr[29] = 300.0; // after the last
    // Beats evenly spaced in time, so that the values lie on a line in time too.
    std::vector<double> times;
    for (int i = 0; i < 30; ++i)
        times.push_back(0.8 * (i + 1));
    ArtefactDetection d;
    d.kinds.assign(rr.size(), BeatKind::Normal);
    d.kinds[0] = d.kinds[10] = d.kinds[29] = BeatKind::Long;
    d.found = 3;
    const std::vector<double> fixed = correctedIntervals(rr, times, d);
    ASSERT_EQ(fixed.size(), rr.size());
    EXPECT_NEAR(fixed[10], truth[10], 1e-9);
    EXPECT_NEAR(fixed[0], truth[1], 1e-9);
    EXPECT_NEAR(fixed[29], truth[28], 1e-9);
    for (std::size_t i : {1u, 9u, 11u, 28u})
        EXPECT_EQ(fixed[i], rr[i]);

    // Nothing kept: nothing to interpolate from, the series stays as it is.
    ArtefactDetection all;
    all.kinds.assign(3, BeatKind::Ectopic);
    all.found = 3;
    EXPECT_EQ(correctedIntervals({1, 2, 3}, {1, 2, 3}, all), (std::vector<double>{1, 2, 3}));
}

} // namespace
} // namespace zorvan
