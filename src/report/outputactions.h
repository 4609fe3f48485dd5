#pragma once

// The bodies of the main window's four output actions. The window calls them from its
// handlers of the same names, passing itself as `parentWindow` (the parent of dialogs), its main
// chart mainChartWidget, the view of what it shows and its ReportComment.
//
// Also the same outputs without a window on screen, for exports from the command line.

#include "report/reportform.h"
#include "report/reportoutput.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace zorvan {

class Chart;
class ChartWidget;

// The view of what the window shows, for a report with the comment given.
using WorkoutViewSource = std::function<WorkoutView(const QString &comment)>;

// Asks for the comment (title "IDS_223", prompt "IDS_224", today's date in the short date
// format, at most 255 characters); Cancel gives today's date.
QString askReportComment(QWidget *parentWindow);

// previewReportPage / previewGraphicsPage: empties ReportComment, asks for the comment, creates a
// report form and previews portraitPage / landscapePage without blocking the window. The form is
// released when its own preview closes. Returns the preview window. Its Export PDF offers
// the name of `workoutFile` (the open workout; empty: none) with ".pdf", in its folder.
QPrintPreviewDialog *previewReportPage(QWidget *parentWindow, const WorkoutViewSource &view, QString &ReportComment,
                                   const QString &workoutFile = {});
QPrintPreviewDialog *previewGraphicsPage(QWidget *parentWindow, const WorkoutViewSource &view, QString &ReportComment,
                                    const QString &workoutFile = {});

// printGraph: prints mainChartWidget at once on the default printer, landscape, one job
// "mainChartWidget", the chart scaled into the page less 15 percent margins. Without a printer, or
// when the printer fails, a message says so and nothing is printed.
void printGraph(QWidget *parentWindow, const ChartWidget &mainChartWidget);

// What the picture save dialog savePictureDialog keeps between uses: the file name chosen
// last, offered again at the next use. The window holds it.
struct SavePictureDialogState
{
    QString fileName;
};

// saveBitmap: asks for a file name (savePictureDialog) and saves mainChartWidget as shown, at its
// on-screen size, as a Windows bitmap; "Cannot create file %s" when it cannot be written. It
// offers the name of `workoutFile` (the open workout) with ".bmp" in its folder, or the
// previous choice while no workout is open. ".bmp" is added to a name without an extension,
// and replacing an existing file is asked about first (askSaveFileName).
void saveBitmap(QWidget *parentWindow, const ChartWidget &mainChartWidget, SavePictureDialogState &savePictureDialog,
                   const QString &workoutFile = {});

// The area of a page (device units) that a printed chart fills: the page less 15 percent of
// its width at the left and the right and 15 percent of its height at the top and bottom.
QRectF chartPrintArea(const QRectF &page);

// Prints the chart on `printer` as one landscape job titled "mainChartWidget". On failure the job is
// aborted and the result says why.
OutputResult printChart(QPrinter &printer, const Chart &chart);

// Saves an image as a Windows bitmap ("bmp") or PNG ("png"). The file is replaced only when
// the whole picture has been written; a read-only file or a missing folder gives
// "Cannot create file %s". The image is taken over: it is made opaque in place.
OutputResult savePicture(QImage image, const QString &fileName, const char *format);

// Bytes that drawing and saving a picture of `size` pixels in `format` takes at most, and the
// message that says the memory is not there when the process cannot have them (nothing when
// it can, or when what it can have is not known).
qint64 pictureBytes(const QSize &size, const char *format);
std::optional<QString> pictureMemoryProblem(const QSize &size, const char *format);

// Command-line exports of a workout view, without any window.
// writeReport: the portrait report (or the landscape graph page) of `view` as PDF.
// writeChartPicture: `chart` drawn at `size` as PNG or BMP, chosen by the file name's extension.
OutputResult writeReport(const WorkoutView &view, ReportChoice choice, const QString &fileName);
OutputResult writeChartPicture(const Chart &chart, const QSize &size, const QString &fileName);

} // namespace zorvan
