// The portrait report of arbitrary lap text: the laps ReadSplits finds in the input and
// the input's own lines, as tab-separated rows of the two split tables (the note is the
// first line), laid out on the report page and its further pages and painted at a low
// resolution. Every row is printed once: the rows of all pages add up to the lines.
#include "analysis/splits.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "report/reportlayouts.h"
#include "report/reportoutput.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Rows printed of one table over the page and its further pages.
qsizetype rowsPrinted(const zorvan::ReportPage &page, const std::deque<zorvan::ReportPage> &further,
                      const QString &table, const zorvan::PaintContext &context)
{
    qsizetype printed = 0;
    const auto count = [&](const zorvan::ReportPage &sheet) {
        const auto *memo = sheet.find<zorvan::ReportMemo>(table);
        if (memo && memo->isVisible())
            printed += memo->tableLayout(context).rowsShown;
    };
    count(page);
    for (const zorvan::ReportPage &sheet : further)
        count(sheet);
    return printed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = zorvan::decode8Bit(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const zorvan::TextLines lines(text);
    zorvan::WorkoutView view;
    for (const zorvan::SplitRow &row : zorvan::ReadSplits(lines).rows)
        view.hrSplitLines << row.timeText + QLatin1Char('\t') + row.heartRateText;
    for (qsizetype i = 1; i < lines.size(); ++i)
        view.speedSplitLines << lines[i].toString();
    view.noteText = lines.size() > 0 ? lines[0].toString() : QString();
    view.comment = view.noteText;

    zorvan::ReportLayouts layouts = zorvan::makeReportLayouts();
    zorvan::fillReportLayout(layouts, view, zorvan::ReportChoice::Portrait);
    const zorvan::ReportPage &page = layouts.portraitPage;

    // 20 dots per inch: a page of 165 x 234 pixels.
    QImage image(165, 234, QImage::Format_RGB32);
    image.setDotsPerMeterX(787);
    image.setDotsPerMeterY(787);
    image.fill(Qt::white);
    QPainter painter(&image);
    zorvan::PaintContext context;
    context.device = &image;
    context.mapping = zorvan::PageMapping::forDevice(image);
    page.paint(painter, context);
    const std::deque<zorvan::ReportPage> further = page.continuationPages(context);
    for (const zorvan::ReportPage &sheet : further)
        sheet.paint(painter, context);
    painter.end();

    if (rowsPrinted(page, further, QStringLiteral("heartRateSplitsMemo"), context) != view.hrSplitLines.size() ||
        rowsPrinted(page, further, QStringLiteral("speedSplitsMemo"), context) != view.speedSplitLines.size())
        std::abort();
    return 0;
}
