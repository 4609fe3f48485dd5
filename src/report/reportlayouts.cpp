#include "report/reportlayouts.h"

#include "analysis/seasonfigures.h"

#include "chart/contrast.h"
#include "workout/channels.h"
#include "workout/workoutcharts.h"

#include <QDate>
#include <QLocale>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <vector>

namespace zorvan {

namespace {

constexpr double PageMargin = 12.7;
const QString TitleFamily = QStringLiteral("Comic Sans MS");
const QString BodyFamily = QStringLiteral("Arial");
constexpr char Placeholder[] = ".....";
// The variability figures of an R-R recording: three rows below the average heart rate.
constexpr double HrvFigurePoints = 8;
constexpr double HrvFirstRowTop = 33.6;
constexpr double HrvRowPitch = 4.3;
constexpr double HrvThirdRowTop = 42.2;
// The block of α1 lines in the free corner right of the zone pie (detail band, mm).
constexpr double Alpha1LinesLeft = 133.0;
constexpr double Alpha1LinesTop = 175.0;
constexpr double Alpha1LinesHeight = 38.0;

QFont font(const QString &family, int points, bool bold = false)
{
    QFont f(family, points);
    f.setBold(bold);
    return f;
}

ReportLabel &addLabel(ReportBand &band, const QString &name, double left, double top, const QFont &font,
                      const QColor &color = Qt::black, const QString &text = QLatin1String(Placeholder))
{
    return addReportLabel(band, name, left, top, font, text, color);
}

ReportChart &addChart(ReportBand &band, const QString &name, const QRectF &mm, const Chart &chart)
{
    ReportChart &holder = band.add<ReportChart>(name);
    holder.setPosition(mm.left(), mm.top());
    holder.setSize(mm.size());
    holder.setChart(chart);
    return holder;
}

ReportDateTime &addDateTime(ReportBand &band, const QString &name, double top)
{
    ReportDateTime &field = band.add<ReportDateTime>(name);
    field.setPosition(0, top);
    field.setPlacement(HorizontalPlacement::Right);
    field.setFont(font(BodyFamily, 10));
    return field;
}

// The report's copy of the main chart before it takes over the main chart's look: five
// line curves without marks (altitude and power on scales of their own), transparent walls,
// no legend, 3D depth 5 percent, no grid on the bottom and right axes.
Chart reportLineChart()
{
    Chart chart;
    for (const ChannelRow &row : kChannels) {
        Series series(SeriesKind::Line);
        series.setTitle(channelTitle(row));
        series.setVerticalAxis(row.axis);
        series.setPointMarks(PointMarks::None);
        if (row.ownScaleSpan > 0.0) {
            series.setOwnScale(OwnScale{});
            series.setActive(false);
        }
        chart.addSeries(series);
    }
    chart.walls().back.transparent = true;
    for (Wall *wall : {&chart.walls().bottom, &chart.walls().left}) {
        wall->color = QColor(192, 192, 192);
        wall->transparent = true;
    }
    chart.legend().visible = false;
    chart.setDepthPercent(5);
    chart.axis(AxisId::Bottom).setGridVisible(false);
    chart.axis(AxisId::Right).setGridVisible(false);
    chart.axis(AxisId::Bottom).setDateTime(true);
    return chart;
}

// Over the middle of the chart: the window's notice over its empty chart (no
// samples, or samples not separated by tabs), empty otherwise.
void addNoSamplesLabel(ReportBand &band, const QString &name, double top)
{
    addLabel(band, name, 0, top, font(BodyFamily, 14, true), Qt::red, QString())
        .setPlacement(HorizontalPlacement::Center);
}

// The zone pie of the report: percentages as slice marks, no axes or legend, elevation 315,
// rotation 360, not orthogonal.
Chart reportPieChart()
{
    Chart chart = pieChartTemplate();
    // The slices are reached by index just below, so a template without a series gets one first.
    if (chart.seriesCount() == 0)
        chart.addSeries(Series(SeriesKind::Pie));
    Series &slices = chart.series(PieSlices);
    slices.setMarksVisible(true);
    slices.setPercentFormat(QStringLiteral("##0%"));
    chart.setAxesVisible(false);
    chart.legend().visible = false;
    chart.view3D().elevation = 315;
    chart.view3D().rotation = 360;
    chart.view3D().orthogonal = false;
    chart.walls().back.transparent = true;
    chart.setFrameVisible(false);
    return chart;
}

ReportPage makePortrait()
{
    ReportPage page(QStringLiteral("portraitPage"), QPageLayout::Portrait, PageMargin);
    page.setBaseFont(font(BodyFamily, 10));
    const QFont rowFont = font(TitleFamily, 9);

    ReportBand &title = page.addBand(QStringLiteral("portraitTitleBand"), BandKind::Title, 46.8);
    addLabel(title, QStringLiteral("reportTitleLabel"), 0, 2.1, font(TitleFamily, 18), Qt::blue,
             reportDesignedCaption(QStringLiteral("reportTitleLabel")))
        .setPlacement(HorizontalPlacement::Center);
    addLabel(title, QStringLiteral("reportCommentLabel"), 4.2, 14.8, font(TitleFamily, 14), Qt::blue,
             reportDesignedCaption(QStringLiteral("reportCommentLabel")));
    // The header values, and each channel's average where its row of the table puts it;
    // column by column, as the page was laid out.
    std::vector<ReportSpot> rows = {
        {"reportDateLabel", 4.2, 27.3},  {"reportStartTimeLabel", 4.2, 33.6},   {"reportTotalTimeLabel", 4.2, 40.0},
        {"reportIntervalLabel", 46.6, 27.3}, {"reportPointCountLabel", 46.6, 33.6}, {"reportDataPerPointLabel", 46.6, 40.0},
        {"reportNoteLabel", 143.9, 27.3},
    };
    for (const ChannelRow &row : kChannels)
        rows.push_back(row.reportAverage);
    std::stable_sort(rows.begin(), rows.end(), [](const ReportSpot &a, const ReportSpot &b) {
        return a.left != b.left ? a.left < b.left : a.top < b.top;
    });
    rows.push_back({"reportHrvThirdLineLabel", 97.4, HrvThirdRowTop});
    for (const ReportSpot &row : rows)
        addLabel(title, QLatin1String(row.name), row.left, row.top, rowFont);
    // The third line of an R-R recording's variability figures; empty otherwise.
    page.find<ReportLabel>(QStringLiteral("reportHrvThirdLineLabel"))->setText(QString());
    // The note and the comment run on over several lines rather than ending in an ellipsis;
    // the comment stops above the header rows.
    page.find<ReportLabel>(QStringLiteral("reportNoteLabel"))->setWraps(true);
    page.find<ReportLabel>(QStringLiteral("reportCommentLabel"))->setWraps(true, 27.3 - 14.8);

    ReportBand &detail = page.addBand(QStringLiteral("portraitDetailBand"), BandKind::Detail, 215.6);
    addChart(detail, QStringLiteral("portraitChart"), QRectF(4.2, 4.2, 175.4, 114.6), reportLineChart());
    addNoSamplesLabel(detail, QStringLiteral("reportNoSamplesLabel"), 55.0);
    const QFont headingFont = font(TitleFamily, 12);
    const QFont bodyFont = font(BodyFamily, 10);
    for (const auto &[name, left, top, f] : {
             std::tuple{"heartRateSplitsCaption", 4.2, 122.2, headingFont},
             std::tuple{"speedSplitsCaption", 94.7, 122.2, headingFont},
             std::tuple{"heartRateSplitsHeadings", 4.2, 130.2, bodyFont},
             std::tuple{"speedSplitsHeadings", 94.7, 130.2, bodyFont},
         }) {
        const QString elementName = QLatin1String(name);
        addLabel(detail, elementName, left, top, f, Qt::black,
                 reportDesignedCaption(elementName));
    }
    // The split lists are tables that carry the column headings of heartRateSplitsHeadings and speedSplitsHeadings
    // themselves, so that every column stands under its heading; the heading labels keep
    // their texts but are not painted. Each table reaches down to the zone lines (left) or
    // the pie (right), and its rows shrink until every lap fits.
    for (const auto &[name, mm] : {std::pair{"heartRateSplitsMemo", QRectF(4.2, 130.2, 86.0, 52.0)},
                                   std::pair{"speedSplitsMemo", QRectF(94.7, 130.2, 88.0, 42.4)}}) {
        ReportMemo &memo = detail.add<ReportMemo>(QLatin1String(name));
        memo.setPosition(mm.left(), mm.top());
        memo.setSize(mm.size());
        memo.setFont(bodyFont);
    }
    addChart(detail, QStringLiteral("reportZonePieChart"), QRectF(80.4, 173.3, 59.5, 39.4), reportPieChart());
    // An R-R recording's α1 and thresholds, right of the pie; empty otherwise.
    addLabel(detail, QStringLiteral("reportAlpha1Label"), Alpha1LinesLeft, Alpha1LinesTop, font(BodyFamily, HrvFigurePoints),
             Qt::black, QString())
        .setWraps(true, Alpha1LinesHeight);
    const QFont zoneFont = font(BodyFamily, 10, true);
    addLabel(detail, QStringLiteral("reportZone1Label"), 6.3, 184.2, zoneFont);
    addLabel(detail, QStringLiteral("reportZone2Label"), 6.3, 192.6, zoneFont);
    addLabel(detail, QStringLiteral("reportZone3Label"), 6.3, 201.1, zoneFont);
    // Under the zone lines: the training load of the whole recording.
    addLabel(detail, QStringLiteral("trainingLoadLabel"), 6.3, 209.6, bodyFont).setText(QString());

    ReportBand &footer = page.addBand(QStringLiteral("portraitFooterBand"), BandKind::PageFooter, 8.5);
    addLabel(footer, QStringLiteral("reportFileNameLabel"), 0, 4.2, bodyFont, Qt::black, QString());
    addDateTime(footer, QStringLiteral("reportPrintedAtData"), 4.2);
    return page;
}

// What a further page of the portrait report repeats from the first one.
struct ContinuationTexts
{
    QString heading;      // the file name and "continued"
    QString fileName;     // the footer's
    QString hrCaption;    // heartRateSplitsCaption
    QString speedCaption; // speedSplitsCaption
};

// A further page of the portrait report: a heading naming the file, the two split tables
// under their captions, as wide and at the same places as on the first page but reaching down
// to the footer, and the footer of the first page.
ReportPage makeContinuation(const ContinuationTexts &texts)
{
    ReportPage page(QStringLiteral("portraitPage"), QPageLayout::Portrait, PageMargin);
    page.setBaseFont(font(BodyFamily, 10));
    constexpr double TitleHeight = 12.0;
    constexpr double FooterHeight = 8.5;
    ReportBand &title = page.addBand(QStringLiteral("ContinuedTitleBand"), BandKind::Title, TitleHeight);
    addLabel(title, QStringLiteral("ContinuedTitle"), 4.2, 2.1, font(TitleFamily, 14), Qt::blue,
             texts.heading);

    const double detailHeight = page.printableSize().height() - TitleHeight - FooterHeight;
    ReportBand &detail = page.addBand(QStringLiteral("ContinuedDetailBand"), BandKind::Detail, detailHeight);
    const QFont headingFont = font(TitleFamily, 12);
    constexpr double TableTop = 8.0;
    for (const auto &[name, caption, left, width] :
         {std::tuple{"heartRateSplitsMemo", &texts.hrCaption, 4.2, 86.0},
          std::tuple{"speedSplitsMemo", &texts.speedCaption, 94.7, 88.0}}) {
        const QString memoName = QLatin1String(name);
        addLabel(detail, memoName + QStringLiteral("Caption"), left, 0, headingFont, Qt::black, *caption);
        ReportMemo &memo = detail.add<ReportMemo>(memoName);
        memo.setPosition(left, TableTop);
        memo.setSize(QSizeF(width, detailHeight - TableTop - 2.0));
        memo.setFont(font(BodyFamily, 10));
    }

    ReportBand &footer =
        page.addBand(QStringLiteral("ContinuedFooterBand"), BandKind::PageFooter, FooterHeight);
    addLabel(footer, QStringLiteral("ContinuedFileName"), 0, 4.2, font(BodyFamily, 10), Qt::black,
             texts.fileName);
    addDateTime(footer, QStringLiteral("ContinuedSysData"), 4.2);
    return page;
}

ReportPage makeLandscape()
{
    ReportPage page(QStringLiteral("landscapePage"), QPageLayout::Landscape, PageMargin);
    page.setBaseFont(font(BodyFamily, 10));

    ReportBand &title = page.addBand(QStringLiteral("graphTitleBand"), BandKind::Title, 29.9);
    addLabel(title, QStringLiteral("graphTitleLabel"), 0, 2.1, font(TitleFamily, 18), Qt::blue,
             reportDesignedCaption(QStringLiteral("graphTitleLabel")))
        .setPlacement(HorizontalPlacement::Center);
    addLabel(title, QStringLiteral("graphCommentLabel"), 4.2, 14.8, font(TitleFamily, 14), Qt::blue,
             QStringLiteral(".........."))
        .setWraps(true);

    ReportBand &detail = page.addBand(QStringLiteral("graphDetailBand"), BandKind::Detail, 143.1);
    Chart chart = reportLineChart();
    const char16_t *titles[] = {u"graphHeartRateSeries", u"graphSpeedSeries", u"graphCadenceSeries", u"graphAltitudeSeries", u"graphPowerSeries"};
    for (int i = 0; i < 5; ++i)
        chart.series(i).setTitle(QString::fromUtf16(titles[i]));
    addChart(detail, QStringLiteral("graphChart"), QRectF(4.2, 4.2, 259.3, 134.9), chart);
    addNoSamplesLabel(detail, QStringLiteral("graphNoSamplesLabel"), 65.0);

    ReportBand &footer = page.addBand(QStringLiteral("graphFooterBand"), BandKind::PageFooter, 8.5);
    addLabel(footer, QStringLiteral("graphFileNameLabel"), 0, 2.1, font(BodyFamily, 10), Qt::black, QString());
    addDateTime(footer, QStringLiteral("graphPrintedAtData"), 4.2);
    return page;
}

ReportLabel &label(const ReportLayouts &layouts, const char *name)
{
    const QString key = QLatin1String(name);
    ReportLabel *found = layouts.portraitPage.find<ReportLabel>(key);
    if (!found)
        found = layouts.landscapePage.find<ReportLabel>(key);
    Q_ASSERT(found);
    return *found;
}

Chart &chart(const ReportLayouts &layouts, const char *name)
{
    const QString key = QLatin1String(name);
    ReportChart *found = layouts.portraitPage.find<ReportChart>(key);
    if (!found)
        found = layouts.landscapePage.find<ReportChart>(key);
    Q_ASSERT(found);
    return found->chart();
}

ReportTextSource resolvedTexts(const WorkoutView &input)
{
    ReportTextSource texts = input.texts;
    if (!texts.caption)
        texts.caption = [](const QString &name) { return reportCaption(name); };
    if (!texts.string)
        texts.string = [](const QString &id) { return reportString(id); };
    return texts;
}

void applyLanguage(const ReportPage &page, const ReportTextSource &texts)
{
    for (const QString &name : reportCaptionedElements()) {
        const QString caption = texts.caption(name);
        if (caption.isEmpty())
            continue;
        if (ReportLabel *found = page.find<ReportLabel>(name))
            found->setText(caption);
    }
}

// "Total    Split  km   km tot." -> "Total", "Split", "km", "km tot.": headings are parted by
// two blanks or more, a single blank belongs to a heading.
QStringList columnHeadings(const QString &caption)
{
    static const QRegularExpression parting(QStringLiteral("\\s{2,}"));
    return caption.trimmed().split(parting, Qt::SkipEmptyParts);
}

QString fileNamePart(const QString &path)
{
    // Accepts both separators, whatever the platform: "C:\rides\a.hrm" gives "a.hrm". With no
    // separator both searches give -1, so the text is taken from position 0 and comes back whole.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Takes points, colour and scale; the title and whether the curve is shown are left to the caller.
void copyCurve(Series &target, const Series &source)
{
    target.copyPointsFrom(source);
    target.setColor(source.color());
    // The scale is copied only when both curves have one, so a curve tied to a shared axis does
    // not gain its own, and a target with its own scale keeps it when the source has none.
    if (target.hasOwnScale() && source.hasOwnScale())
        target.setOwnScale(source.ownScale());
}

} // namespace

// The zone text brings its own separator: "Zone 1: ", 120, 140 and "0:12:30" give "Zone 1: 120-140
// (0:12:30)".
QString zoneLineText(const QString &zoneText, int lower, int upper, const QString &timeText)
{
    return zoneText + QString::number(lower) + QLatin1Char('-') + QString::number(upper) +
           QStringLiteral("  (") + timeText + QLatin1Char(')');
}

void takeOverChartLook(Chart &target, const Chart &source)
{
    target.view3D().enabled = source.view3D().enabled;
    target.background() = source.background();
    target.legend() = source.legend();
    for (AxisId id : {AxisId::Bottom, AxisId::Right, AxisId::Left}) {
        target.axis(id) = source.axis(id);
        // An automatic axis would span the copy's own data (the main chart's zone lines reach
        // further than the curves); fixing it to what the source shows keeps the stretch.
        const AxisRange shown = source.range(id);
        target.setAxisRange(id, shown.minimum, shown.maximum);
    }
    target.gradient() = source.gradient();
    target.setHighContrast(source.isHighContrast());
    target.view3D().orthogonal = source.view3D().orthogonal;
    target.setDepthPercent(source.view3D().depthPercent);
}

ReportLayouts makeReportLayouts()
{
    return ReportLayouts{makePortrait(), makeLandscape()};
}

namespace {

// The workout's date as the interface language writes a day ("2. jan. 2027", "2. Jan. 2027",
// "2 Jan 2027"): its long date without the weekday, the month abbreviated. A date the
// program cannot read stays as the file has it.
QString reportDate(const QString &fileDate)
{
    const QDate date = hrmDate(fileDate);
    if (!date.isValid())
        return fileDate;
    const QLocale locale;
    const QString longFormat = locale.dateFormat(QLocale::LongFormat);
    // From the day of the month on ("d" or "dd" outside quotes; "dddd" is the weekday).
    qsizetype day = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < longFormat.size() && day < 0;) {
        if (longFormat[i] == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < longFormat.size() && longFormat[i + run] == longFormat[i])
            ++run;
        if (!quoted && longFormat[i] == u'd' && run <= 2)
            day = i;
        i += run;
    }
    QString format = day >= 0 ? longFormat.mid(day) : longFormat;
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format);
}

} // namespace

