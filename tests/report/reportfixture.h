#pragma once

#include "report/reportlayouts.h"
#include "ui/language/catalogues.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <ostream>

// Readable failure output for Qt strings.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zorvan::test {

// A report input as the main window would give it for a small zoomed recording.
WorkoutView sampleInput(int language = English);

// Both layouts, each filled from `input` as the form of its page fills it.
inline ReportLayouts bothPages(const WorkoutView &input)
{
    ReportLayouts layouts = makeReportLayouts();
    fillReportLayout(layouts, input, ReportChoice::Portrait);
    fillReportLayout(layouts, input, ReportChoice::Landscape);
    return layouts;
}

// Split lists of `laps` laps of 61 s each, as the split tab writes them, every row its own;
// `lapTime(n)` is the total time that lap n (from 1) ends at, as the rows show it.
QStringList hrSplitLines(int laps);
QStringList speedSplitLines(int laps);
QString lapTime(int lap);

// Number of pixels inside `area` (image pixels) whose colour is close to `color`.
int countPixels(const QImage &image, const QRect &area, const QColor &color, int tolerance = 60);

// Split lists of `laps` laps of 61 s each, as the split tab writes them, every row its own;
// `lapTime(n)` is the total time that lap n (from 1) ends at, as the rows show it.
QStringList hrSplitLines(int laps);
QStringList speedSplitLines(int laps);
QString lapTime(int lap);

// Number of pixels inside `area` that are not white.
int countInk(const QImage &image, const QRect &area);

// The rectangle (image pixels) of a millimetre rectangle on the printable area of `page`
// rendered at `dpi`.
QRect pixelRect(const ReportPage &page, const QRectF &mmOnPrintable, int dpi);

} // namespace zorvan::test
