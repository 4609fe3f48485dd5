#pragma once

// The report form: never shown itself, it carries the two report layouts, portraitPage (portrait
// report) and landscapePage (landscape graph page), of which the one to be printed or previewed
// is filled once at creation from what the main window shows (a WorkoutView). A new form is
// made for every preview and released when that preview closes.

#include "report/reportlayouts.h"
#include "report/reportoutput.h"

#include <QObject>
#include <QString>

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace zorvan {

// Gives a printer the report's printer settings: one copy, no duplex, automatic paper source,
// all pages, and the page's paper, orientation and margins.
void applyReportPrinterSettings(QPrinter &printer, const ReportPage &page);

// The outcome of a print job on `printer` after its painter has ended (`painted` false when
// painting could not start or end): a failure when painting failed or the printing system
// reports an error for the job, which a queue that refuses it does only once the job has been
// handed over, or, printing to a file, when no file was written. The message is in the active
// language and names the printer or the file.
OutputResult printJobResult(const QPrinter &printer, bool painted);

class ReportForm : public QObject
{
    Q_OBJECT

public:
    // Creates the form and fills the layout `page` from the view (fillLayout).
    ReportForm(const WorkoutView &input, ReportChoice page, QObject *parent = nullptr);
    ~ReportForm() override;

    const ReportLayouts &layouts() const { return m_layouts; }
    // The form's title in the active language ("Print HRM file").
    QString title() const { return m_title; }

    // The filled layout.
    ReportPage &page() { return m_page == ReportChoice::Portrait ? m_layouts.portraitPage : m_layouts.landscapePage; }
    const ReportPage &page() const { return m_page == ReportChoice::Portrait ? m_layouts.portraitPage : m_layouts.landscapePage; }

    // Opens a preview window of the filled layout over `parent` and returns at once: the main
    // window stays usable. The preview takes ownership of the form, which is released when
    // the preview closes. The preview's tool bar also offers "Export PDF", which offers
    // the name of `workoutFile` (the open workout, if any) with ".pdf" in its folder.
    QPrintPreviewDialog *preview(QWidget *parent, const QString &workoutFile = {});

private:
    void fillLayout(const WorkoutView &input);

    ReportLayouts m_layouts;
    ReportChoice m_page;
    QString m_title;
    std::unique_ptr<QPrinter> m_printer; // the preview's, at printer resolution
};

} // namespace zorvan
