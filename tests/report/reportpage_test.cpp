// The page layer: band placement, label placement, memo wrapping and clipping, the date-time
// field and the chart holder, checked on rendered images.

#include "reportfixture.h"

#include "report/reportoutput.h"
#include "report/reportpage.h"

#include <QFontMetricsF>
#include <QLocale>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace zorvan;
using namespace zorvan::test;

namespace {

// Builds small pages, labels, memos and charts in millimetres and checks them in two ways. Layout
// tests ask an element for its printed lines or table layout under a PaintContext, which needs a
// device for its resolution but no painting. Image tests render the whole page and look for ink in
// rectangles that pixelRect converts from millimetres inside the margins to pixels. The table
// tests build on one another's rules: a table first shrinks its font, then sets rows side by side,
// and at last carries on over further pages.
constexpr int Dpi = 100;
// An afternoon hour with a one-digit minute and second, so that a 12-hour clock and leading zeros
// show in the text: "2:05:09 PM" against "14:05:09".
const QDateTime PrintedAt(QDate(2026, 12, 22), QTime(14, 5, 9));

PaintContext imageContext(const QImage &device)
{
    PaintContext context;
    // The context keeps a pointer to the image, so the image must outlive it; a temporary passed
    // here would leave the pointer dangling.
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
    context.printedAt = PrintedAt;
    return context;
}

QImage metricsDevice()
{
    // One pixel is enough, as nothing is painted on this image and its resolution is what the
    // measuring needs. 100 / 0.0254 + 0.5 is about 3937.5, cut to 3937 dots per metre, which is
    // 100 dpi.
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(Dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(Dpi / 0.0254 + 0.5));
    return image;
}

struct BandCase
{
    const char *name;
    QPageLayout::Orientation orientation;
    // The height of the page less a margin of 12.7 mm at the top and at the foot: 297 - 25.4 =
    // 271.6 mm upright and 210 - 25.4 = 184.6 mm on its side.
    double printableHeight;
};

class BandPlacement : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(BandPlacement, TitleAndDetailFromTheTopFooterAtTheFoot)
{
    const BandCase c = GetParam();
    ReportPage page(QStringLiteral("page"), c.orientation, 12.7);
    page.addBand(QStringLiteral("title"), BandKind::Title, 30);
    // Added between the two others on purpose: the detail band must still start at 30, right under
    // the title, and not at 38.5, so a footer takes no room from the bands that follow on from the
    // top.
    page.addBand(QStringLiteral("footer"), BandKind::PageFooter, 8.5);
    page.addBand(QStringLiteral("detail"), BandKind::Detail, 100);

