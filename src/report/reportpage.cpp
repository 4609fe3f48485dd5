#include "report/reportpage.h"

#include "chart/chartrenderer.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <cmath>

namespace zorvan {

namespace {

constexpr double MmPerInch = 25.4;

QFontMetricsF metricsFor(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The locale's long time pattern without its time-zone field ("HH:mm:ss t", "H:mm:ss (t)"):
// the footer shows the time of day only.
QString timePatternWithoutZone(const QString &pattern)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        kept += c;
    }
    kept.remove(QStringLiteral("()"));
    return kept.simplified();
}

// A text far longer than its room could ever show is cut before it is measured or laid out:
// to what `lines` lines of `width` device units hold at a quarter of the font's average
// character width, an ellipsis marking the cut.
QString cutToRoom(const QString &text, const QFontMetricsF &metrics, double width, double lines)
{
    const double narrowest = std::max(0.25 * metrics.averageCharWidth(), 0.01);
    const double room = (std::ceil(std::max(0.0, width) / narrowest) + 1) * std::max(1.0, lines);
    if (double(text.size()) <= room)
        return text;
    return text.left(qsizetype(room)) + QChar(0x2026);
}

} // namespace

PageMapping PageMapping::forDevice(const QPaintDevice &device)
{
    PageMapping mapping;
    mapping.unitsPerMmX = device.logicalDpiX() / MmPerInch;
    mapping.unitsPerMmY = device.logicalDpiY() / MmPerInch;
    return mapping;
}

QRectF PageMapping::rect(const QRectF &mm) const
{
    return QRectF(x(mm.left()), y(mm.top()), x(mm.width()), y(mm.height()));
}

void ReportElement::setPosition(double left, double top)
{
    m_left = left;
    m_top = top;
}

void ReportLabel::setFixedWidth(double mm)
{
    m_sizing = Sizing::FixedWidth;
    m_width = mm < 0 ? 0 : mm;
}

QRectF ReportLabel::boxOnPage(const QRectF &bandRect, const PaintContext &context) const
{
    const QFontMetricsF metrics = metricsFor(m_font, context.device);
    const double height = metrics.height() / context.mapping.unitsPerMmY;
    double width = m_sizing == Sizing::FixedWidth
                       ? m_width
                       : metrics.horizontalAdvance(oneLineText(bandRect, context, metrics)) /
                             context.mapping.unitsPerMmX;
    double left = bandRect.left() + this->left();
    if (m_placement == HorizontalPlacement::Center)
        left = bandRect.left() + (bandRect.width() - width) / 2;
    else if (m_placement == HorizontalPlacement::Right)
        left = bandRect.right() - width;
    // A text longer than the room left on the band is cut there rather than printed into the
    // margin or off the paper.
    left = std::max(left, bandRect.left());
    width = std::max(0.0, std::min(width, bandRect.right() - left));
    return QRectF(left, bandRect.top() + top(), width, height);
}

namespace {

struct WrappedLine
{
    QString text;
    double top = 0; // device units below the first line's top
};

// Lays `text` out in lines of `width` device units at word boundaries and gives the lines
// whose glyphs end above `height`. When text is left over, the last line given ends in an
// ellipsis.
std::vector<WrappedLine> wrapText(const QString &whole, const QFont &font, const QPaintDevice *device,
                                  double width, double height)
{
    std::vector<WrappedLine> lines;
    if (width <= 0 || height <= 0)
        return lines;
    const QFontMetricsF metrics = metricsFor(font, device);
    const QString text = cutToRoom(whole, metrics, width, std::floor(height / metrics.lineSpacing()) + 1);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font, const_cast<QPaintDevice *>(device));
    layout.setTextOption(option);
    layout.beginLayout();
    int lastStart = 0;
    bool leftOver = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const double top = double(lines.size()) * metrics.lineSpacing();
        if (top + metrics.height() > height + 1e-6) {
            leftOver = true;
            break;
        }
        line.setLineWidth(width);
        lastStart = line.textStart();
        lines.push_back({text.mid(line.textStart(), line.textLength()).trimmed(), top});
    }
    layout.endLayout();
    if (leftOver && !lines.empty())
        lines.back().text = metrics.elidedText(text.mid(lastStart).simplified(), Qt::ElideRight, width);
    return lines;
}

} // namespace

