/*
 * Checks the steps that turn a series into something drawable: picking the visible index range,
 * thinning the samples to polyline pieces, and widening a line with its shifted copy into top and
 * bottom edges per column. Two axis mappings carry the data to pixels before the thinning, so its
 * expectations are worked out in pixels, where y grows downward. Each test builds its own series
 * and shares no state with the others.
 */
#include "chart/reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

using namespace zorvan;

namespace {

// A start pixel above the end pixel turns the axis over: mapping(0, 100, 300, 0) puts value 0 at
// pixel 300 and value 100 at pixel 0.
AxisMapping mapping(double minimum, double maximum, double pixelStart, double pixelEnd)
{
    return AxisMapping{minimum, maximum, pixelStart, pixelEnd};
}

struct ColumnExtent
{
    // Both limits start beyond any sample, the wrong way round, so the first sample sets both. The
    // top is the smallest y because pixels count downward.
    double top = 1e300;
    double bottom = -1e300;
};

} // namespace

TEST(VisibleRange, BinarySearchKeepsOnePointBeyondEachSide)
{
    Series s;
    for (int i = 0; i < 100; ++i)
        s.add(i, 0);
    // The end index is exclusive: points 10 to 20 plus their neighbours 9 and 21 give the pair 9,
    // 22.
    EXPECT_EQ(visibleRange(s, 10, 20), std::make_pair(9, 22));
    EXPECT_EQ(visibleRange(s, -50, 0.5), std::make_pair(0, 2));
    EXPECT_EQ(visibleRange(s, 200, 300), std::make_pair(99, 100));
    s.add(-1, 0); // no longer sorted: everything is visited
    EXPECT_EQ(visibleRange(s, 10, 20), std::make_pair(0, 101));
}

// Every column's highest and lowest sample must survive the reduction, and the reduction
// must never invent values: compared with a brute-force pass over random data.
TEST(Reduction, KeepsEveryColumnsExtremes)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(0, 100);
    Series s;
    const int n = 200000;
    // One sample in 997 may reach 100 while the others stay below 50, so about one column in three
    // has a lone peak that averaging would lose.
    for (int i = 0; i < n; ++i)
        s.add(i, value(random) * (i % 997 == 0 ? 1.0 : 0.5));
    const AxisMapping x = mapping(1000, 150000, 0, 500);
    const AxisMapping y = mapping(0, 100, 300, 0);
    const std::vector<PolylinePiece> pieces = reduceSeries(s, x, y, 1.0);
    ASSERT_EQ(pieces.size(), 1u);
    // About 298 samples fall on each of the 500 columns; four points for each, with 20 columns to
    // spare, is the ceiling.
    EXPECT_LT(pieces[0].points.size(), 4u * 520u);

    std::map<int, ColumnExtent> reduced, brute;
    for (const QPointF &p : pieces[0].points) {
        ColumnExtent &e = reduced[int(std::floor(p.x()))];
        e.top = std::min(e.top, p.y());
        e.bottom = std::max(e.bottom, p.y());
    }
    for (int i = 1000; i <= 150000; ++i) {
        ColumnExtent &e = brute[int(std::floor(x.toPixel(i)))];
        e.top = std::min(e.top, y.toPixel(s.y(i)));
        e.bottom = std::max(e.bottom, y.toPixel(s.y(i)));
    }
    // Block alignment may move a few samples into the neighbouring column.
    for (const auto &[column, e] : brute) {
        double top = 1e300, bottom = -1e300;
        for (int c = column - 1; c <= column + 1; ++c) {
            if (reduced.count(c)) {
                top = std::min(top, reduced[c].top);
                bottom = std::max(bottom, reduced[c].bottom);
            }
        }
        EXPECT_LE(top, e.top + 1e-9) << "column " << column;
        EXPECT_GE(bottom, e.bottom - 1e-9) << "column " << column;
    }
    for (const QPointF &p : pieces[0].points) {
        EXPECT_GE(p.y(), -1e-9);
        EXPECT_LE(p.y(), 300 + 1e-9);
    }
}