namespace {

// The portrait report: header values, the chart as the main chart shows it, the split lists,
// the zone pie and lines.
// Measures texts as a 1200 dpi printer does, in millimetres.
class TextRuler
{
public:
    TextRuler() : m_device(1, 1, QImage::Format_RGB32)
    {
        m_device.setDotsPerMeterX(47244);
        m_device.setDotsPerMeterY(47244);
        m_context.device = &m_device;
        m_context.mapping = PageMapping::forDevice(m_device);
    }
    const PaintContext &context() const { return m_context; }
    double width(const QFont &font, const QString &text) const
    {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_context.mapping.unitsPerMmX;
    }
    double height(const QFont &font) const { return QFontMetricsF(font, &m_device).height() / m_context.mapping.unitsPerMmY; }
    double lineSpacing(const QFont &font) const
    {
        return QFontMetricsF(font, &m_device).lineSpacing() / m_context.mapping.unitsPerMmY;
    }

private:
    QImage m_device;
    PaintContext m_context;
};

// The figures of `lines` (groups of figures parted by two blanks) packed into lines no wider
// than `width` mm in `font`; empty when one figure alone is wider.
QStringList packFigures(const QStringList &lines, const QFont &font, double width, const TextRuler &ruler)
{
    const QString gap = QStringLiteral("  ");
    QStringList packed;
    for (const QString &line : lines) {
        for (const QString &figure : line.split(gap, Qt::SkipEmptyParts)) {
            const QString trimmed = figure.trimmed();
            if (ruler.width(font, trimmed) > width)
                return {};
            if (!packed.isEmpty() && ruler.width(font, packed.back() + gap + trimmed) <= width)
                packed.back() += gap + trimmed;
            else
                packed.append(trimmed);
        }
    }
    return packed;
}

// Places the texts of the portrait title band's two right-hand columns so that none meets
// another: the averages under the note move up into the band where the lowest would hang
// below it, the note wraps down to the first of them, and an R-R recording's variability
// figures take the width up to the note's column (or to the band's edge when that column
// holds only a one-line note), in lines of whole figures in a type small enough for the room.
void fitTitleBandColumns(ReportLayouts &layouts, const QStringList &hrvLines)
{
    ReportPage &page = layouts.portraitPage;
    const QRectF band = page.bandRects().front();
    const TextRuler ruler;
    // Room left between a text's foot and the band's foot, and between two columns.
    constexpr double FootClearance = 0.3;
    constexpr double ColumnGap = 1.5;

    ReportLabel &note = label(layouts, "reportNoteLabel");
    std::vector<ReportLabel *> below;
    std::vector<double> rowTops;
    for (const ChannelRow &row : kChannels) {
        if (row.reportAverage.left != note.left() || row.reportAverage.top <= note.top())
            continue;
        ReportLabel &average = label(layouts, row.reportAverage.name);
        average.setPosition(average.left(), row.reportAverage.top);
        if (row.reportAverage.top + ruler.height(average.font()) <= band.height() - FootClearance)
            rowTops.push_back(row.reportAverage.top);
        if (!average.text().isEmpty())
            below.push_back(&average);
    }
    std::sort(below.begin(), below.end(), [](const ReportLabel *a, const ReportLabel *b) { return a->top() < b->top(); });
    std::sort(rowTops.begin(), rowTops.end());
    if (!below.empty() && below.back()->top() + ruler.height(below.back()->font()) > band.height() - FootClearance) {
        const std::size_t count = below.size();
        if (count <= rowTops.size()) {
            // Into the lowest rows that the band holds, in their order.
            for (std::size_t i = 0; i < count; ++i)
                below[i]->setPosition(below[i]->left(), rowTops[rowTops.size() - count + i]);
        } else {
            const double lowest = band.height() - FootClearance - ruler.height(below.back()->font());
            const double pitch = (lowest - note.top()) / double(count);
            for (std::size_t i = 0; i < count; ++i)
                below[i]->setPosition(below[i]->left(), note.top() + double(i + 1) * pitch);
        }
    }
    const double noteFoot = below.empty() ? band.height() : below.front()->top() - FootClearance;
    note.setWraps(true, std::max(0.1, noteFoot - note.top()));

    // The rows of the figures as designed (a form fills the same layout again for each recording):
    // the cadence and speed averages, and an empty third line.
    const char *figureRows[] = {"reportAverageCadenceLabel", "reportAverageSpeedLabel", "reportHrvThirdLineLabel"};
    const ReportLabel &heartRate = label(layouts, "reportAverageHeartRateLabel");
    for (const char *name : figureRows) {
        ReportLabel &row = label(layouts, name);
        const auto designed = std::find_if(kChannels.begin(), kChannels.end(), [&](const ChannelRow &channel) {
            return row.name() == QLatin1String(channel.reportAverage.name);
        });
        row.setPosition(row.left(), designed != kChannels.end() ? designed->reportAverage.top : HrvThirdRowTop);
        if (designed == kChannels.end())
            row.setText(QString());
        row.setFont(heartRate.font());
        row.setAutoWidth();
        row.setWraps(false);
    }
    if (hrvLines.isEmpty())
        return;
    const bool columnFree = below.empty() && note.printedLines(band, ruler.context()).size() <= 1;
    ReportLabel &first = label(layouts, figureRows[0]);
    const double left = first.left();
    const double width = (columnFree ? band.width() : note.left() - ColumnGap) - left;
    // Lines packed smaller start right under the heart rate, for more room.
    const double packedTop = std::min(HrvFirstRowTop, heartRate.top() + ruler.height(heartRate.font()) + FootClearance);
    const double room = band.height() - FootClearance - packedTop;
    // A little slack for the rounding of other devices' metrics.
    const double measuredWidth = width * 0.97;

    QFont figureFont = first.font();
    QStringList lines;
    double pitch = HrvRowPitch;
    double firstTop = HrvFirstRowTop;
    // As designed where the three lines fit; else whole figures to a line, as large as the room allows.
    figureFont.setPointSizeF(HrvFigurePoints);
    const bool designedFits = hrvLines.size() <= 3 && std::all_of(hrvLines.begin(), hrvLines.end(), [&](const QString &line) {
        return ruler.width(figureFont, line) <= measuredWidth;
    });
    if (designedFits) {
        lines = hrvLines;
    } else {
        constexpr double SmallestPoints = 5;
        firstTop = packedTop;
        for (double points = HrvFigurePoints; points >= SmallestPoints - 1e-9; points -= 0.25) {
            figureFont.setPointSizeF(points);
            lines = packFigures(hrvLines, figureFont, measuredWidth, ruler);
            pitch = ruler.lineSpacing(figureFont);
            if (!lines.isEmpty() &&
                double(lines.size() - 1) * pitch + ruler.height(figureFont) <= room)
                break;
        }
        if (lines.isEmpty())
            lines = hrvLines; // wider than any type allows: cut at the room's edge
    }
    // The lines shared out over the three labels, one after the other.
    const qsizetype perLabel = (lines.size() + 2) / 3;
    for (int row = 0; row < 3; ++row) {
        ReportLabel &figures = label(layouts, figureRows[row]);
        const QStringList own = lines.mid(row * perLabel, perLabel);
        figures.setText(own.join(QChar::LineSeparator));
        figures.setFont(figureFont);
        const double top = firstTop + double(row * perLabel) * pitch;
        figures.setPosition(left, top);
        figures.setFixedWidth(width);
        figures.setWraps(true, std::max(0.1, band.height() - top));
    }
}

void fillPortrait(ReportLayouts &layouts, const WorkoutView &input, const ReportTextSource &texts)
{
    auto text = [&texts](const char *id) { return texts.string(QLatin1String(id)); };

    applyLanguage(layouts.portraitPage, texts);
    label(layouts, "reportCommentLabel").setText(input.comment);
    label(layouts, "reportFileNameLabel").setText(fileNamePart(input.fileNameText));

    Chart &portrait = chart(layouts, "portraitChart");
    for (int curve = 0; curve < kAllChannelCount; ++curve)
        copyCurve(portrait.series(curve), input.channels[std::size_t(curve)].series);

    const std::pair<const char *, const QStringList *> tables[] = {{"heartRateSplitsMemo", &input.hrSplitLines},
                                                                   {"speedSplitsMemo", &input.speedSplitLines}};
    const char *headingLabels[] = {"heartRateSplitsHeadings", "speedSplitsHeadings"};
    for (size_t i = 0; i < 2; ++i) {
        ReportMemo &memo = *layouts.portraitPage.find<ReportMemo>(QLatin1String(tables[i].first));
        memo.setLines(*tables[i].second);
        ReportLabel &heading = label(layouts, headingLabels[i]);
        memo.setColumnHeadings(columnHeadings(heading.text()));
        heading.setVisible(false);
    }

    for (int curve = 0; curve < kAllChannelCount; ++curve)
        portrait.series(curve).setActive(input.channels[std::size_t(curve)].shown);

    chart(layouts, "reportZonePieChart").series(PieSlices).copyPointsFrom(input.zonePie);

    label(layouts, "reportDateLabel").setText(text("IDS_0") + reportDate(input.date));
    label(layouts, "reportStartTimeLabel").setText(text("IDS_1") + input.startTime);
    label(layouts, "reportTotalTimeLabel").setText(text("IDS_2") + input.length);
    label(layouts, "reportIntervalLabel").setText(text("IDS_3") + QString::number(input.interval));

    for (const ChannelRow &row : kChannels)
        label(layouts, row.reportAverage.name).setText(input.channel(row.channel).averageText);
    // R-R recordings: the variability figures stand in the rows of the cadence and speed averages.
    // One line each; a line too long for the corner runs on below.
    label(layouts, "reportAlpha1Label").setText(input.alpha1Lines.join(QChar::LineSeparator));
    label(layouts, "reportNoSamplesLabel").setText(input.chartNoticeText);
    label(layouts, "trainingLoadLabel").setText(input.trainingLoadText);
    label(layouts, "reportPointCountLabel").setText(input.pointCountText);
    label(layouts, "reportNoteLabel").setText(input.noteText);
    fitTitleBandColumns(layouts, input.hrvLines);

    const char *zoneLabels[] = {"reportZone1Label", "reportZone2Label", "reportZone3Label"};
    const char *zoneIds[] = {"IDS_4", "IDS_6", "IDS_8"};
    // The zone's own colour may be too pale for white paper (yellow); its text takes a shade that reads.
    for (size_t zone = 0; zone < 3; ++zone)
        label(layouts, zoneLabels[zone]).setColor(readableOn(input.zoneColors[zone], Qt::white));
    for (size_t zone = 0; zone < 3; ++zone) {
        label(layouts, zoneLabels[zone])
            .setText(zoneLineText(text(zoneIds[zone]), input.zoneLower[zone], input.zoneUpper[zone],
                                  input.zoneTimeTexts[zone]));
    }

    takeOverChartLook(portrait, input.mainChart);
    label(layouts, "reportDataPerPointLabel").setText(text("IDS_11") + QString::number(input.dataPerPoint));
    for (int curve = 0; curve < kAllChannelCount; ++curve)
        portrait.series(curve).setTitle(input.channels[std::size_t(curve)].series.title());

    // The laps that the first page cannot hold go on further pages.
    ContinuationTexts further;
    further.fileName = label(layouts, "reportFileNameLabel").text();
    further.heading = (further.fileName.isEmpty() ? label(layouts, "reportTitleLabel").text() : further.fileName) +
                      QStringLiteral(" (") + reportContinuedText() + QLatin1Char(')');
    further.hrCaption = label(layouts, "heartRateSplitsCaption").text();
    further.speedCaption = label(layouts, "speedSplitsCaption").text();
    layouts.portraitPage.setContinuation([further] { return makeContinuation(further); });
}

// The landscape graph page: every curve the file has over the stretch the main chart shows.
void fillLandscape(ReportLayouts &layouts, const WorkoutView &input, const ReportTextSource &texts)
{
    applyLanguage(layouts.landscapePage, texts);
    Chart &landscape = chart(layouts, "graphChart");
    takeOverChartLook(landscape, input.mainChart);
    // The graph page shows every curve the file has, whatever the check boxes say (the first
    // three always, as the page was designed).
    for (int curve = 0; curve < kAllChannelCount; ++curve) {
        const Series &source = input.channels[std::size_t(curve)].series;
        copyCurve(landscape.series(curve), source);
        landscape.series(curve).setActive(curve < kFirstCurves || !source.isEmpty());
        landscape.series(curve).setTitle(source.title());
    }
    label(layouts, "graphFileNameLabel").setText(fileNamePart(input.fileNameText));
    label(layouts, "graphCommentLabel").setText(input.comment);
    label(layouts, "graphNoSamplesLabel").setText(input.chartNoticeText);
}

} // namespace

void fillReportLayout(ReportLayouts &layouts, const WorkoutView &input, ReportChoice page)
{
    const ReportTextSource texts = resolvedTexts(input);
    if (page == ReportChoice::Portrait)
        fillPortrait(layouts, input, texts);
    else
        fillLandscape(layouts, input, texts);
}

} // namespace zorvan
