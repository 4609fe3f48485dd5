#pragma once

// The outputs of a workout that need no window: the report page as PDF (QPdfWriter, through
// the same page painter as the preview and the printer), the main chart as a PNG or Windows
// bitmap picture (QImage). The command-line exports and the window's own picture and PDF
// saves use them alike; nothing here creates a widget, so they run under a QGuiApplication.

#include "report/reportlayouts.h"
#include "report/reportoutput.h"
#include "workout/workoutview.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace zorvan {

class Chart;

// The layout `choice` of the report filled from `view`, as the report form prints it.
ReportPage filledReportPage(const WorkoutView &view, ReportChoice choice);

// writeReport: the portrait report (or the landscape graph page) of `view` as PDF.
// writeChartPicture: `chart` drawn at `size` as PNG or BMP, chosen by the file name's extension.
OutputResult writeReport(const WorkoutView &view, ReportChoice choice, const QString &fileName);
OutputResult writeChartPicture(const Chart &chart, const QSize &size, const QString &fileName);

// Saves an image as a Windows bitmap ("bmp") or PNG ("png"). The file is replaced only when
// the whole picture has been written; a read-only file or a missing folder gives
// "Cannot create file %s". The image is taken over: it is made opaque in place.
OutputResult savePicture(QImage image, const QString &fileName, const char *format);

// Bytes that drawing and saving a picture of `size` pixels in `format` takes at most, and the
// message that says the memory is not there when the process cannot have them (nothing when
// it can, or when what it can have is not known).
qint64 pictureBytes(const QSize &size, const char *format);
std::optional<QString> pictureMemoryProblem(const QSize &size, const char *format);

} // namespace zorvan