TEST(Reduction, SmallSeriesAreDrawnPointForPoint)
{
    Series s;
    for (int i = 0; i < 10; ++i)
        s.add(i, i * i);
    const auto pieces = reduceSeries(s, mapping(0, 9, 0, 900), mapping(0, 81, 81, 0), 1.0);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0].points.size(), 10u);
    EXPECT_EQ(pieces[0].points[3], QPointF(300, 81 - 9));
}

TEST(Reduction, OnePiecePerColourRunJoinedToTheRunBefore)
{
    Series s;
    s.setColor(Qt::gray);
    s.add(0, 0, Qt::blue);
    s.add(1, 1, Qt::blue);
    s.add(2, 2, Qt::red);
    s.add(3, 3);
    const auto pieces = reduceSeries(s, mapping(0, 3, 0, 300), mapping(0, 3, 300, 0), 1.0);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].color, QColor(Qt::blue));
    EXPECT_EQ(pieces[1].color, QColor(Qt::red));
    EXPECT_EQ(pieces[2].color, QColor(Qt::gray)); // no colour of its own: the series colour
    EXPECT_EQ(pieces[1].points.size(), 2u);        // from point 1 into point 2
    // Point 1 has the values 1, 1, which map to 100 across and 300 - 100 = 200 down.
    EXPECT_EQ(pieces[1].points.front(), QPointF(100, 200));
}

TEST(Reduction, BadValuesDoNotCrash)
{
    Series s;
    s.add(0, NAN);
    s.add(1, INFINITY);
    s.add(NAN, 3);
    s.add(3, -INFINITY);
    EXPECT_NO_THROW(reduceSeries(s, mapping(0, 3, 0, 300), mapping(0, 3, 300, 0), 1.0));
    Series empty;
    EXPECT_TRUE(reduceSeries(empty, mapping(0, 3, 0, 300), mapping(0, 3, 300, 0), 1.0).empty());
    Series one;
    one.add(1, 1);
    EXPECT_EQ(reduceSeries(one, mapping(1, 1, 0, 300), mapping(0, 3, 300, 0), 1.0).size(), 1u);
}

TEST(RibbonBand, CoversTheLineAndItsShiftedCopy)
{
    // A flat line from x 0 to 100 at y 50, moved 10 right and 10 up.
    const RibbonBand band = ribbonBand({QPointF(0, 50), QPointF(100, 50)}, {QPointF(10, 40), QPointF(110, 40)}, 1.0);
    ASSERT_FALSE(band.x.empty());
    // Positions are column centres: the shape covers x 0 to 110, so they run from 0.5 to 110.5.
    EXPECT_NEAR(band.x.front(), 0.5, 1e-9);
    EXPECT_NEAR(band.x.back(), 110.5, 1e-9);
    for (size_t i = 0; i < band.x.size(); ++i) {
        const double x = band.x[i];
        // Only between x 10 and 100 do both lines exist, so the exact heights 40 and 50 are
        // checked a pixel inside that stretch.
        if (x > 11 && x < 99) {
            EXPECT_DOUBLE_EQ(band.top[i], 40) << x;
            EXPECT_DOUBLE_EQ(band.bottom[i], 50) << x;
        }
    }
    // A line running far out of the visible columns is cut at their edges.
    const RibbonBand cut =
        ribbonBand({QPointF(-1e6, 0), QPointF(1e6, 100)}, {QPointF(-1e6, 0), QPointF(1e6, 100)}, 1.0, 0, 100);
    ASSERT_FALSE(cut.x.empty());
    EXPECT_LE(cut.x.size(), 102u);
    // The line has height 50 + x * 0.00005, so it enters at 50 and leaves x 100 at 50.005.
    EXPECT_NEAR(cut.top.front(), 50, 0.01);
    EXPECT_NEAR(cut.bottom.back(), 50.005, 0.01);
    EXPECT_TRUE(ribbonBand({}, {}, 1.0).x.empty());
    EXPECT_TRUE(ribbonBand({QPointF(0, 0)}, {}, 1.0).x.empty()); // mismatched lines
    EXPECT_TRUE(ribbonBand({QPointF(0, 0)}, {QPointF(1e300, 0)}, 1.0).x.empty());
}