    EXPECT_NEAR(page.printableSize().height(), c.printableHeight, 0.01);
    // The rectangles come in the order in which the bands were added, not from top to bottom, so
    // index 1 is the footer. On the upright page its top is 271.6 - 8.5 = 263.1 mm.
    const std::vector<QRectF> rects = page.bandRects();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_DOUBLE_EQ(rects[0].top(), 0);
    EXPECT_NEAR(rects[1].top(), c.printableHeight - 8.5, 0.01);
    EXPECT_DOUBLE_EQ(rects[2].top(), 30);
    for (const QRectF &rect : rects)
        EXPECT_NEAR(rect.width(), page.printableSize().width(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pages, BandPlacement,
                         ::testing::Values(BandCase{"Portrait", QPageLayout::Portrait, 297 - 25.4},
                                           BandCase{"Landscape", QPageLayout::Landscape, 210 - 25.4}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReportLabel, CentredAndRightPlacedOnTheBandWidth)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("title"), BandKind::Title, 40);
    ReportLabel &centred = band.add<ReportLabel>(QStringLiteral("centred"));
    centred.setText(QStringLiteral("HRM Data"));
    centred.setFont(QFont(QStringLiteral("Arial"), 18));
    centred.setColor(Qt::blue);
    centred.setPlacement(HorizontalPlacement::Center);
    // The 99 must have no effect: a centred label takes its place from the band's width, and only
    // the distance from the top counts. The 0 given to the right-placed label below is ignored in
    // the same way.
    centred.setPosition(99, 2);
    ReportLabel &right = band.add<ReportLabel>(QStringLiteral("right"));
    right.setText(QStringLiteral("right edge"));
    right.setFont(QFont(QStringLiteral("Arial"), 10));
    right.setPlacement(HorizontalPlacement::Right);
    right.setPosition(0, 20);

    const QImage image = renderReportPage(page, Dpi, PrintedAt);
    const double width = page.printableSize().width();

    // The top 15 mm hold just the centred label, since the other one starts at 20 mm. The two can
    // thus be measured apart in one image.
    const QRect upper = pixelRect(page, QRectF(0, 0, width, 15), Dpi);
    // Start values beyond both ends, so that the first inked pixel replaces them; rightmost stays
    // -1 when there is no ink, which the assertion after the loop relies on.
    int leftmost = image.width(), rightmost = -1;
    for (int y = upper.top(); y <= upper.bottom(); ++y) {
        for (int x = upper.left(); x <= upper.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    ASSERT_GE(rightmost, 0) << "the centred label painted nothing";
    // The left and right margins are equal, so the middle of the band is also the middle of the
    // image. Four pixels at 100 dpi are about 1 mm of leeway.
    EXPECT_NEAR((leftmost + rightmost) / 2.0, image.width() / 2.0, 4);
    EXPECT_GT(countPixels(image, upper, Qt::blue, 120), 0);

    const QRect lower = pixelRect(page, QRectF(0, 18, width, 10), Dpi);
    int lowerRight = -1;
    for (int y = lower.top(); y <= lower.bottom(); ++y) {
        for (int x = lower.left(); x <= lower.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                lowerRight = std::max(lowerRight, x);
        }
    }
    // The band's right edge in image pixels, counted from the paper's edge and so with the left
    // margin added: for a width of 184.6 mm, 197.3 * 100 / 25.4 gives 776. The ink must end there
    // or at most 3 pixels before it.
    const int marginRight = int((12.7 + width) * Dpi / 25.4);
    EXPECT_LE(lowerRight, marginRight);
    EXPECT_GT(lowerRight, marginRight - 4);
}

TEST(ReportLabel, FixedWidthClipsItsText)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("title"), BandKind::Title, 40);
    ReportLabel &label = band.add<ReportLabel>(QStringLiteral("label"));
    // Far wider than 30 mm at this font size, so without clipping the text would run across the
    // area checked for no ink.
    label.setText(QString(200, QLatin1Char('W')));
    label.setFont(QFont(QStringLiteral("Arial"), 10));
    label.setPosition(10, 5);
    label.setFixedWidth(30);

    const QImage image = renderReportPage(page, Dpi, PrintedAt);
    EXPECT_GT(countInk(image, pixelRect(page, QRectF(10, 5, 30, 6), Dpi)), 0);
    // The label ends at 10 + 30 = 40 mm; the check starts 1 mm further right to leave room for
    // rounding to pixels.
    EXPECT_EQ(countInk(image, pixelRect(page, QRectF(41, 0, 140, 20), Dpi)), 0);
}

TEST(ReportLabel, LongTextEndsAtTheBandsRightEdge)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("title"), BandKind::Title, 40);
    ReportLabel &label = band.add<ReportLabel>(QStringLiteral("note"));
    label.setText(QStringLiteral("Note: ") + QString(60, QLatin1Char('x')));
    label.setFont(QFont(QStringLiteral("Arial"), 9));
    // Leaves about 41 mm up to the band's right edge, much less than the text needs, although no
    // fixed width is set.
    label.setPosition(143.9, 27.3);

    const QImage image = renderReportPage(page, Dpi, PrintedAt);
    const double width = page.printableSize().width();
    EXPECT_GT(countInk(image, pixelRect(page, QRectF(143.9, 26, width - 143.9, 6), Dpi)), 0);
    EXPECT_EQ(countInk(image, pixelRect(page, QRectF(width + 0.3, 0, 30, 40), Dpi)), 0)
        << "nothing in the right margin";
}

TEST(ReportMemo, WrapsLongLinesAndPrintsOnlyWholeLinesThatFit)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    ReportMemo memo(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    memo.setSize(QSizeF(63.2, 30.7));

    const QString longLine = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    memo.setLines({longLine});
    const QStringList wrapped = memo.printedLines(context);
    ASSERT_GE(wrapped.size(), 2);
    // The lines are joined with nothing between them, so the words come out apart only if a line
    // keeps the blank at which it was broken. A label drops that blank, as its own wrapping test
    // shows.
    EXPECT_EQ(wrapped.join(QString()).simplified(), longLine);

    const QString unbroken(120, QLatin1Char('8'));
    memo.setLines({unbroken});
    EXPECT_GE(memo.printedLines(context).size(), 2) << "a word wider than the box is broken";

    QStringList many;
    for (int i = 1; i <= 20; ++i)
        many.append(QStringLiteral("Line %1").arg(i));
    memo.setLines(many);
    const QStringList printed = memo.printedLines(context);
    // Arial 10 pt has a line spacing of about 4 mm: 7 lines fit into 30.7 mm.
    EXPECT_GE(printed.size(), 6);
    EXPECT_LE(printed.size(), 8);
    // What does not fit is dropped from the end: the printed lines are the first ones, unchanged
    // and in order.
    EXPECT_EQ(printed, many.mid(0, printed.size()));
}