QStringList ReportLabel::printedLines(const QRectF &bandRect, const PaintContext &context) const
{
    const QString text = shownText(context);
    if (!m_wraps)
        return text.isEmpty() ? QStringList() : QStringList{text};
    const QRectF box = boxOnPage(bandRect, context);
    QStringList lines;
    for (const WrappedLine &line : wrapText(text, m_font, context.device, context.mapping.x(bandRect.right() - box.left()),
                                            context.mapping.y(wrapHeight(bandRect, box))))
        lines.append(line.text);
    return lines;
}

double ReportLabel::wrapHeight(const QRectF &bandRect, const QRectF &box) const
{
    const double toBandFoot = bandRect.bottom() - box.top();
    return m_wrapHeight > 0 ? std::min(m_wrapHeight, toBandFoot) : toBandFoot;
}

QString ReportLabel::oneLineText(const QRectF &bandRect, const PaintContext &context,
                                const QFontMetricsF &metrics) const
{
    return cutToRoom(shownText(context), metrics, context.mapping.x(bandRect.width()), 1);
}

void ReportLabel::paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const
{
    QString text = shownText(context);
    if (text.isEmpty())
        return;
    if (m_wraps) {
        const QRectF boxMm = boxOnPage(bandRect, context);
        const QRectF box = context.mapping.rect(boxMm);
        painter.save();
        painter.setFont(m_font);
        painter.setPen(m_color);
        const double ascent = QFontMetricsF(m_font, painter.device()).ascent();
        for (const WrappedLine &line : wrapText(text, m_font, painter.device(),
                                                context.mapping.x(bandRect.right() - boxMm.left()),
                                                context.mapping.y(wrapHeight(bandRect, boxMm))))
            painter.drawText(QPointF(box.left(), box.top() + line.top + ascent), line.text);
        painter.restore();
        return;
    }
    const QRectF box = context.mapping.rect(boxOnPage(bandRect, context));
    text = oneLineText(bandRect, context, QFontMetricsF(m_font, painter.device()));
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    if (m_sizing == Sizing::Auto) {
        const QFontMetricsF metrics(m_font, painter.device());
        if (metrics.horizontalAdvance(text) > box.width() + 0.5)
            text = metrics.elidedText(text, Qt::ElideRight, box.width());
        // The box is exactly as wide as the text; rounding must not cut its last pixel.
        flags |= Qt::AlignLeft | Qt::TextDontClip;
    } else if (m_placement == HorizontalPlacement::Center) {
        flags |= Qt::AlignHCenter;
    } else if (m_placement == HorizontalPlacement::Right) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    painter.save();
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(box, flags, text);
    painter.restore();
}

QString ReportDateTime::format(const QDateTime &moment)
{
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), timePatternWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

template <class Visit> void ReportMemo::layOut(const PaintContext &context, Visit &&visit) const
{
    const double width = context.mapping.x(m_size.width());
    const double height = context.mapping.y(m_size.height());
    if (width <= 0 || height <= 0)
        return;
    const QFontMetricsF metrics = metricsFor(m_font, context.device);
    const double lineSpacing = metrics.lineSpacing();
    int printed = 0;
    // A line fits when its glyphs (not its trailing leading) stay inside the box.
    auto fits = [&] { return printed * lineSpacing + metrics.height() <= height + 1e-6; };
    const QStringList shown = m_lines.mid(m_firstLine);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Qt scales tab stops from 96 dpi to the device, so give the distance at 96 dpi.
    const double dpi = context.device ? context.device->logicalDpiX() : 96.0;
    option.setTabStopDistance(context.mapping.x(m_tabStop) * 96.0 / dpi);
    for (const QString &text : shown) {
        QTextLayout layout(text, m_font, context.device);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty text still gives one (empty) line.
        for (QTextLine line = layout.createLine(); line.isValid() && fits(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
            visit(line, text.mid(line.textStart(), line.textLength()), printed * lineSpacing);
            ++printed;
        }
        layout.endLayout();
        if (!fits())
            return;
    }
}

QStringList ReportMemo::printedLines(const PaintContext &context) const
{
    if (!m_headings.isEmpty())
        return m_lines.mid(m_firstLine, tableLayout(context).rowsShown);
    QStringList printed;
    layOut(context, [&](const QTextLine &, const QString &text, double) { printed.append(text); });
    return printed;
}

void ReportMemo::paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const
{
    const QRectF box = context.mapping.rect(
        QRectF(bandRect.left() + left(), bandRect.top() + top(), m_size.width(), m_size.height()));
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(m_font);
    painter.setPen(m_color);
    if (!m_headings.isEmpty()) {
        paintTable(painter, box, context);
        painter.restore();
        return;
    }
    layOut(context, [&](const QTextLine &line, const QString &, double top) {
        line.draw(&painter, QPointF(box.left(), box.top() + top));
    });
    painter.restore();
}

void ReportChart::paint(QPainter &painter, const QRectF &bandRect, const PaintContext &context) const
{
    if (m_size.isEmpty())
        return;
    const QRectF box = context.mapping.rect(
        QRectF(bandRect.left() + left(), bandRect.top() + top(), m_size.width(), m_size.height()));
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    zorvan::paint(painter, box, m_chart);
    painter.restore();
}

ReportBand::ReportBand(const QString &name, BandKind kind, double height)
    : m_name(name), m_kind(kind), m_height(height < 0 ? 0 : height)
{
}

ReportPage::ReportPage(const QString &name, QPageLayout::Orientation orientation, double margin)
    : m_name(name), m_orientation(orientation), m_margin(margin < 0 ? 0 : margin)
{
}

QPageLayout ReportPage::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation,
                       QMarginsF(m_margin, m_margin, m_margin, m_margin), QPageLayout::Millimeter);
}

