// The table form of ReportMemo: the cells of its rows, the measurements kept of them, the
// choice of font size and tables side by side, and the painting.
#include "report/reportpage.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>

namespace zorvan {

namespace {

const QChar CutMark(0x2026); // the ellipsis

QFontMetricsF metricsOn(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// What the text measurements of a device depend on: its kind and resolution.
struct DeviceKey
{
    int type = 0;
    int dpiX = 0;
    int dpiY = 0;
    bool operator==(const DeviceKey &other) const
    {
        return type == other.type && dpiX == other.dpiX && dpiY == other.dpiY;
    }
};

DeviceKey keyOf(const QPaintDevice *device)
{
    return device ? DeviceKey{device->devType(), device->logicalDpiX(), device->logicalDpiY()} : DeviceKey{};
}

qsizetype cellCount(QStringView line)
{
    return std::min<qsizetype>(line.count(u'\t') + 1, ReportMemo::MaxTableCells);
}

} // namespace

QStringList ReportMemo::tableCells(QStringView line)
{
    QStringList cells;
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = line.indexOf(u'\t', from);
        if (tab >= 0 && cells.size() == MaxTableCells - 1) {
            cells.append(QString(CutMark));
            return cells;
        }
        const QStringView cell = tab < 0 ? line.sliced(from) : line.sliced(from, tab - from);
        cells.append(cell.size() > MaxCellCharacters ? cell.first(MaxCellCharacters - 1).toString() + CutMark
                                                     : cell.toString());
        if (tab < 0)
            return cells;
        from = tab + 1;
    }
}

// The widths of a table's headings and rows at the font sizes tried, in device units, for one
// list of lines, font, headings and device. The rows are measured from the last one up, as far
// as a layout asks (the rows from its first line on, which only grow as pages go on), each once
// for each size; kept are, for every row, the widest cell of each column from that row to the
// last and the row where it stands.
class TableMeasurements
{
public:
    struct AtSize
    {
        double points = 0;
        QFont font;
        QFont bold;
        QFontMetricsF metrics;
        QFontMetricsF headingMetrics;
        // Per way of heading (whole, or broken at its blanks): the heading lines of each column,
        // the most lines of one heading and the widest line of each.
        std::array<std::vector<QStringList>, 2> headingLines;
        std::array<int, 2> headingRows{1, 1};
        std::array<std::vector<double>, 2> headingWidths;
        // Entry j (stride values each) covers the last j rows; entry 0 none.
        std::vector<double> widest;
        std::vector<int> widestRow;
        qsizetype measured = 0;

        AtSize(double pointSize, const QFont &base, const QPaintDevice *device)
            : points(pointSize), font(base), bold(base), metrics(metricsOn(base, device)),
              headingMetrics(metricsOn(base, device))
        {
            font.setPointSizeF(pointSize);
            bold = font;
            bold.setBold(true);
            metrics = metricsOn(font, device);
            headingMetrics = metricsOn(bold, device);
        }
    };

    TableMeasurements(const QStringList &lines, const QFont &font, const QStringList &headings,
                      const QPaintDevice *device)
        : m_lines(lines), m_font(font), m_headings(headings), m_key(keyOf(device))
    {
        // The most cells of any row from each row to the last.
        m_cellsFrom.assign(size_t(lines.size()) + 1, 0);
        for (qsizetype k = lines.size() - 1; k >= 0; --k)
            m_cellsFrom[size_t(k)] = std::max<int>(m_cellsFrom[size_t(k) + 1], int(cellCount(lines[k])));
        m_stride = size_t(std::max(1, m_cellsFrom[0]));
    }

    bool isFor(const QStringList &lines, const QFont &font, const QStringList &headings,
               const QPaintDevice *device) const
    {
        return lines.size() == m_lines.size() && lines.constData() == m_lines.constData() && font == m_font &&
               headings == m_headings && keyOf(device) == m_key;
    }

    qsizetype rowCount() const { return m_lines.size(); }
    size_t stride() const { return m_stride; }
    // Columns of a table of the rows from `first` on: the headings and the most cells of a row.
    int columnsFrom(qsizetype first) const
    {
        return std::max<int>(int(m_headings.size()), m_cellsFrom[size_t(first)]);
    }

