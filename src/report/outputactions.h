#pragma once

// The bodies of the main window's four output actions. The window calls them from its
// handlers of the same names, passing itself as `parentWindow` (the parent of dialogs), its main
// chart mainChartWidget, the view of what it shows and its ReportComment.
//
// The outputs without a window (the report as PDF, the chart as a picture) are in
// report/workoutexport.h, which the exports from the command line use.

#include "report/reportform.h"
#include "report/reportoutput.h"
#include "report/workoutexport.h"

#include <QRectF>
#include <QString>

#include <functional>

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


} // namespace zorvan