QSizeF ReportPage::paperSize() const
{
    return pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QSizeF ReportPage::printableSize() const
{
    return pageLayout().paintRect(QPageLayout::Millimeter).size();
}

ReportBand &ReportPage::addBand(const QString &name, BandKind kind, double height)
{
    m_bands.push_back(std::make_unique<ReportBand>(name, kind, height));
    return *m_bands.back();
}

std::vector<QRectF> ReportPage::bandRects() const
{
    const QSizeF printable = printableSize();
    double footerHeight = 0;
    for (const auto &band : m_bands) {
        if (band->kind() == BandKind::PageFooter)
            footerHeight += band->height();
    }
    std::vector<QRectF> rects;
    double top = 0;
    double footerTop = printable.height() - footerHeight;
    for (const auto &band : m_bands) {
        double &y = band->kind() == BandKind::PageFooter ? footerTop : top;
        rects.emplace_back(0, y, printable.width(), band->height());
        y += band->height();
    }
    return rects;
}

ReportElement *ReportPage::element(const QString &name) const
{
    for (const auto &band : m_bands) {
        for (const auto &element : band->elements()) {
            if (element->name() == name)
                return element.get();
        }
    }
    return nullptr;
}

void ReportPage::paint(QPainter &painter, const PaintContext &context) const
{
    // Text is measured on the device it is drawn on, so that wrapping and sizes agree.
    PaintContext onDevice = context;
    onDevice.device = painter.device();
    const std::vector<QRectF> rects = bandRects();
    for (size_t i = 0; i < m_bands.size(); ++i) {
        for (const auto &element : m_bands[i]->elements()) {
            if (element->isVisible())
                element->paint(painter, rects[i], onDevice);
        }
    }
}

std::deque<ReportPage> ReportPage::continuationPages(const PaintContext &context) const
{
    std::deque<ReportPage> pages;
    if (!m_continuation)
        return pages;
    struct Flow
    {
        const ReportMemo *table;
        int next; // the first row not yet printed
    };
    std::vector<Flow> flows;
    for (const auto &band : m_bands) {
        for (const auto &element : band->elements()) {
            const auto *memo = dynamic_cast<const ReportMemo *>(element.get());
            if (memo && memo->isVisible() && !memo->columnHeadings().isEmpty())
                flows.push_back({memo, memo->firstLine() + memo->tableLayout(context).rowsShown});
        }
    }
    const auto rowsLeft = [&flows] {
        return std::any_of(flows.begin(), flows.end(),
                           [](const Flow &flow) { return flow.next < flow.table->lines().size(); });
    };
    while (rowsLeft()) {
        ReportPage page = m_continuation();
        bool progressed = false;
        for (Flow &flow : flows) {
            auto *memo = page.find<ReportMemo>(flow.table->name());
            if (!memo)
                continue;
            memo->setLines(flow.table->lines());
            memo->setColumnHeadings(flow.table->columnHeadings());
            memo->shareMeasurementsWith(*flow.table);
            memo->setFirstLine(flow.next);
            if (flow.next >= flow.table->lines().size()) {
                memo->setVisible(false);
                if (ReportElement *caption = page.element(flow.table->name() + QStringLiteral("Caption")))
                    caption->setVisible(false);
                continue;
            }
            const int rows = memo->tableLayout(context).rowsShown;
            progressed = progressed || rows > 0;
            flow.next += rows;
        }
        // A further page that takes no row would be followed by the same page for ever.
        if (!progressed)
            break;
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace zorvan