TEST(ReportMemo, NothingIsPaintedBelowTheBox)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("detail"), BandKind::Detail, 100);
    ReportMemo &memo = band.add<ReportMemo>(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    memo.setPosition(6.3, 10);
    memo.setSize(QSizeF(63.2, 30.7));
    QStringList many;
    // Forty lines of about 4 mm need some 160 mm, while the box is 30.7 mm high and reaches from
    // 10 to 40.7 mm in the band.
    for (int i = 1; i <= 40; ++i)
        many.append(QStringLiteral("0:%1:00  0:05:00  140  120  135  150").arg(i, 2, 10, QLatin1Char('0')));
    memo.setLines(many);

    const QImage image = renderReportPage(page, Dpi, PrintedAt);
    // The last 4.7 mm of the box must hold ink, or an empty memo would pass the two checks for no
    // ink that follow.
    EXPECT_GT(countInk(image, pixelRect(page, QRectF(6.3, 36, 63.2, 4.7), Dpi)), 0) << "the last lines print";
    EXPECT_EQ(countInk(image, pixelRect(page, QRectF(0, 41, 180, 50), Dpi)), 0);
    EXPECT_EQ(countInk(image, pixelRect(page, QRectF(70, 0, 110, 50), Dpi)), 0) << "no ink right of the box";
}

// Left edge (pixels) of the last run of ink in the rows [top, bottom] of the image, or -1.
int lastInkRunStart(const QImage &image, int top, int bottom)
{
    // Goes through the columns from left to right and notes a start at each change from blank to
    // ink, so the last change wins. A letter without a blank column inside, such as X, makes a
    // single run, and the result is its left edge.
    int start = -1;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y)
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
        if (ink && !inRun)
            start = x;
        inRun = ink;
    }
    return start;
}

TEST(ReportMemo, TabsAdvanceToTheSameColumn)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("detail"), BandKind::Detail, 100);
    ReportMemo &memo = band.add<ReportMemo>(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    memo.setPosition(10, 10);
    memo.setSize(QSizeF(100, 30));
    // An X ends each line so that lastInkRunStart finds the column reached after the tabs,
    // whatever stands before them.
    memo.setLines({QStringLiteral("1\tX"), QStringLiteral("1234\tX"), QStringLiteral("1\t\tX")});

    const QImage image = renderReportPage(page, 200, PrintedAt);
    const PaintContext context = imageContext(image);
    const double lineHeight = QFontMetricsF(memo.font(), &image).lineSpacing();
    const int top = pixelRect(page, QRectF(10, 10, 1, 1), 200).top();
    // Two pixels are taken off the top and the foot of the row, so that ink of the neighbouring
    // lines is not counted with it.
    auto columnOfX = [&](int row) {
        return lastInkRunStart(image, int(top + row * lineHeight + 2), int(top + (row + 1) * lineHeight - 2));
    };
    const int first = columnOfX(0);
    ASSERT_GT(first, 0);
    EXPECT_NEAR(columnOfX(1), first, 1) << "text after a tab starts at the tab stop";
    // Twenty pixels at 200 dpi are about 2.5 mm, more than rounding could cause, so the second tab
    // must really have moved the text.
    EXPECT_GT(columnOfX(2), first + 20) << "a second tab moves on to the next stop";
    EXPECT_EQ(memo.printedLines(context).size(), 3);
}