    // `device` is one of the kind and resolution these measurements are for.
    AtSize &at(double points, const QPaintDevice *device)
    {
        for (AtSize &size : m_sizes) {
            if (size.points == points)
                return size;
        }
        m_sizes.emplace_back(points, m_font, device);
        AtSize &size = m_sizes.back();
        for (int split = 0; split < 2; ++split) {
            for (qsizetype i = 0; i < m_headings.size(); ++i) {
                const QStringList parts = split ? m_headings[i].split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                                : QStringList{m_headings[i]};
                size.headingLines[size_t(split)].push_back(parts);
                size.headingRows[size_t(split)] = std::max<int>(size.headingRows[size_t(split)], int(parts.size()));
                double widest = 0;
                for (const QString &part : parts)
                    widest = std::max(widest, size.headingMetrics.horizontalAdvance(part));
                size.headingWidths[size_t(split)].push_back(widest);
            }
        }
        size.widest.assign(m_stride, 0.0);
        size.widestRow.assign(m_stride, -1);
        return size;
    }

    // The widest cell of each column over the rows measured so far at that size (the last
    // ones); all rows from `first` on when `first` is given.
    const double *widest(AtSize &size, std::optional<qsizetype> first = std::nullopt)
    {
        if (!first)
            return size.widest.data() + size_t(size.measured) * m_stride;
        measure(size, rowCount() - *first);
        return size.widest.data() + size_t(rowCount() - *first) * m_stride;
    }
    const int *widestRow(AtSize &size, qsizetype first)
    {
        measure(size, rowCount() - first);
        return size.widestRow.data() + size_t(rowCount() - first) * m_stride;
    }
    qsizetype measuredFrom(const AtSize &size) const { return rowCount() - size.measured; }

    // The widths of the cells of row `row` at that size, not kept.
    std::vector<double> rowWidths(const AtSize &size, qsizetype row) const
    {
        std::vector<double> widths(m_stride, 0.0);
        const QStringList cells = ReportMemo::tableCells(m_lines[row]);
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[size_t(c)] = size.metrics.horizontalAdvance(cells[c]);
        return widths;
    }

private:
    void measure(AtSize &size, qsizetype rows)
    {
        if (size.measured >= rows)
            return;
        size.widest.resize(size_t(rows + 1) * m_stride);
        size.widestRow.resize(size_t(rows + 1) * m_stride);
        for (qsizetype j = size.measured + 1; j <= rows; ++j) {
            const qsizetype row = rowCount() - j;
            const std::vector<double> widths = rowWidths(size, row);
            const size_t at = size_t(j) * m_stride;
            const size_t below = at - m_stride;
            for (size_t c = 0; c < m_stride; ++c) {
                const bool wider = widths[c] > size.widest[below + c];
                size.widest[at + c] = wider ? widths[c] : size.widest[below + c];
                size.widestRow[at + c] = wider ? int(row) : size.widestRow[below + c];
            }
        }
        size.measured = rows;
    }

    QStringList m_lines;
    QFont m_font;
    QStringList m_headings;
    DeviceKey m_key;
    std::vector<int> m_cellsFrom;
    size_t m_stride = 1;
    std::deque<AtSize> m_sizes; // references to entries stay valid as sizes are added
};

namespace {

using AtSize = TableMeasurements::AtSize;

// One way of laying the rows from `first` on out at one size: the widths of its columns
// (millimetres) and what follows from them and from the box.
struct TableShape
{
    const AtSize *size;
    bool split;
    std::vector<double> widths; // millimetres
    double gap = 0;
    double setWidth = 0;
    double rowHeight = 0;
    int rowsPerSet = 0;

