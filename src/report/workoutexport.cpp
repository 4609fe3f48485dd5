#include "report/workoutexport.h"

#include "base/memorylimit.h"
#include "base/regularfile.h"
#include "chart/chartrenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorvan {

ReportPage filledReportPage(const WorkoutView &view, ReportChoice choice)
{
    ReportLayouts layouts = makeReportLayouts();
    fillReportLayout(layouts, view, choice);
    return std::move(choice == ReportChoice::Portrait ? layouts.portraitPage : layouts.landscapePage);
}

namespace {

// Bytes of a 24-bit Windows bitmap of that size: the headers and rows padded to 4 bytes.
qint64 bitmapFileBytes(const QSize &size)
{
    return 54 + ((qint64(size.width()) * 3 + 3) & ~qint64(3)) * size.height();
}

// The image as opaque RGB32, as QImage::convertToFormat gives it, but in place and on this
// thread: Qt converts a large image on worker threads and, when none can be started (a
// memory limit), waits for them for ever.
QImage opaque(QImage image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] |= 0xff000000u;
        }
        image.reinterpretAsFormat(QImage::Format_RGB32);
        return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Qt fills large areas on worker threads and waits for them; when a thread cannot be started
// (its stack does not fit under the address-space limit), it waits for ever. Each thread takes
// its stack and a heap arena of the address space: with less room than that left for every
// processor once the picture is made, the picture is drawn in bands too low to be filled on
// threads.
bool threadsMayFail(const QSize &size)
{
    constexpr qint64 PerThread = (8 + 64) * 1024 * 1024;
    const std::optional<qint64> room = addressSpaceLeft();
    return room && *room - 4 * qint64(size.width()) * size.height() < PerThread * QThread::idealThreadCount();
}

QImage renderInBands(const Chart &chart, const QSize &size)
{
    constexpr int BandRows = 64;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QImage band(size.width(), BandRows, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || band.isNull())
        return QImage();
    for (int top = 0; top < size.height(); top += BandRows) {
        band.fill(Qt::white);
        QPainter painter(&band);
        painter.translate(0, -top);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
        painter.end();
        const int rows = std::min(BandRows, size.height() - top);
        for (int row = 0; row < rows; ++row)
            std::memcpy(image.scanLine(top + row), band.constScanLine(row), size_t(band.bytesPerLine()));
    }
    return image;
}

QString notEnoughMemoryForPicture(const QSize &size)
{
    return QCoreApplication::translate("Workoutexport", "Not enough memory to draw the chart at %1×%2 pixels.")
        .arg(size.width())
        .arg(size.height());
}

} // namespace

qint64 pictureBytes(const QSize &size, const char *format)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    // The drawn image (4 bytes a pixel) and the encoded file; a PNG of a chart is far
    // smaller than the image, but its buffer may grow to twice its size on the way.
    const qint64 encoded = qstrcmp(format, "bmp") == 0 ? bitmapFileBytes(size) : 2 * 4 * pixels;
    return 4 * pixels + encoded;
}

std::optional<QString> pictureMemoryProblem(const QSize &size, const char *format)
{
    const std::optional<qint64> available = allocatableBytes();
    const qint64 needed = pictureBytes(size, format);
    if (!available || needed <= *available)
        return std::nullopt;
    constexpr qint64 Megabyte = 1024 * 1024;
    return notEnoughMemoryForPicture(size) + QLatin1Char(' ') +
           QCoreApplication::translate("Workoutexport", "It needs about %1 MB, and %2 MB can be had.")
               .arg((needed + Megabyte - 1) / Megabyte)
               .arg(*available / Megabyte);
}

OutputResult savePicture(QImage image, const QString &fileName, const char *format)
{
    const QFileInfo info(fileName);
    // Replacing goes through a new file, which would also replace a read-only one.
    if (info.exists() && !info.isFile())
        return writeFailure(fileName, {FileWrite::Status::NotRegular, {}, {}});
    if (info.exists() && !info.isWritable())
        return writeFailure(fileName, {FileWrite::Status::Failed, qt_error_string(EACCES), {}});
    // Encoded in memory and stored in one atomic write, so that a write that
    // fails on the way (a full disk) is seen and the old file kept. A bitmap's
    // size is known: its buffer is made once, not grown by copies.
    QByteArray bytes;
    if (qstrcmp(format, "bmp") == 0)
        bytes.reserve(bitmapFileBytes(image.size()));
    QBuffer encoded(&bytes);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (!writer.write(opaque(std::move(image))))
        return {false, cannotCreateFileMessage(fileName, writer.errorString()), writer.errorString()};
    if (const FileWrite written = writeFileAtomically(fileName, encoded.data()); !written.isWritten())
        return writeFailure(fileName, written);
    return {};
}

OutputResult writeReport(const WorkoutView &view, ReportChoice choice, const QString &fileName)
{
    return writeReportPdf(filledReportPage(view, choice), fileName);
}

OutputResult writeChartPicture(const Chart &chart, const QSize &size, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png"))
        return {false, QCoreApplication::translate("Workoutexport", "Unknown picture type: %1 (use .png or .bmp)")
                           .arg(fileName),
                {}};
    if (size.width() <= 0 || size.height() <= 0)
        return {false, QCoreApplication::translate("Workoutexport", "Invalid picture size"),
                {}};
    const char *format = suffix == QLatin1String("bmp") ? "bmp" : "png";
    if (const std::optional<QString> problem = pictureMemoryProblem(size, format))
        return {false, *problem, *problem};
    QImage image = threadsMayFail(size) ? renderInBands(chart, size) : renderImage(chart, size);
    if (image.isNull())
        return {false, notEnoughMemoryForPicture(size), notEnoughMemoryForPicture(size)};
    return savePicture(std::move(image), fileName, format);
}

} // namespace zorvan