TEST(ReportMemo, TableShrinksUntilEveryRowFitsAndKeepsColumnsApart)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    ReportMemo memo(QStringLiteral("memo"));
    const QFont designed(QStringLiteral("Arial"), 10);
    memo.setFont(designed);
    memo.setSize(QSizeF(120, 42));
    memo.setColumnHeadings({"Total", "Split", "km", "km tot.", "km/t (split)", "km/t (tot.)"});
    const QFontMetricsF metrics(designed, &device);
    // At about 4 mm a line, 3 rows and the heading need 16 mm and fit into 42 mm as they are.
    // Twelve rows need 52 mm, and 18 rows 76 mm, so these have to shrink; 18 rows leave at most 42
    // / 19 = 2.2 mm a row.
    for (int rows : {3, 12, 18}) {
        SCOPED_TRACE(rows);
        QStringList lines;
        for (int i = 1; i <= rows; ++i)
            lines.append(QStringLiteral("0:%1:00\t00:03:00\t01.7\t%2.4\t34.0\t25.2").arg(i, 2, 10, QLatin1Char('0')).arg(i));
        memo.setLines(lines);
        EXPECT_EQ(memo.printedLines(context), lines) << "every row is printed";
        const ReportMemo::TableLayout table = memo.tableLayout(context);
        EXPECT_LE(table.font.pointSizeF(), designed.pointSizeF());
        EXPECT_GE(table.font.pointSizeF(), ReportMemo::MinimumTablePoints);
        // The one added to the rows is the heading line, which shares the box's height with them.
        EXPECT_LE(table.rowHeight * (rows + 1), memo.size().height());
        if (rows == 3) {
            EXPECT_EQ(table.font.pointSizeF(), designed.pointSizeF()) << "a short table keeps its font";
        }
        // Each column starts right of the widest entry of the column before.
        const QFontMetricsF shrunk(table.font, &device);
        // Headings are measured in bold and cells in the plain font, because a bold heading can be
        // the widest entry of its column.
        QFont bold = table.font;
        bold.setBold(true);
        const QFontMetricsF heading(bold, &device);
        ASSERT_EQ(table.columnLefts.size(), 6u);
        // Stops one short of the last column, which has no next column to be compared with.
        for (size_t column = 0; column + 1 < 6; ++column) {
            double widest = heading.horizontalAdvance(memo.columnHeadings()[int(column)]);
            for (const QString &line : lines)
                widest = std::max(widest, shrunk.horizontalAdvance(line.split(u'\t')[int(column)]));
            // Column positions are in millimetres but font widths in device units, so the width is
            // divided by the units per millimetre first. The comparison is strict: neighbouring
            // columns may not even touch.
            EXPECT_GT(table.columnLefts[column + 1] - table.columnLefts[column], widest / context.mapping.unitsPerMmX)
                << column;
        }
        EXPECT_LE(table.columnLefts.back(), memo.size().width());
    }
    // More rows than the smallest font holds: the first ones print, whole.
    QStringList many(200, QStringLiteral("0:10:00\t00:10:00\t1\t2\t3\t4"));
    memo.setLines(many);
    const QStringList printed = memo.printedLines(context);
    // The same box held 18 rows in the loop above, so a table that overflows must still print at
    // least that many.
    EXPECT_GE(printed.size(), 18);
    EXPECT_LT(printed.size(), 200);
    EXPECT_EQ(printed, many.mid(0, printed.size()));
}

TEST(ReportMemo, RowsThatDoNotFitAtTheSmallestSizeRunOnInATableBeside)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    ReportMemo memo(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    // One table of 40 rows and a heading would leave 52 / 41, about 1.3 mm a row. Two tables of 20
    // rows side by side leave about 2.5 mm.
    memo.setSize(QSizeF(86, 52));
    memo.setColumnHeadings({"Total", "Split", "actual", "min.", "ave.", "max."});
    QStringList laps;
    for (int i = 1; i <= 40; ++i)
        laps.append(QStringLiteral("0:%1:00\t00:03:00\t168\t141\t158\t169").arg(i * 3 % 60, 2, 10, QLatin1Char('0')));
    memo.setLines(laps);
    EXPECT_EQ(memo.printedLines(context), laps);
    const ReportMemo::TableLayout table = memo.tableLayout(context);
    EXPECT_GE(table.sets, 2);
    EXPECT_GE(table.rowsPerSet * table.sets, 40);
    // Tables side by side have one gap fewer than there are tables: two of them take 2 * setWidth
    // + setGap.
    EXPECT_LE(table.sets * table.setWidth + (table.sets - 1) * table.setGap, memo.size().width());
    // Each table beside another repeats the heading, so one heading line is added to the rows of a
    // set and not to the rows of the whole memo.
    EXPECT_LE(table.rowHeight * (table.rowsPerSet + 1), memo.size().height());
    // Rows go beside one another after shrinking has reached its end, so the font must stand at
    // the minimum here.
    EXPECT_EQ(table.font.pointSizeF(), ReportMemo::MinimumTablePoints);
}

