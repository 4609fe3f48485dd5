#include "report/seasonreport.h"

#include "report/reporttexts.h"
#include "workout/seasoncharts.h"
#include "workout/seasontexts.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

namespace zorvan {

namespace {

constexpr double Margin = 12.7;
constexpr double TitleHeight = 18.0;
constexpr double ChartWidth = 88.0;
constexpr double ChartHeight = 62.0;
constexpr double ChartGap = 6.0;
constexpr double CaptionHeight = 5.0;
constexpr double FooterHeight = 8.5;

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QStringList headings(int language)
{
    QStringList texts;
    for (int c = 0; c < SeasonColumnCount; ++c)
        texts << seasonColumnTitle(SeasonColumn(c), language);
    return texts;
}

QStringList tableLines(const std::vector<WorkoutFigures> &rows, int language)
{
    std::vector<const WorkoutFigures *> sorted;
    for (const WorkoutFigures &row : rows)
        sorted.push_back(&row);
    std::stable_sort(sorted.begin(), sorted.end(), [](const WorkoutFigures *a, const WorkoutFigures *b) {
        return seasonSortKey(*a, SeasonColumn::Date).toDouble() < seasonSortKey(*b, SeasonColumn::Date).toDouble();
    });
    QStringList lines;
    for (const WorkoutFigures *row : sorted) {
        QStringList cells;
        for (int c = 0; c < SeasonColumnCount; ++c)
            cells << seasonCell(*row, SeasonColumn(c), language);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

// "87 workouts, 7 Sep 2026 – 29 Nov 2026"
QString spanText(const std::vector<WorkoutFigures> &rows, int language)
{
    QDate first, last;
    for (const WorkoutFigures &row : rows) {
        if (!row.date.isValid())
            continue;
        if (!first.isValid() || row.date < first)
            first = row.date;
        if (!last.isValid() || row.date > last)
            last = row.date;
    }
    QString text = seasonText(SeasonText::WorkoutCount, language).arg(rows.size());
    if (first.isValid())
        text += QStringLiteral(", ") + QLocale().toString(first, QLocale::ShortFormat) + QStringLiteral(" \u2013 ")
                + QLocale().toString(last, QLocale::ShortFormat);
    return text;
}

ReportMemo &addTable(ReportBand &band, double top, double height, int language)
{
    ReportMemo &table = band.add<ReportMemo>(QStringLiteral("SeasonTable"));
    table.setPosition(0, top);
    table.setSize(QSizeF(184.6, height));
    table.setFont(font(8));
    table.setColumnHeadings(headings(language));
    return table;
}

void addFooter(ReportPage &page, const QString &folder)
{
    ReportBand &footer = page.addBand(QStringLiteral("SeasonFooter"), BandKind::PageFooter, FooterHeight);
    addReportLabel(footer, QStringLiteral("SeasonFolder"), 0, 2.1, font(9), QDir::toNativeSeparators(folder));
}

ReportPage continuationPage(const QString &folder, const QString &heading, int language)
{
    ReportPage page(QStringLiteral("SeasonReport"), QPageLayout::Portrait, Margin);
    ReportBand &title = page.addBand(QStringLiteral("SeasonContinuedTitle"), BandKind::Title, 10.0);
    addReportLabel(title, QStringLiteral("SeasonContinued"), 0, 1.0, font(12, true), heading, Qt::blue);
    const double height = page.printableSize().height() - 10.0 - FooterHeight;
    ReportBand &detail = page.addBand(QStringLiteral("SeasonContinuedDetail"), BandKind::Detail, height);
    addTable(detail, 0, height, language);
    addFooter(page, folder);
    return page;
}

} // namespace

ReportPage seasonReportPage(const QString &folder, const std::vector<WorkoutFigures> &rows, int language)
{
    ReportPage page(QStringLiteral("SeasonReport"), QPageLayout::Portrait, Margin);
    page.setBaseFont(font(10));
    const QString heading = seasonText(SeasonText::WindowTitle, language);
    ReportBand &title = page.addBand(QStringLiteral("SeasonTitleBand"), BandKind::Title, TitleHeight);
    addReportLabel(title, QStringLiteral("SeasonTitle"), 0, 1.0, font(16, true), heading, Qt::blue);
    addReportLabel(title, QStringLiteral("SeasonSpan"), 0, 10.0, font(10), spanText(rows, language));

    const double detailHeight = page.printableSize().height() - TitleHeight - FooterHeight;
    ReportBand &detail = page.addBand(QStringLiteral("SeasonDetail"), BandKind::Detail, detailHeight);
    const SeasonCharts charts = seasonCharts(rows, language);
    const struct
    {
        const char *name;
        const Chart *chart;
        QString caption;
        int column, row;
    } grid[] = {
        {"WeeklyLoadChart", &charts.weeklyLoad, charts.weeklyLoadTitle, 0, 0},
        {"FitnessChart", &charts.fitness, charts.fitnessTitle, 1, 0},
        {"HrvChart", &charts.hrv, charts.hrvTitle, 0, 1},
    };
    for (const auto &cell : grid) {
        const double left = cell.column * (ChartWidth + ChartGap);
        const double top = cell.row * (ChartHeight + CaptionHeight + ChartGap);
        addReportLabel(detail, QLatin1String(cell.name) + QStringLiteral("Caption"), left, top, font(10, true),
                 cell.caption);
        ReportChart &holder = detail.add<ReportChart>(QLatin1String(cell.name));
        holder.setPosition(left, top + CaptionHeight);
        holder.setSize(QSizeF(ChartWidth, ChartHeight));
        holder.setChart(*cell.chart);
    }
    const double tableTop = 2 * (ChartHeight + CaptionHeight + ChartGap);
    ReportMemo &table = addTable(detail, tableTop, detailHeight - tableTop, language);
    table.setLines(tableLines(rows, language));
    addFooter(page, folder);
    page.setContinuation([folder, heading, language] {
        return continuationPage(folder, heading + QStringLiteral(" (") + reportContinuedText() + u')',
                                language);
    });
    return page;
}

} // namespace zorvan