    bool isWideEnough(int sets, double boxWidth) const
    {
        return sets * setWidth + (sets - 1) * 2 * gap <= boxWidth + 1e-6;
    }
};

// `rowWidths` are the widest cells per column in device units (of all rows, or of some of them
// for a lower bound of the widths).
TableShape shapeOf(const AtSize &size, bool split, const double *rowWidths, size_t stride, int columns,
                   const PaintContext &context, double boxHeight)
{
    const double perMmX = context.mapping.unitsPerMmX;
    const double perMmY = context.mapping.unitsPerMmY;
    const auto way = size_t(split);
    TableShape shape{&size, split, {}, 0, 0, 0, 0};
    shape.widths.assign(size_t(columns), 0.0);
    for (size_t i = 0; i < size_t(columns); ++i) {
        double widest = i < size.headingWidths[way].size() ? size.headingWidths[way][i] : 0.0;
        if (i < stride)
            widest = std::max(widest, rowWidths[i]);
        shape.widths[i] = widest / perMmX;
    }
    shape.gap = size.metrics.horizontalAdvance(QStringLiteral("  ")) / perMmX;
    double left = 0;
    for (double width : shape.widths)
        left += width + shape.gap;
    shape.setWidth = std::max(0.0, left - shape.gap);
    shape.rowHeight = size.metrics.lineSpacing() / perMmY;
    const double glyphs = std::max(size.metrics.height(), size.headingMetrics.height()) / perMmY;
    const double room = (boxHeight - glyphs - (size.headingRows[way] - 1) * shape.rowHeight) / shape.rowHeight;
    shape.rowsPerSet = room < 0 ? 0 : int(std::floor(room + 1e-9));
    return shape;
}

ReportMemo::TableLayout layoutOf(const TableShape &shape, int sets, qsizetype rows)
{
    ReportMemo::TableLayout table;
    table.font = shape.size->font;
    double left = 0;
    for (double width : shape.widths) {
        table.columnLefts.push_back(left);
        left += width + shape.gap;
    }
    table.setWidth = shape.setWidth;
    table.setGap = 2 * shape.gap;
    table.rowHeight = shape.rowHeight;
    table.rowsPerSet = shape.rowsPerSet;
    table.sets = sets;
    table.rowsShown = int(std::min<qsizetype>(rows, qsizetype(shape.rowsPerSet) * sets));
    table.headingRows = shape.size->headingRows[size_t(shape.split)];
    table.headingLines = shape.size->headingLines[size_t(shape.split)];
    return table;
}

} // namespace

ReportMemo::TableLayout ReportMemo::tableLayout(const PaintContext &context) const
{
    if (!m_measured || !m_measured->isFor(m_lines, m_font, m_headings, context.device))
        m_measured = std::make_shared<TableMeasurements>(m_lines, m_font, m_headings, context.device);
    TableMeasurements &measured = *m_measured;
    const qsizetype first = std::min<qsizetype>(m_firstLine, m_lines.size());
    const qsizetype rows = m_lines.size() - first;
    const int columns = measured.columnsFrom(first);
    const size_t stride = measured.stride();
    const double boxWidth = m_size.width();
    const double boxHeight = m_size.height();

    // The exact shape needs every row from `first` measured at that size; whether a shape is
    // too wide is often told by fewer rows: those measured already, or the rows holding the
    // widest cells at the smallest size.
    const auto exactShape = [&](AtSize &size, bool split) {
        return shapeOf(size, split, measured.widest(size, first), stride, columns, context, boxHeight);
    };
    const auto lowerShape = [&](AtSize &size, bool split, const double *widths) {
        return shapeOf(size, split, widths, stride, columns, context, boxHeight);
    };
    const auto wideEnough = [&](AtSize &size, bool split, int sets) {
        if (measured.measuredFrom(size) > first &&
            !lowerShape(size, split, measured.widest(size)).isWideEnough(sets, boxWidth))
            return false;
        AtSize &smallest = measured.at(MinimumTablePoints, context.device);
        if (&size != &smallest && measured.measuredFrom(size) > first) {
            const int *rowsOf = measured.widestRow(smallest, first);
            std::vector<double> widths(stride, 0.0);
            for (size_t c = 0; c < stride; ++c) {
                if (rowsOf[c] < 0)
                    continue;
                const std::vector<double> row = measured.rowWidths(size, rowsOf[c]);
                for (size_t d = 0; d < stride; ++d)
                    widths[d] = std::max(widths[d], row[d]);
            }
            if (!lowerShape(size, split, widths.data()).isWideEnough(sets, boxWidth))
                return false;
        }
        return exactShape(size, split).isWideEnough(sets, boxWidth);
    };

    // In this order: one table at the largest size that holds every row; then, at the
    // smallest size, the rows running on in a second, third... table beside the first, and
    // headings over two lines (narrower columns) with one table, two... The first that holds
    // every row wins; else the one that holds the most, the earlier of two that hold as many.
    struct Candidate
    {
        AtSize *size;
        bool split;
        int sets;
        int shown;
    };
    std::vector<Candidate> oneTable; // single tables that hold some of the rows, in order
    const double designed = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : 10;
    for (double points = designed; points >= MinimumTablePoints - 1e-9; points -= 0.25) {
        AtSize &size = measured.at(points, context.device);
        const TableShape rough = lowerShape(size, false, measured.widest(size));
        const int shown = int(std::min<qsizetype>(rows, rough.rowsPerSet));
        if (shown < rows)
            oneTable.push_back({&size, false, 1, shown});
        else if (wideEnough(size, false, 1))
            return layoutOf(exactShape(size, false), 1, rows);
    }
    std::optional<Candidate> beside;
    AtSize &smallest = measured.at(MinimumTablePoints, context.device);
    for (bool split : {false, true}) {
        const int rowsPerSet = lowerShape(smallest, split, measured.widest(smallest)).rowsPerSet;
        for (int sets = split ? 1 : 2; sets <= std::max<qsizetype>(1, rows); ++sets) {
            if (!wideEnough(smallest, split, sets))
                break;
            const int shown = int(std::min<qsizetype>(rows, qsizetype(rowsPerSet) * sets));
            if (shown == rows)
                return layoutOf(exactShape(smallest, split), sets, rows);
            if (!beside || shown > beside->shown)
                beside = Candidate{&smallest, split, sets, shown};
        }
    }
    std::stable_sort(oneTable.begin(), oneTable.end(),
                     [](const Candidate &a, const Candidate &b) { return a.shown > b.shown; });
    for (const Candidate &candidate : oneTable) {
        if (beside && candidate.shown < beside->shown)
            break;
        if (wideEnough(*candidate.size, false, 1))
            return layoutOf(exactShape(*candidate.size, false), 1, rows);
    }
    if (beside)
        return layoutOf(exactShape(*beside->size, beside->split), beside->sets, rows);
    return layoutOf(exactShape(smallest, true), 1, rows);
}

void ReportMemo::paintTable(QPainter &painter, const QRectF &box, const PaintContext &context) const
{
    const TableLayout table = tableLayout(context);
    QFont bold = table.font;
    bold.setBold(true);
    // The font is set and measured once per kind of row, not for every row.
    const double rowAscent = QFontMetricsF(table.font, painter.device()).ascent();
    const double headingAscent = QFontMetricsF(bold, painter.device()).ascent();
    const auto drawRow = [&](const QStringList &cells, double ascent, double leftMm, double topMm) {
        for (qsizetype i = 0; i < cells.size() && i < qsizetype(table.columnLefts.size()); ++i) {
            const QPointF at(box.left() + context.mapping.x(leftMm + table.columnLefts[size_t(i)]),
                             box.top() + context.mapping.y(topMm) + ascent);
            painter.drawText(at, cells[i]);
        }
    };
    for (int set = 0; set < table.sets; ++set) {
        const int first = set * table.rowsPerSet;
        if (set > 0 && first >= table.rowsShown)
            break;
        const double left = set * (table.setWidth + table.setGap);
        painter.setFont(bold);
        for (int line = 0; line < table.headingRows; ++line) {
            QStringList cells;
            for (const QStringList &parts : table.headingLines)
                cells.append(parts.value(line));
            drawRow(cells, headingAscent, left, table.rowHeight * line);
        }
        painter.setFont(table.font);
        const double rowsTop = table.rowHeight * table.headingRows;
        for (int row = first; row < std::min(table.rowsShown, first + table.rowsPerSet); ++row)
            drawRow(tableCells(m_lines[m_firstLine + row]), rowAscent, left,
                    rowsTop + table.rowHeight * (row - first));
    }
}

} // namespace zorvan