// The cells of a row: split at tabs, at most MaxTableCells of them and MaxCellCharacters
// characters each, an ellipsis where a row or a cell is cut.
TEST(ReportMemo, TableCellsAreCutWithAMark)
{
    const QString mark(QChar(0x2026));
    QStringList fields;
    for (int i = 0; i < 30; ++i)
        fields << QString::number(i);
    // The pairs sit on both sides of each limit. 24 fields pass whole, while 25 give the first 23
    // and the mark, so the mark takes the place of a cell. 64 characters pass whole, while 65 give
    // 63 and the mark. An empty line is one empty cell, and a tab at the end adds an empty one.
    const struct
    {
        QString line;
        QStringList cells;
    } rows[] = {
        {"", {""}},
        {"0:10:00\t168", {"0:10:00", "168"}},
        {"a\t", {"a", ""}},
        {fields.mid(0, 24).join('\t'), fields.mid(0, 24)},
        {fields.mid(0, 25).join('\t'), fields.mid(0, 23) << mark},
        {QString(64, 'x'), {QString(64, 'x')}},
        {QString(65, 'x') + "\t1", {QString(63, 'x') + mark, "1"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ReportMemo::tableCells(row.line), row.cells) << row.line.left(40).toStdString();
}

// A lap line of many thousands of fields makes a table of at most MaxTableCells columns.
TEST(ReportMemo, ARowOfManyFieldsShowsABoundedNumberOfColumns)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    ReportMemo memo(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    memo.setSize(QSizeF(86, 52));
    memo.setColumnHeadings({"Total", "Split", "actual", "min.", "ave.", "max."});
    QStringList fields{QStringLiteral("0:10:00")};
    for (int i = 0; i < 100000; ++i)
        fields << QString::number(100 + i % 90);
    // The long row has 100001 fields and the second one six. The bound must hold for the table as
    // a whole, and the ordinary row must still be shown beside the cut one.
    memo.setLines({fields.join('\t'), QStringLiteral("0:20:00\t00:10:00\t168\t141\t158\t169")});
    const ReportMemo::TableLayout table = memo.tableLayout(context);
    EXPECT_EQ(table.columnLefts.size(), size_t(ReportMemo::MaxTableCells));
    EXPECT_EQ(table.rowsShown, 2);
}

// The measurements a table keeps belong to its lines, font and device: a table laid out again
// after any of them changed is laid out as a new one would be.
TEST(ReportMemo, ALayoutAfterAChangeIsThatOfANewTable)
{
    QImage coarse = metricsDevice();
    // 11811 dots per metre are 300 dpi, three times the resolution of the coarse device, so widths
    // measured on one are wrong for the other.
    QImage fine(1, 1, QImage::Format_RGB32);
    fine.setDotsPerMeterX(11811);
    fine.setDotsPerMeterY(11811);
    // The number of digits sets the width of the third column, so new lines can change the column
    // positions as well as the row count.
    const auto laps = [](int count, int digits) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("0:%1:00\t00:03:00\t%2\t141\t158\t169")
                         .arg(i % 60, 2, 10, QLatin1Char('0'))
                         .arg(QString(digits, QLatin1Char('9')));
        return lines;
    };
    const auto layoutOf = [](const ReportMemo &memo, const QImage &device) {
        return memo.tableLayout(imageContext(device));
    };
    // Makes a memo that has not been laid out yet and so keeps no measurements. It is the
    // yardstick for the memo that is changed step by step.
    const auto fresh = [&](const QStringList &lines, const QFont &font) {
        auto memo = std::make_unique<ReportMemo>(QStringLiteral("fresh"));
        memo->setSize(QSizeF(86, 52));
        memo->setColumnHeadings({"Total", "Split", "actual", "min.", "ave.", "max."});
        memo->setFont(font);
        memo->setLines(lines);
        return memo;
    };
    // Compares exactly, without a tolerance: the same lines, font and device go through the same
    // calculation, so a difference points to measurements kept from before the change.
    const auto same = [](const ReportMemo::TableLayout &a, const ReportMemo::TableLayout &b) {
        return a.font == b.font && a.columnLefts == b.columnLefts && a.sets == b.sets &&
               a.rowsPerSet == b.rowsPerSet && a.rowsShown == b.rowsShown && a.headingRows == b.headingRows;
    };
    const QFont arial(QStringLiteral("Arial"), 10);
    auto memo = fresh(laps(12, 3), arial);
    // The result is dropped; the call is there so that the memo has measured for the coarse device
    // before it is asked about the fine one. Without it the next line would compare two new
    // tables.
    layoutOf(*memo, coarse);
    EXPECT_TRUE(same(layoutOf(*memo, fine), layoutOf(*fresh(laps(12, 3), arial), fine)));
    memo->setLines(laps(60, 12));
    EXPECT_TRUE(same(layoutOf(*memo, fine), layoutOf(*fresh(laps(60, 12), arial), fine)));
    const QFont larger(QStringLiteral("Arial"), 12);
    memo->setFont(larger);
    EXPECT_TRUE(same(layoutOf(*memo, fine), layoutOf(*fresh(laps(60, 12), larger), fine)));
    // Changes where the table starts while its lines stay the same, so the layout has to follow
    // the first line too and not just the text.
    memo->setFirstLine(30);
    auto rest = fresh(laps(60, 12), larger);
    rest->setFirstLine(30);
    EXPECT_TRUE(same(layoutOf(*memo, fine), layoutOf(*rest, fine)));
}

// Thousands of laps run on over further pages, each table taking up where the one before
// stopped, until every row is printed once.
TEST(ReportPage, ThousandsOfLapsAreEachPrintedOnceOverTheFurtherPages)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    const auto pageWithTable = [](double height) {
        ReportPage page(QStringLiteral("P"), QPageLayout::Portrait, 12.7);
        ReportMemo &memo =
            page.addBand(QStringLiteral("B"), BandKind::Detail, 250).add<ReportMemo>(QStringLiteral("M"));
        memo.setFont(QFont(QStringLiteral("Arial"), 10));
        memo.setSize(QSizeF(86, height));
        return page;
    };
    ReportPage page = pageWithTable(40);
    QStringList lines;
    // Row 125 reads "2:05:00", hours and minutes counting on without repeating, so all the rows
    // differ and a row lost or printed twice would show in the comparison below.
    for (int i = 0; i < 5000; ++i)
        lines << QStringLiteral("%1:%2:00\t00:01:00\t%3\t141\t158\t169")
                     .arg(i / 60)
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(100 + i % 90);
    auto *memo = page.find<ReportMemo>(QStringLiteral("M"));
    memo->setLines(lines);
    memo->setColumnHeadings({"Total", "Split", "actual", "min.", "ave.", "max."});
    // The function makes a page with an empty table of 240 mm, and continuationPages has to fill
    // in the lines and the first line. It captures pageWithTable by reference, so that lambda must
    // live as long as the pages are being made.
    page.setContinuation([&] { return pageWithTable(240); });
    int next = memo->tableLayout(context).rowsShown;
    const std::deque<ReportPage> further = page.continuationPages(context);
    ASSERT_GT(further.size(), 1u);
    for (const ReportPage &sheet : further) {
        const auto *table = sheet.find<ReportMemo>(QStringLiteral("M"));
        // Each page must start at the row after the last one shown before it. Together with the
        // final count of 5000 this leaves no room for a gap or an overlap.
        EXPECT_EQ(table->firstLine(), next);
        next += table->tableLayout(context).rowsShown;
        EXPECT_EQ(table->printedLines(context), lines.mid(table->firstLine(), next - table->firstLine()));
    }
    EXPECT_EQ(next, lines.size());
}

