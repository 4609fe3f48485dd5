#pragma once

// The report page layer: a one-page layout of bands that hold labels, memo boxes, chart
// holders and a date-time field, painted with a QPainter onto any paged device (PDF writer,
// printer, print preview) or into an image.
//
// Units: every size and position of the layout is in millimetres. Element positions are
// relative to the top-left corner of their band; bands are stacked inside the printable
// area (the page less its margins): title and detail bands from the top in their order,
// the page-footer band at the foot. Painting maps millimetres to the device's own units
// (PageMapping), so fonts given in points keep their size on every device.
//
// Ownership: a page owns its bands, a band owns its elements. Elements carry an object name
// by which the page finds them; a page is moved, never copied.

#include "chart/chartmodel.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

namespace zorvan {

class TableMeasurements;

// Converts millimetres to the device units of a painter whose origin is the top-left corner
// of the printable area.
struct PageMapping
{
    double unitsPerMmX = 96.0 / 25.4;
    double unitsPerMmY = 96.0 / 25.4;

    static PageMapping forDevice(const QPaintDevice &device);
    double x(double mm) const { return mm * unitsPerMmX; }
    double y(double mm) const { return mm * unitsPerMmY; }
    QRectF rect(const QRectF &mm) const;
};

// What painting needs besides the layout: the device mapping and the moment of printing
// that the date-time fields show.
struct PaintContext
{
    PageMapping mapping;
    const QPaintDevice *device = nullptr; // font metrics; nullptr: a 96 dpi screen
    QDateTime printedAt;
};

enum class HorizontalPlacement { Left, Center, Right };

class ReportElement
{
public:
    explicit ReportElement(const QString &name) : m_name(name) {}
    virtual ~ReportElement() = default;
    ReportElement(const ReportElement &) = delete;
    ReportElement &operator=(const ReportElement &) = delete;

    QString name() const { return m_name; }
    // A hidden element keeps its content but is not painted.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Top-left corner relative to the band, millimetres. For centred and right-placed
    // elements the left value is ignored: they are placed on the band's width.
    double left() const { return m_left; }
    double top() const { return m_top; }
    void setPosition(double left, double top);

    // `bandRect` is the band's rectangle in millimetres on the printable area.
    virtual void paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const = 0;

private:
    QString m_name;
    double m_left = 0;
    double m_top = 0;
    bool m_visible = true;
};

// One line of text. Auto-sized labels are as wide as their text, up to the band's right edge,
// where a longer text ends in an ellipsis; a fixed width clips the text and aligns it inside
// that width. A wrapping label breaks its text at word boundaries within the room left on the
// band's width and goes on below, down to the band's lower edge or a height of its own.
class ReportLabel : public ReportElement
{
public:
    enum class Sizing { Auto, FixedWidth };

    using ReportElement::ReportElement;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    HorizontalPlacement placement() const { return m_placement; }
    void setPlacement(HorizontalPlacement placement) { m_placement = placement; }
    void setFixedWidth(double mm);
    // As wide as the text again.
    void setAutoWidth()
    {
        m_sizing = Sizing::Auto;
        m_width = 0;
    }
    bool wraps() const { return m_wraps; }
    // `maxHeight` (millimetres, 0: down to the band's foot) bounds the lines; a text that
    // needs more ends its last line in an ellipsis.
    void setWraps(bool wraps, double maxHeight = 0)
    {
        m_wraps = wraps;
        m_wrapHeight = maxHeight;
    }
    // The lines a wrapping label prints (one line, possibly cut, for any other).
    QStringList printedLines(const QRectF &bandRect, const PaintContext &context) const;

