#include "report/outputactions.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/savefilename.h"
#include "ui/language/language.h"
#include "chart/chartrenderer.h"
#include "chart/chartwidget.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace zorvan {

namespace {

constexpr int CommentLength = 255;
constexpr double PrintMargin = 0.15;

QPrintPreviewDialog *previewReport(QWidget *parentWindow, const WorkoutViewSource &view, QString &ReportComment,
                                   ReportChoice choice, const QString &workoutFile)
{
    ReportComment.clear();
    ReportComment = askReportComment(parentWindow);
    auto *form = new ReportForm(view(ReportComment), choice);
    return form->preview(parentWindow, workoutFile);
}

} // namespace

QString askReportComment(QWidget *parentWindow)
{
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const std::optional<QString> answer = dialogs().textInput(
        parentWindow, QCoreApplication::translate("Outputactions", "Add a comment to the report"), QCoreApplication::translate("Outputactions", "Comment"), today, CommentLength);
    return answer ? answer->left(CommentLength) : today;
}

QPrintPreviewDialog *previewReportPage(QWidget *parentWindow, const WorkoutViewSource &view, QString &ReportComment,
                                   const QString &workoutFile)
{
    return previewReport(parentWindow, view, ReportComment, ReportChoice::Portrait, workoutFile);
}

QPrintPreviewDialog *previewGraphicsPage(QWidget *parentWindow, const WorkoutViewSource &view, QString &ReportComment,
                                    const QString &workoutFile)
{
    return previewReport(parentWindow, view, ReportComment, ReportChoice::Landscape, workoutFile);
}

QRectF chartPrintArea(const QRectF &page)
{
    return page.adjusted(page.width() * PrintMargin, page.height() * PrintMargin, -page.width() * PrintMargin,
                         -page.height() * PrintMargin);
}

OutputResult printChart(QPrinter &printer, const Chart &chart)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    // The name the print queue and the PDF's title give the job: the program's, not a control's.
    printer.setDocName(QStringLiteral("Zorvan"));
    QPainter painter;
    if (!painter.begin(&printer))
        return printJobResult(printer, false);
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    paint(painter, chartPrintArea(page), chart);
    if (printer.printerState() == QPrinter::Error) {
        printer.abort();
        return printJobResult(printer, false);
    }
    // The printing system may refuse the job only once it has been handed over.
    const bool ended = painter.end();
    return printJobResult(printer, ended);
}

void printGraph(QWidget *parentWindow, const ChartWidget &mainChartWidget)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        dialogs().message(
            parentWindow,
            QCoreApplication::translate("Outputactions", "No printer is installed; nothing was printed."));
        return;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    const OutputResult result = printChart(printer, mainChartWidget.chart());
    if (!result.ok)
        dialogs().message(parentWindow, result.message);
}

void saveBitmap(QWidget *parentWindow, const ChartWidget &mainChartWidget, SavePictureDialogState &savePictureDialog,
                   const QString &workoutFile)
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Outputactions", "Save as bitmap");
    request.fileName = savePictureDialog.fileName;
    request.filter = QCoreApplication::translate("Outputactions", "Bitmaps (*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    offerBesideWorkout(request, workoutFile, request.defaultSuffix);
    const std::optional<QString> chosen = askSaveFileName(parentWindow, request, SaveDialogKind::Picture);
    if (!chosen)
        return;
    const QString &fileName = *chosen;
    savePictureDialog.fileName = fileName;
    const OutputResult result = savePicture(mainChartWidget.toImage(), fileName, "bmp");
    if (!result.ok)
        dialogs().message(parentWindow, result.message);
}

} // namespace zorvan