TEST(ReportMemo, HeadingsBreakAtTheirBlanksWhenThatMakesRoomForATableBeside)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    ReportMemo memo(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    // With the headings on two lines, 30 rows in two tables take 15 + 2 = 17 lines of at most 42.4
    // / 17, about 2.5 mm. A single table would need 31 lines of under 1.4 mm.
    memo.setSize(QSizeF(88, 42.4));
    memo.setColumnHeadings({"Total", "Split", "km", "km tot.", "km/t (split)", "km/t (tot.)"});
    QStringList laps;
    for (int i = 1; i <= 30; ++i)
        laps.append(QStringLiteral("0:%1:00\t00:01:00\t00.7\t%2.4\t102.0\t102.0").arg(i, 2, 10, QLatin1Char('0')).arg(i));
    memo.setLines(laps);
    EXPECT_EQ(memo.printedLines(context), laps);
    const ReportMemo::TableLayout table = memo.tableLayout(context);
    EXPECT_EQ(table.sets, 2);
    EXPECT_EQ(table.headingRows, 2);
    ASSERT_EQ(table.headingLines.size(), 6u);
    // Broken at the blank: "km/t (split)" becomes two lines, so the column need be only as wide as
    // the longer part.
    EXPECT_EQ(table.headingLines[4], QStringList({"km/t", "(split)"}));
    EXPECT_LE(table.rowHeight * (table.rowsPerSet + table.headingRows), memo.size().height());
}