    // Where the text box lies on the printable area, millimetres, for the given band.
    QRectF boxOnPage(const QRectF &bandRect, const PaintContext &context) const;
    void paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const override;

private:
    double wrapHeight(const QRectF &bandRect, const QRectF &box) const;
    // The text of a one-line label, cut (with an ellipsis) far beyond what the band's width shows.
    QString oneLineText(const QRectF &bandRect, const PaintContext &context, const QFontMetricsF &metrics) const;

protected:
    // What the label shows when painted (the date-time field composes its text then).
    virtual QString shownText(const PaintContext &) const { return m_text; }

private:
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    HorizontalPlacement m_placement = HorizontalPlacement::Left;
    Sizing m_sizing = Sizing::Auto;
    double m_width = 0;
    bool m_wraps = false;
    double m_wrapHeight = 0;
};

// The date and time of printing: the short date, a blank and the long time of QLocale(),
// without a time zone.
class ReportDateTime : public ReportLabel
{
public:
    using ReportLabel::ReportLabel;
    static QString format(const QDateTime &moment);

protected:
    QString shownText(const PaintContext &context) const override { return format(context.printedAt); }
};

// Lines of text in a fixed box. Tabs advance to the next tab stop. Long lines wrap at word
// boundaries (inside a word where one word is wider than the box); a line that does not fit
// wholly above the box's lower edge is not printed, nor is anything after it.
//
// With column headings the box is a table: a heading row, then one row per line whose
// tab-separated cells stand in columns under the headings, each column as wide as its widest
// entry. The font shrinks (down to MinimumTablePoints) until every row and the widest row fit
// the box; when they still do not, the rows run on in further tables beside the first, as
// many as the box is wide enough for, with headings over two lines if that makes room for
// one more. Rows beyond those are not printed here; a page with a continuation prints them on
// further pages (ReportPage::continuationPages). A row shows at most MaxTableCells cells of at
// most MaxCellCharacters characters each; where a row or a cell is cut, it ends in an ellipsis.
//
// Each row's cells are measured once for each font size tried, and the measurements are kept
// (and shared with the further pages' tables) while lines, font, headings and device stay the
// same, so that laying a table out over many pages and painting it take time in proportion to
// its rows. Not for use from several threads at once.
class ReportMemo : public ReportElement
{
public:
    using ReportElement::ReportElement;

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList &lines)
    {
        m_lines = lines;
        m_measured.reset();
    }
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &mm) { m_size = mm; }
    // Distance between tab stops, millimetres. The default of 8 mm lets the six columns of a
    // split table (a time, a split, four short numbers) fit the report's boxes.
    QStringList columnHeadings() const { return m_headings; }
    void setColumnHeadings(const QStringList &headings) { m_headings = headings; }
    // The box shows the lines from this one on (0: all); the ones before went on earlier pages.
    int firstLine() const { return m_firstLine; }
    void setFirstLine(int line) { m_firstLine = std::max(0, line); }

    static constexpr double MinimumTablePoints = 5;
    static constexpr int MaxTableCells = 24;
    static constexpr int MaxCellCharacters = 64;
    // The cells a table row shows of a tab-separated line, cut as said above.
    static QStringList tableCells(QStringView line);
    // Where a table's columns and rows go on a device: all in millimetres from the box's
    // top-left corner.
    struct TableLayout
    {
        QFont font;
        std::vector<double> columnLefts; // within one table
        double rowHeight = 0;
        int sets = 1;          // tables side by side, each with the heading row
        double setWidth = 0;   // one table
        double setGap = 0;     // between two tables
        int rowsPerSet = 0;    // rows under the heading that one table holds
        int rowsShown = 0;     // rows printed in all, from firstLine() on
        int headingRows = 1;   // a heading may be broken at its blanks to narrow its column
        std::vector<QStringList> headingLines; // per column, the heading's lines
    };
    TableLayout tableLayout(const PaintContext &context) const;
    // Lets this table use the measurements `other` has made of the same lines (a further page's
    // table continuing `other`'s rows).
    void shareMeasurementsWith(const ReportMemo &other) const { m_measured = other.m_measured; }

    // The wrapped lines (from firstLine() on) that fit into the box on the given device, in order.
    QStringList printedLines(const PaintContext &context) const;
    void paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const override;

