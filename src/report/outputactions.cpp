#include "report/outputactions.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/savefilename.h"
#include "ui/language/language.h"
#include "chart/chartrenderer.h"
#include "chart/chartwidget.h"
#include "ui/language/ids.h"
#include "format/regularfile.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cerrno>

namespace zorvan {

namespace {

constexpr int CommentLength = 255;
constexpr double PrintMargin = 0.15;

QPrintPreviewDialog *previewReport(QWidget *vektaForm, const WorkoutViewSource &view, QString &ReportComment,
                                   ReportChoice choice, const QString &workoutFile)
{
    ReportComment.clear();
    ReportComment = askReportComment(vektaForm);
    auto *form = new TPrintVektaForm(view(ReportComment), choice);
    return form->preview(vektaForm, workoutFile);
}

} // namespace

QString askReportComment(QWidget *vektaForm)
{
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const std::optional<QString> answer = dialogs().textInput(
        vektaForm, Language::text(u"IDS_223"), Language::text(u"IDS_224"), today, CommentLength);
    return answer ? answer->left(CommentLength) : today;
}

QPrintPreviewDialog *ReportExecute(QWidget *vektaForm, const WorkoutViewSource &view, QString &ReportComment,
                                   const QString &workoutFile)
{
    return previewReport(vektaForm, view, ReportComment, ReportChoice::QuickRep1, workoutFile);
}

QPrintPreviewDialog *PrintHRExecute(QWidget *vektaForm, const WorkoutViewSource &view, QString &ReportComment,
                                    const QString &workoutFile)
{
    return previewReport(vektaForm, view, ReportComment, ReportChoice::QuickRep2, workoutFile);
}

QRectF chartPrintArea(const QRectF &page)
{
    return page.adjusted(page.width() * PrintMargin, page.height() * PrintMargin, -page.width() * PrintMargin,
                         -page.height() * PrintMargin);
}

OutputResult printChart(QPrinter &printer, const Chart &chart)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Chart1"));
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

void PrintGraphExecute(QWidget *vektaForm, const ChartWidget &Chart1)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        dialogs().message(
            vektaForm,
            inLanguage(QStringLiteral("Der er ingen printer installeret; der blev ikke udskrevet noget."),
                       QStringLiteral("No printer is installed; nothing was printed.")));
        return;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    const OutputResult result = printChart(printer, Chart1.chart());
    if (!result.ok)
        dialogs().message(vektaForm, result.message);
}

OutputResult savePicture(const QImage &image, const QString &fileName, const char *format)
{
    const QFileInfo info(fileName);
    // Replacing goes through a new file, which would also replace a read-only one.
    if (info.exists() && !info.isFile())
        return writeFailure(fileName, {FileWrite::Status::NotRegular, {}, {}});
    if (info.exists() && !info.isWritable())
        return writeFailure(fileName, {FileWrite::Status::Failed, qt_error_string(EACCES), {}});
    // Encoded in memory and stored in one atomic write, so that a write that
    // fails on the way (a full disk) is seen and the old file kept.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {false, cannotCreateFileMessage(fileName, writer.errorString()), writer.errorString()};
    if (const FileWrite written = writeFileAtomically(fileName, encoded.data()); !written.isWritten())
        return writeFailure(fileName, written);
    return {};
}

void BitmapExecute(QWidget *vektaForm, const ChartWidget &Chart1, SavePictureDialogState &SavePictureDialog1,
                   const QString &workoutFile)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save as bitmap");
    request.fileName = SavePictureDialog1.fileName;
    request.filter = QStringLiteral("Bitmaps (*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    offerBesideWorkout(request, workoutFile, request.defaultSuffix);
    const std::optional<QString> chosen = askSaveFileName(vektaForm, request, SaveDialogKind::Picture);
    if (!chosen)
        return;
    const QString &fileName = *chosen;
    SavePictureDialog1.fileName = fileName;
    const OutputResult result = savePicture(Chart1.toImage(), fileName, "bmp");
    if (!result.ok)
        dialogs().message(vektaForm, result.message);
}

OutputResult writeReport(const WorkoutView &view, ReportChoice choice, const QString &fileName)
{
    const TPrintVektaForm form(view, choice);
    return writeReportPdf(form.page(), fileName);
}

OutputResult writeChartPicture(const Chart &chart, const QSize &size, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png"))
        return {false, inLanguage(QStringLiteral("Ukendt billedtype: %1 (brug .png eller .bmp)"),
                                  QStringLiteral("Unknown picture type: %1 (use .png or .bmp)"))
                           .arg(fileName),
                {}};
    if (size.width() <= 0 || size.height() <= 0)
        return {false, inLanguage(QStringLiteral("Ugyldig billedstørrelse"),
                                  QStringLiteral("Invalid picture size")),
                {}};
    return savePicture(renderImage(chart, size), fileName, suffix == QLatin1String("bmp") ? "bmp" : "png");
}

} // namespace zorvan
