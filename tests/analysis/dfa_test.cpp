// DFA α1: series with known exponents, a plain reference of the definition,
// the windows over a workout and the thresholds fitted from them.
#include "analysis/dfa.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <random>

namespace zorvan {
namespace {

// The definition written out plainly: cumulative sums, every box fitted by the
// normal equations of y = a + b·x with x = 1..n, residuals summed, and the
// slope of log F against log n from the normal equations again.
double referenceAlpha1(const std::vector<double> &rr)
{
    const double N = double(rr.size());
    double mean = 0;
    for (double v : rr)
        mean += v / N;
    std::vector<double> y;
    double s = 0;
    for (double v : rr) {
        s += v - mean;
        y.push_back(s);
    }
    std::vector<double> lx, ly;
    for (int n = 4; n <= 16; ++n) {
        double total = 0;
        int points = 0;
        for (std::size_t start = 0; start + n <= y.size(); start += n) {
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (int k = 1; k <= n; ++k) {
                const double yk = y[start + k - 1];
                sx += k;
                sy += yk;
                sxx += double(k) * k;
                sxy += k * yk;
            }
            const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            const double a = (sy - b * sx) / n;
            for (int k = 1; k <= n; ++k) {
                const double r = y[start + k - 1] - (a + b * k);
                total += r * r;
                ++points;
            }
        }
        lx.push_back(std::log(double(n)));
        ly.push_back(std::log(std::sqrt(total / points)));
    }
    const double m = double(lx.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < lx.size(); ++i) {
        sx += lx[i];
        sy += ly[i];
        sxx += lx[i] * lx[i];
        sxy += lx[i] * ly[i];
    }
    return (m * sxy - sx * sy) / (m * sxx - sx * sx);
}

std::vector<double> whiteNoise(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 30.0);
    std::vector<double> rr;
    for (std::size_t i = 0; i < n; ++i)
        rr.push_back(700.0 + noise(random));
    return rr;
}

std::vector<double> randomWalk(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0.0, 5.0);
    std::vector<double> rr;
    double v = 700.0;
    for (std::size_t i = 0; i < n; ++i) {
        v += step(random);
        rr.push_back(v);
    }
    return rr;
}

TEST(DfaAlpha1, SeriesWithKnownExponents)
{
    // A steady rise integrates to a parabola c·k² plus a line. In every box of n
    // the residual of the fitted line is the second discrete orthogonal
    // polynomial, whose mean square is (n² − 1)(n² − 4) / 180, so F(n) is
    // c·√((n² − 1)(n² − 4) / 180) wherever the box lies: α1 is the slope of its
    // logarithm, a little above 2.
    std::vector<double> line;
    for (int i = 0; i < 64; ++i)
        line.push_back(600.0 + 3.0 * i);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int n = 4; n <= 16; ++n) {
        const double x = std::log(double(n));
        const double y = 0.5 * std::log((n * n - 1.0) * (n * n - 4.0) / 180.0);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double parabolaSlope = (13 * sxy - sx * sy) / (13 * sxx - sx * sx);
    EXPECT_NEAR(parabolaSlope, 2.1, 0.01);
    EXPECT_NEAR(*dfaAlpha1(line), parabolaSlope, 1e-9);

    // Uncorrelated beats: 0.5 in theory, lifted a little by the small boxes.
    double white = 0;
    for (unsigned seed = 1; seed <= 10; ++seed)
        white += *dfaAlpha1(whiteNoise(20000, seed)) / 10.0;
    EXPECT_GT(white, 0.5);
    EXPECT_LT(white, 0.6);

    double walk = 0;
    for (unsigned seed = 1; seed <= 10; ++seed)
        walk += *dfaAlpha1(randomWalk(20000, seed)) / 10.0;
    EXPECT_NEAR(walk, 1.5, 0.05);
}

TEST(DfaAlpha1, ThirtyTwoBeatsAgreeWithThePlainDefinition)
{
    // 32 beats: one box of 16 and two of 16, eight of 4, and left-over beats
    // for the sizes that do not divide 32.
    const std::vector<double> rr = {812, 790, 805, 840, 861, 833, 798, 776, 781, 802, 829, 850, 844, 817, 795, 780,
                                    771, 788, 810, 836, 858, 866, 842, 815, 793, 779, 784, 806, 831, 849, 838, 820};
    ASSERT_EQ(rr.size(), 32u);
    EXPECT_NEAR(*dfaAlpha1(rr), referenceAlpha1(rr), 1e-9);
    // An alternating series: the boxes of odd sizes see the pattern shifted.
    std::vector<double> alternating;
    for (int i = 0; i < 32; ++i)
        alternating.push_back(i % 2 ? 900 : 800);
    EXPECT_NEAR(*dfaAlpha1(alternating), referenceAlpha1(alternating), 1e-9);
}

TEST(DfaAlpha1, NoFigureWithoutEnoughBeatsOrFluctuation)
{
    EXPECT_FALSE(dfaAlpha1(std::vector<double>(31, 800.0)).has_value());
    EXPECT_FALSE(dfaAlpha1(std::vector<double>(100, 800.0)).has_value()); // F(n) = 0
    EXPECT_FALSE(dfaAlpha1(nullptr, 0).has_value());
}