private:
    // Lays the lines out in device units and calls `visit(line, text, top)` for every wrapped
    // line that fits, `top` measured from the top of the box.
    template <class Visit> void layOut(const PaintContext &context, Visit &&visit) const;
    void paintTable(QPainter &painter, const QRectF &box, const PaintContext &context) const;

    QStringList m_lines;
    QStringList m_headings;
    QFont m_font;
    QColor m_color = Qt::black;
    QSizeF m_size;
    double m_tabStop = 8;
    int m_firstLine = 0;
    mutable std::shared_ptr<TableMeasurements> m_measured;
};

// A box that paints a chart model with the chart renderer, scaled to fill the box.
class ReportChart : public ReportElement
{
public:
    using ReportElement::ReportElement;

    const Chart &chart() const { return m_chart; }
    Chart &chart() { return m_chart; }
    void setChart(const Chart &chart) { m_chart = chart; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &mm) { m_size = mm; }

    void paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const override;

private:
    Chart m_chart;
    QSizeF m_size;
};

enum class BandKind { Title, Detail, PageFooter };

class ReportBand
{
public:
    ReportBand(const QString &name, BandKind kind, double height);

    QString name() const { return m_name; }
    BandKind kind() const { return m_kind; }
    double height() const { return m_height; }

    // Adds an element of type T named `name` and returns it; the band owns it.
    template <class T> T &add(const QString &name)
    {
        auto element = std::make_unique<T>(name);
        T &added = *element;
        m_elements.push_back(std::move(element));
        return added;
    }
    const std::vector<std::unique_ptr<ReportElement>> &elements() const { return m_elements; }

private:
    QString m_name;
    BandKind m_kind;
    double m_height;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
};

// A label of `band` at (left, top) mm in `font` and `color`, saying `text`.
inline ReportLabel &addReportLabel(ReportBand &band, const QString &name, double left, double top, const QFont &font,
                                   const QString &text, const QColor &color = Qt::black)
{
    ReportLabel &label = band.add<ReportLabel>(name);
    label.setPosition(left, top);
    label.setFont(font);
    label.setColor(color);
    label.setText(text);
    return label;
}

class ReportPage
{
public:
    ReportPage(const QString &name, QPageLayout::Orientation orientation, double margin);

    QString name() const { return m_name; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    // The paper (A4), its margins and orientation, in millimetres.
    QPageLayout pageLayout() const;
    QSizeF paperSize() const;
    QSizeF printableSize() const;
    void setBaseFont(const QFont &font) { m_baseFont = font; }

    ReportBand &addBand(const QString &name, BandKind kind, double height);
    const std::vector<std::unique_ptr<ReportBand>> &bands() const { return m_bands; }
    // Where each band lies on the printable area, in the order of bands().
    std::vector<QRectF> bandRects() const;

    // The element of that name and type, or nullptr.
    ReportElement *element(const QString &name) const;
    template <class T> T *find(const QString &name) const { return dynamic_cast<T *>(element(name)); }

    // Paints the page with the painter's origin at the top-left corner of the printable area.
    void paint(QPainter &painter, const PaintContext &context) const;

    // Makes the layout of a further page for the rows that the page's tables cannot hold: it
    // holds tables (ReportMemo) named like those of this page, which continue their rows. An
    // element of the further page named after such a table plus "Caption" is that table's
    // caption, hidden with the table once its rows have all been printed.
    using ContinuationMaker = std::function<ReportPage()>;
    void setContinuation(ContinuationMaker make) { m_continuation = std::move(make); }
    // The further pages, in order, that the rows left over on the device of `context` need
    // (none when every row fits or the page has no continuation).
    std::deque<ReportPage> continuationPages(const PaintContext &context) const;

  private:
    QString m_name;
    QPageLayout::Orientation m_orientation;
    double m_margin;
    QFont m_baseFont;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    ContinuationMaker m_continuation;
};

} // namespace zorvan
