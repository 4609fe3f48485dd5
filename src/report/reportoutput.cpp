#include "report/reportoutput.h"

#include "base/regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace zorvan {

namespace {

constexpr double InchesPerMeter = 1 / 0.0254;

PaintContext contextOf(const QPainter &painter, const QDateTime &printedAt)
{
    PaintContext context;
    context.device = painter.device();
    if (context.device)
        context.mapping = PageMapping::forDevice(*context.device);
    context.printedAt = printedAt;
    return context;
}

} // namespace

QString cannotCreateFileMessage(const QString &fileName, const QString &reason)
{
    const QString message = QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(fileName));
    return reason.isEmpty() ? message : message + QStringLiteral(": ") + reason;
}

OutputResult writeFailure(const QString &fileName, const FileWrite &written)
{
    const QString reason =
        written.status == FileWrite::Status::NotRegular ? QStringLiteral("it is not a regular file") : written.reason;
    return {false, cannotCreateFileMessage(fileName, reason), reason};
}

void paintReportPage(QPainter &painter, const ReportPage &page, const QDateTime &printedAt)
{
    page.paint(painter, contextOf(painter, printedAt));
}

OutputResult printReportPage(QPagedPaintDevice &device, const ReportPage &page, const QDateTime &printedAt)
{
    const OutputResult failed{false, QCoreApplication::translate("zorvan", "The page could not be printed."), {}};
    device.setPageLayout(page.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return failed;
    const PaintContext context = contextOf(painter, printedAt);
    page.paint(painter, context);
    for (const ReportPage &further : page.continuationPages(context)) {
        if (!device.newPage()) {
            painter.end();
            return failed;
        }
        further.paint(painter, context);
    }
    if (!painter.end())
        return failed;
    return {};
}

OutputResult writeReportPdf(const ReportPage &page, const QString &fileName, const QDateTime &printedAt)
{
    // The page is made in memory and stored in one atomic write: the PDF
    // writer does not notice a write that fails on the way (a full disk).
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Zorvan"));
        writer.setResolution(1200);
        if (!printReportPage(writer, page, printedAt).ok)
            return {false, cannotCreateFileMessage(fileName), {}};
    }
    if (const FileWrite written = writeFileAtomically(fileName, pdf.data()); !written.isWritten())
        return writeFailure(fileName, written);
    return {};
}

QImage renderReportPage(const ReportPage &page, int dpi, const QDateTime &printedAt, int sheet)
{
    const double pixelsPerMm = dpi / 25.4;
    const QSizeF paper = page.paperSize();
    QImage image(QSize(int(std::lround(paper.width() * pixelsPerMm)), int(std::lround(paper.height() * pixelsPerMm))),
                 QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dpi * InchesPerMeter));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QMarginsF margins = page.pageLayout().margins(QPageLayout::Millimeter);
    painter.translate(margins.left() * pixelsPerMm, margins.top() * pixelsPerMm);
    const PaintContext context = contextOf(painter, printedAt);
    if (sheet <= 0) {
        page.paint(painter, context);
        return image;
    }
    const std::deque<ReportPage> further = page.continuationPages(context);
    if (size_t(sheet) > further.size())
        return QImage();
    further[size_t(sheet) - 1].paint(painter, context);
    return image;
}

} // namespace zorvan