TEST(DfaAlpha1, SharedBeatRecordingAgreesWithThePlainDefinition)
{
    QFile file(QStringLiteral(ZORVAN_DEVICE_DATA "/rr-intervals.hrm"));
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "The shared recordings are not here (" ZORVAN_DEVICE_DATA "); skipped.";
    std::vector<double> rr;
    bool inData = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inData = line == "[HRData]";
        else if (inData && line.toInt() > 0)
            rr.push_back(line.toInt());
    }
    ASSERT_EQ(rr.size(), 199u);
    EXPECT_NEAR(*dfaAlpha1(rr), referenceAlpha1(rr), 0.01);
}

// Beats of `ms` each from time 0, for `seconds`.
struct Beats
{
    std::vector<double> rr, times;
};
Beats steadyBeats(double seconds, unsigned seed)
{
    Beats b;
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 20.0);
    double t = 0;
    while (true) {
        const double v = 500.0 + noise(random);
        if (t + v / 1000.0 > seconds)
            break;
        t += v / 1000.0;
        b.rr.push_back(v);
        b.times.push_back(t);
    }
    return b;
}

TEST(Alpha1Windows, EveryStepFromTheFirstWholeWindow)
{
    const Beats b = steadyBeats(300.0, 3);
    std::vector<bool> corrected(b.rr.size(), false);
    // Mark every beat of the first 10 s as corrected.
    for (std::size_t i = 0; i < b.rr.size() && b.times[i] <= 10.0; ++i)
        corrected[i] = true;
    const std::vector<Alpha1Window> w = alpha1Windows(b.rr, b.times, corrected);
    const double first = b.times.front() + 120.0;
    ASSERT_EQ(w.size(), std::size_t(std::floor((b.times.back() - first) / 5.0)) + 1);
    for (std::size_t k = 0; k < w.size(); ++k) {
        EXPECT_DOUBLE_EQ(w[k].time, first + 5.0 * double(k));
        // The window's own beats, counted plainly.
        std::vector<double> inside;
        int fixed = 0;
        double sum = 0;
        for (std::size_t i = 0; i < b.rr.size(); ++i)
            if (b.times[i] > w[k].time - 120.0 && b.times[i] <= w[k].time) {
                inside.push_back(b.rr[i]);
                sum += b.rr[i];
                fixed += corrected[i];
            }
        EXPECT_NEAR(w[k].alpha1, referenceAlpha1(inside), 1e-9);
        EXPECT_NEAR(w[k].meanHeartRate, 60000.0 * double(inside.size()) / sum, 1e-9);
        EXPECT_NEAR(w[k].artefactPercent, 100.0 * fixed / double(inside.size()), 1e-9);
    }
    EXPECT_GT(w.front().artefactPercent, 0.0);
    EXPECT_EQ(w.back().artefactPercent, 0.0);
    EXPECT_TRUE(alpha1Windows(b.rr, b.times, {}, 600.0, 5.0).empty()); // no whole window
}

std::vector<Alpha1Window> lineOfWindows(int count, double artefactPercent = 0.0)
{
    std::vector<Alpha1Window> w;
    for (int i = 0; i < count; ++i) {
        Alpha1Window x;
        x.meanHeartRate = 110.0 + 4.0 * i;
        x.alpha1 = 2.0 - 0.01 * x.meanHeartRate; // 0.75 at 125, 0.5 at 150 bpm
        x.artefactPercent = artefactPercent;
        w.push_back(x);
    }
    return w;
}

TEST(Alpha1Thresholds, CrossingsOfTheFittedLine)
{
    const Alpha1Thresholds t = alpha1Thresholds(lineOfWindows(12));
    EXPECT_EQ(t.problem, Alpha1Thresholds::Problem::None);
    EXPECT_EQ(t.windows, 12u);
    EXPECT_NEAR(t.r2, 1.0, 1e-12);
    EXPECT_NEAR(*t.aerobicHeartRate, 125.0, 1e-9);
    EXPECT_NEAR(*t.anaerobicHeartRate, 150.0, 1e-9);
}

TEST(Alpha1Thresholds, SaysWhyThereIsNoFigure)
{
    // Nine clean windows, and windows of 5 % artefacts or more do not count.
    std::vector<Alpha1Window> few = lineOfWindows(9);
    for (const Alpha1Window &w : lineOfWindows(5, 5.0))
        few.push_back(w);
    const Alpha1Thresholds tooFew = alpha1Thresholds(few);
    EXPECT_EQ(tooFew.problem, Alpha1Thresholds::Problem::TooFewWindows);
    EXPECT_EQ(tooFew.windows, 9u);
    EXPECT_FALSE(tooFew.aerobicHeartRate.has_value());

    std::vector<Alpha1Window> scattered = lineOfWindows(20);
    for (std::size_t i = 0; i < scattered.size(); ++i)
        scattered[i].alpha1 += (i % 2 ? 0.6 : -0.6);
    const Alpha1Thresholds weak = alpha1Thresholds(scattered);
    EXPECT_EQ(weak.problem, Alpha1Thresholds::Problem::WeakFit);
    EXPECT_LT(weak.r2, 0.5);
    EXPECT_FALSE(weak.anaerobicHeartRate.has_value());

    std::vector<Alpha1Window> rising = lineOfWindows(12);
    for (Alpha1Window &w : rising)
        w.alpha1 = 0.01 * w.meanHeartRate - 0.5;
    EXPECT_EQ(alpha1Thresholds(rising).problem, Alpha1Thresholds::Problem::NotFalling);
}

} // namespace
} // namespace zorvan