TEST(ReportMemo, TableCellsStandUnderTheirHeadings)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("detail"), BandKind::Detail, 100);
    ReportMemo &memo = band.add<ReportMemo>(QStringLiteral("memo"));
    memo.setFont(QFont(QStringLiteral("Arial"), 10));
    memo.setPosition(10, 10);
    // Three lines of about 4 mm fit into 30 mm, so the font does not shrink and the line spacing
    // of the memo's own font gives the right rows in the image.
    memo.setSize(QSizeF(120, 30));
    memo.setColumnHeadings({"A", "X"});
    memo.setLines({QStringLiteral("1\tX"), QStringLiteral("123456789\tX")});

    const QImage image = renderReportPage(page, 200, PrintedAt);
    const double lineHeight = QFontMetricsF(memo.font(), &image).lineSpacing();
    const int top = pixelRect(page, QRectF(10, 10, 1, 1), 200).top();
    // Row 0 is the heading and the two lines follow as rows 1 and 2. All three end in the letter
    // X, so their left edges can be compared directly.
    auto secondColumn = [&](int row) {
        return lastInkRunStart(image, int(top + row * lineHeight + 2), int(top + (row + 1) * lineHeight - 2));
    };
    const int heading = secondColumn(0);
    ASSERT_GT(heading, 0);
    EXPECT_NEAR(secondColumn(1), heading, 2);
    EXPECT_NEAR(secondColumn(2), heading, 2) << "a wide first cell pushes the whole column, not its row";
}

TEST(ReportLabel, WrappingLabelBreaksAtWordsWithinTheBand)
{
    const QImage device = metricsDevice();
    const PaintContext context = imageContext(device);
    const QRectF band(0, 0, 184.7, 46.8);
    ReportLabel label(QStringLiteral("reportNoteLabel"));
    label.setFont(QFont(QStringLiteral("Arial"), 9));
    // From 143.9 mm to the band's right edge at 184.7 mm leaves 40.8 mm, which is the width each
    // wrapped line is checked against below.
    label.setPosition(143.9, 27.3);
    const QString note = QStringLiteral("Note: Hill intervals, 5 x 3 min climbing with easy spinning between them");
    label.setText(note);
    EXPECT_EQ(label.printedLines(band, context), QStringList{note}) << "an ordinary label is one line";
    label.setWraps(true);
    const QStringList lines = label.printedLines(band, context);
    ASSERT_GE(lines.size(), 2);
    // One blank between the lines gives the note back, so breaks fall between words and the blank
    // at a break is not printed.
    EXPECT_EQ(lines.join(u' '), note);
    for (const QString &line : lines)
        EXPECT_LE(QFontMetricsF(label.font(), &device).horizontalAdvance(line) / context.mapping.unitsPerMmX,
                  band.right() - label.left() + 0.1)
            << line.toStdString();

    // Bounded to one line's height, what does not fit ends in an ellipsis on that line.
    label.setWraps(true, 5);
    const QStringList bounded = label.printedLines(band, context);
    ASSERT_EQ(bounded.size(), 1);
    EXPECT_TRUE(bounded.front().endsWith(QChar(0x2026))) << bounded.front().toStdString();
    // Without its last character, the ellipsis, the line must be the beginning of the note, so
    // nothing is left out before the cut.
    EXPECT_TRUE(note.startsWith(bounded.front().chopped(1)));
}

struct DateTimeCase
{
    const char *name;
    QLocale locale;
    const char *expected;
};

