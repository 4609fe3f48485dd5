/*
 * Builds one report from a WorkoutView and shows it in a print preview that can also export it as
 * PDF. The constructor fills the chosen layout, and preview() then hands the form to the dialog,
 * so page, printer and dialog end together. Painting and PDF export both read that one filled page
 * and show a message in the dialog when they fail.
 */
#include "report/reportform.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/savefilename.h"
#include "report/reportoutput.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace zorvan {

namespace {

// The caption of the preview's PDF action and the title of its file dialog.
QString exportPdfText() { return QCoreApplication::translate("Reportform", "Export PDF"); }

void exportPdf(const ReportPage &page, QWidget *parent, const QString &workoutFile)
{
    FileDialogRequest request;
    request.title = exportPdfText();
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    offerBesideWorkout(request, workoutFile, request.defaultSuffix);
    const std::optional<QString> fileName = askSaveFileName(parent, request);
    // Without a name nothing is written and no message appears.
    if (!fileName)
        return;
    const OutputResult result = writeReportPdf(page, *fileName);
    if (!result.ok)
        dialogs().message(parent, result.message);
}

} // namespace

OutputResult printJobResult(const QPrinter &printer, bool painted)
{
    const bool toFile = !printer.outputFileName().isEmpty();
    bool failed = !painted || printer.printerState() == QPrinter::Error;
    // A file job can end without a reported error and still leave nothing behind, so the file
    // itself is checked. A missing path or a regular file of 0 bytes fails; an existing path that
    // is not a regular file passes, whatever its size.
    if (!failed && toFile) {
        const QFileInfo written(printer.outputFileName());
        failed = !written.exists() || (written.isFile() && written.size() == 0);
    }
    if (!failed)
        return {};
    const QString where = toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    QString message = QCoreApplication::translate("Reportform", "The printer reported an error; nothing was printed.");
    if (!where.isEmpty())
        message += QLatin1Char('\n') + where;
    return {false, message, {}};
}

// Overwrites these settings whatever the printer had before; its resolution and output file stay
// as they are.
void applyReportPrinterSettings(QPrinter &printer, const ReportPage &page)
{
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageLayout(page.pageLayout());
}

ReportForm::ReportForm(const WorkoutView &input, ReportChoice page, QObject *parent)
    : QObject(parent), m_layouts(makeReportLayouts()), m_page(page)
{
    // Must come before fillLayout, which looks the title up under this object name.
    setObjectName(QStringLiteral("reportForm"));
    fillLayout(input);
}

ReportForm::~ReportForm() = default;

void ReportForm::fillLayout(const WorkoutView &input)
{
    // The layout not chosen keeps its placeholder texts.
    fillReportLayout(m_layouts, input, m_page);
    m_title =
        input.texts.caption ? input.texts.caption(objectName()) : reportCaption(objectName());
    if (m_title.isEmpty())
        m_title = QStringLiteral("Print HRM file");
}

QPrintPreviewDialog *ReportForm::preview(QWidget *parent, const QString &workoutFile)
{
    const ReportPage &page = this->page();
    // The printer outlives the preview's use of it: the form is deleted with the dialog's
    // children, after the dialog itself.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto *dialog = new QPrintPreviewDialog(m_printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setWindowTitle(m_title);
    // From here the dialog owns the form, so the form must have been created with new.
    setParent(dialog);
    applyReportPrinterSettings(*dialog->printer(), page);
    // Points into the form's own layouts; both connections use the form as context and so end with
    // it.
    const ReportPage *shown = &page;
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [shown, dialog](QPrinter *printer) {
        // The page is painted while the arguments are evaluated, so the printer's state is read
        // only afterwards.
        const OutputResult result = printJobResult(*printer, printReportPage(*printer, *shown).ok);
        if (!result.ok)
            dialogs().message(dialog, result.message);
    });
    // Without a tool bar the preview still opens, just without the PDF action.
    if (auto *toolBar = dialog->findChild<QToolBar *>()) {
        QAction *action = toolBar->addAction(exportPdfText());
        action->setObjectName(QStringLiteral("ExportPdf"));
        connect(action, &QAction::triggered, this,
                [shown, dialog, workoutFile] { exportPdf(*shown, dialog, workoutFile); });
    }
    dialog->show();
    return dialog;
}

} // namespace zorvan