class DateTimeField : public ::testing::TestWithParam<DateTimeCase>
{
protected:
    // The default locale belongs to the whole process. Setting it back to C keeps a case from
    // changing the number and date formats of the tests that run after it.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(DateTimeField, ShortDateBlankLongTimeOfTheLocale)
{
    QLocale::setDefault(GetParam().locale);
    EXPECT_EQ(ReportDateTime::format(PrintedAt), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateTimeField,
    ::testing::Values(DateTimeCase{"German", QLocale(QLocale::German, QLocale::Germany), "22.12.26 14:05:09"},
                      DateTimeCase{"Danish", QLocale(QLocale::Danish, QLocale::Denmark), "22.12.2026 14.05.09"},
                      DateTimeCase{"American", QLocale(QLocale::English, QLocale::UnitedStates),
                                   "12/22/26 2:05:09 PM"},
                      // The long time pattern's zone field, plain or in parentheses, is left out.
                      DateTimeCase{"C", QLocale::c(), "22 Dec 2026 14:05:09"},
                      DateTimeCase{"Catalan", QLocale(QLocale::Catalan, QLocale::Spain), "22/12/26 14:05:09"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReportChart, PaintsItsChartInsideItsBoxOnly)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("detail"), BandKind::Detail, 200);
    ReportChart &holder = band.add<ReportChart>(QStringLiteral("chart"));
    holder.setPosition(20, 30);
    holder.setSize(QSizeF(100, 60));
    Chart chart;
    chart.legend().visible = false;
    Series curve;
    curve.setColor(QColor(255, 0, 0));
    curve.setLineWidth(3);
    // A zigzag between 9 at even and 1 at odd positions, which spreads the red line over much of
    // the plot so that there is plenty to count.
    for (int i = 0; i <= 10; ++i)
        curve.add(i, i % 2 ? 1 : 9);
    chart.addSeries(curve);
    holder.setChart(chart);

    const QImage image = renderReportPage(page, Dpi, PrintedAt);
    EXPECT_GT(countPixels(image, pixelRect(page, QRectF(20, 30, 100, 60), Dpi), Qt::red), 50);
    // The box reaches from 30 to 90 mm. The two strips stop half a millimetre above and start half
    // a millimetre below it, to allow for rounding to pixels.
    EXPECT_EQ(countInk(image, pixelRect(page, QRectF(0, 0, 180, 29.5), Dpi)), 0);
    EXPECT_EQ(countInk(image, pixelRect(page, QRectF(0, 90.5, 180, 100), Dpi)), 0);
}

// A further page whose table cannot hold a single row would repeat for ever: there is none.
TEST(ReportPage, NoFurtherPageWhenItWouldTakeNoRow)
{
    const auto pageWithTable = [](double height) {
        ReportPage page(QStringLiteral("P"), QPageLayout::Portrait, 10);
        ReportMemo &memo =
            page.addBand(QStringLiteral("B"), BandKind::Detail, 50).add<ReportMemo>(QStringLiteral("M"));
        memo.setSize(QSizeF(80, height));
        memo.setColumnHeadings({QStringLiteral("A"), QStringLiteral("B")});
        return page;
    };
    ReportPage page = pageWithTable(20);
    QStringList lines;
    for (int row = 0; row < 400; ++row)
        lines.append(QStringLiteral("%1\tx").arg(row));
    page.find<ReportMemo>(QStringLiteral("M"))->setLines(lines);
    const QImage device = metricsDevice();
    // Rows are left over here as well, but without a function that makes further pages there is
    // nowhere to put them, and the result is empty.
    EXPECT_TRUE(page.continuationPages(imageContext(device)).empty()) << "no continuation set";
    // One millimetre cannot hold the heading and a row. A page that takes no row leaves the same
    // rows over for the next one, so the work has to end without adding it.
    page.setContinuation([&] { return pageWithTable(1); });
    EXPECT_TRUE(page.continuationPages(imageContext(device)).empty());
    // The counter-check on the same page: with 20 mm the further pages do take rows, so the empty
    // result before came from the height alone.
    page.setContinuation([&] { return pageWithTable(20); });
    EXPECT_FALSE(page.continuationPages(imageContext(device)).empty());
}

TEST(ReportPage, FindsElementsByNameAndType)
{
    ReportPage page(QStringLiteral("page"), QPageLayout::Portrait, 12.7);
    ReportBand &band = page.addBand(QStringLiteral("title"), BandKind::Title, 40);
    band.add<ReportLabel>(QStringLiteral("reportTitleLabel"));
    band.add<ReportMemo>(QStringLiteral("heartRateSplitsMemo"));
    EXPECT_NE(page.find<ReportLabel>(QStringLiteral("reportTitleLabel")), nullptr);
    // The name exists but belongs to a memo, so asking for a label gives null and not a wrongly
    // cast element. Callers that use the result directly rely on both name and type being right.
    EXPECT_EQ(page.find<ReportLabel>(QStringLiteral("heartRateSplitsMemo")), nullptr);
    EXPECT_EQ(page.find<ReportMemo>(QStringLiteral("missing")), nullptr);
}

} // namespace
