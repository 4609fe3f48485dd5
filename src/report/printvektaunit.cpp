#include "report/printvektaunit.h"

#include "app/dialogs/dialogs.h"
#include "app/language/language.h"
#include "app/language/languagetable.h"
#include "chart/chartwidget.h"
#include "hrm/commands/ids.h"
#include "hrm/recording.h"
#include "report/reportoutput.h"
#include "view/colors.h"
#include "view/mainchart.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>

namespace zorvan {

namespace {

template <class T> const T *control(const QWidget &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

QString labelText(const QWidget &form, const char *name)
{
    const QLabel *label = control<QLabel>(form, name);
    return label ? label->text() : QString();
}

QStringList memoLines(const QWidget &form, const char *name)
{
    QStringList lines;
    const QPlainTextEdit *memo = control<QPlainTextEdit>(form, name);
    if (!memo || memo->document()->isEmpty())
        return lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// A curve the window shows: its box is checked and enabled (the file has the channel).
bool isShown(const QWidget &form, const char *name)
{
    const QCheckBox *box = control<QCheckBox>(form, name);
    return !box || (box->isChecked() && box->isEnabled());
}

Series seriesOf(const Chart &chart, int index, SeriesKind kind)
{
    return index < chart.seriesCount() ? chart.series(index) : Series(kind);
}

// The report form's texts from the program's language tables, in the active language.
ReportTextSource languageTableTexts(int language)
{
    const LanguageTable &table = LanguageTable::of(LanguageWindow::PrintVektaForm);
    ReportTextSource texts;
    texts.caption = [&table, language](const QString &name) {
        return table.text(LanguageKind::Captions, name, language);
    };
    texts.string = [&table, language](const QString &id) { return table.string(id, language); };
    return texts;
}

// The caption of the preview's PDF action and the title of its file dialog.
QString exportPdfText() { return inLanguage(QStringLiteral("Eksportér PDF"), QStringLiteral("Export PDF")); }

void exportPdf(const ReportPage &page, QWidget *parent)
{
    FileDialogRequest request;
    request.title = exportPdfText();
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> fileName = dialogs().saveFileName(parent, request);
    if (!fileName)
        return;
    const OutputResult result = writeReportPdf(page, *fileName);
    if (!result.ok)
        dialogs().message(parent, result.message);
}

// The HRV tab's figures when the window shows that tab (an R-R recording is open), in three
// lines of four: beats, artefacts, mean NN and mean heart rate; SDNN, RMSSD, pNN50 and SD1;
// SD2, LF, HF and LF/HF. Each figure is named as the tab names it, in the active language, its
// unit (the caption's part in parentheses) after the value; a figure the tab leaves open ("–")
// goes without its unit.
QStringList hrvLines(const QWidget &form)
{
    const QTabWidget *pages = control<QTabWidget>(form, "PageControl1");
    const QWidget *tab = control<QWidget>(form, "TabSheet5");
    if (!pages || !tab || pages->indexOf(tab) < 0 || !pages->isTabVisible(pages->indexOf(tab)))
        return {};
    static const QRegularExpression withUnit(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)\\s*$"));
    const auto textOf = [&form](const QString &name) {
        const QLabel *label = form.findChild<QLabel *>(name);
        return label ? label->text() : QString();
    };
    const auto figure = [&](const char *name, const char *fallback) {
        const QString key = QStringLiteral("Hrv") + QLatin1String(name);
        QString caption = textOf(key + QStringLiteral("Caption"));
        if (caption.isEmpty())
            caption = QString::fromUtf8(fallback);
        QString unit;
        if (const QRegularExpressionMatch match = withUnit.match(caption); match.hasMatch()) {
            caption = match.captured(1);
            unit = match.captured(2);
        }
        const QString value = textOf(key + QStringLiteral("Value"));
        if (value.isEmpty() || value == QStringLiteral("–"))
            return caption + QStringLiteral(" –");
        return caption + u' ' + value + (unit.isEmpty() ? QString() : u' ' + unit);
    };
    const QString gap = QStringLiteral("  ");
    const auto line = [&](std::initializer_list<std::pair<const char *, const char *>> figures) {
        QStringList parts;
        for (const auto &[name, fallback] : figures)
            parts.append(figure(name, fallback));
        return parts.join(gap);
    };
    return {
        line({{"Beats", "Beats"},
              {"Artefacts", "Artefacts"},
              {"MeanNn", "Mean NN (ms)"},
              {"MeanHr", "Mean HR (bpm)"}}),
        line({{"Sdnn", "SDNN (ms)"}, {"Rmssd", "RMSSD (ms)"}, {"Pnn50", "pNN50 (%)"}, {"Sd1", "SD1 (ms)"}}),
        line({{"Sd2", "SD2 (ms)"}, {"Lf", "LF (ms²)"}, {"Hf", "HF (ms²)"}, {"LfHf", "LF/HF"}})};
}

} // namespace

OutputResult printJobResult(const QPrinter &printer, bool painted)
{
    const bool toFile = !printer.outputFileName().isEmpty();
    bool failed = !painted || printer.printerState() == QPrinter::Error;
    if (!failed && toFile) {
        const QFileInfo written(printer.outputFileName());
        failed = !written.exists() || (written.isFile() && written.size() == 0);
    }
    if (!failed)
        return {};
    const QString where = toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    QString message = inLanguage(QStringLiteral("Printeren meldte en fejl; der blev ikke udskrevet noget."),
                                 QStringLiteral("The printer reported an error; nothing was printed."));
    if (!where.isEmpty())
        message += QLatin1Char('\n') + where;
    return {false, message};
}

ReportInput gatherReportInput(const QWidget &vektaForm, const Recording &recording,
                              const QString &ReportComment)
{
    ReportInput input;
    const int language = Language::language();
    input.language = language == Danish ? ReportLanguage::Danish : ReportLanguage::English;
    input.texts = languageTableTexts(language);
    input.comment = ReportComment;
    input.fileNameText = labelText(vektaForm, "StaticText1");
    input.noteText = labelText(vektaForm, "StaticText2");
    input.date = recording.Date;
    input.startTime = recording.StartTime;
    input.length = recording.Length;
    input.interval = recording.Interval;
    if (const QSpinBox *spin = control<QSpinBox>(vektaForm, "SpinEdit18"))
        input.dataPerPoint = spin->value();
    input.pointCountText = labelText(vektaForm, "Label13");
    input.averageHrText = labelText(vektaForm, "Label31");
    input.averageCadenceText = labelText(vektaForm, "Label58");
    input.averageSpeedText = labelText(vektaForm, "Label89");
    input.averageAltitudeText = labelText(vektaForm, "Label91");
    input.averagePowerText = labelText(vektaForm, "Label92");
    if (const QLabel *noSamples = control<QLabel>(vektaForm, "Label93"); noSamples && !noSamples->isHidden())
        input.noSamplesText = noSamples->text();
    input.hrvLines = hrvLines(vektaForm);
    input.zoneLower = {recording.Lower1, recording.Lower2, recording.Lower3};
    input.zoneUpper = {recording.Upper1, recording.Upper2, recording.Upper3};
    const char *zoneLabels[] = {"Label19", "Label20", "Label21"};
    for (size_t zone = 0; zone < 3; ++zone) {
        input.zoneTimeTexts[zone] = labelText(vektaForm, zoneLabels[zone]);
        if (const QLabel *label = control<QLabel>(vektaForm, zoneLabels[zone]))
            input.zoneColors[zone] = fontColor(label);
    }
    input.hrSplitLines = memoLines(vektaForm, "Memo2");
    input.speedSplitLines = memoLines(vektaForm, "Memo3");
    input.showHr = isShown(vektaForm, "CheckBox4");
    input.showSpeed = isShown(vektaForm, "CheckBox5");
    input.showCadence = isShown(vektaForm, "CheckBox6");
    input.showAltitude = isShown(vektaForm, "CheckBox13");
    input.showPower = isShown(vektaForm, "CheckBox14");
    if (const ChartWidget *chart = control<ChartWidget>(vektaForm, "Chart1")) {
        input.mainChart = chart->chart();
        input.hrSeries = seriesOf(chart->chart(), MainSeries::Series1, SeriesKind::Line);
        input.speedSeries = seriesOf(chart->chart(), MainSeries::Series9, SeriesKind::Line);
        input.cadenceSeries = seriesOf(chart->chart(), MainSeries::Series10, SeriesKind::Line);
        input.altitudeSeries = seriesOf(chart->chart(), MainSeries::Series14, SeriesKind::Line);
        input.powerSeries = seriesOf(chart->chart(), MainSeries::Series15, SeriesKind::Line);
    }
    if (const ChartWidget *pie = control<ChartWidget>(vektaForm, "Chart2"))
        input.zonePie = seriesOf(pie->chart(), MainSeries::Series5, SeriesKind::Pie);
    return input;
}

void applyReportPrinterSettings(QPrinter &printer, const ReportPage &page)
{
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageLayout(page.pageLayout());
}

TPrintVektaForm::TPrintVektaForm(const QWidget &vektaForm, const Recording &recording,
                                 const QString &ReportComment, QObject *parent)
    : TPrintVektaForm(gatherReportInput(vektaForm, recording, ReportComment), parent)
{
}

TPrintVektaForm::TPrintVektaForm(const ReportInput &input, QObject *parent)
    : QObject(parent), m_layouts(makeReportLayouts())
{
    setObjectName(QStringLiteral("PrintVektaForm"));
    FormCreate(input);
}

TPrintVektaForm::~TPrintVektaForm() = default;

void TPrintVektaForm::FormCreate(const ReportInput &input)
{
    fillReportLayouts(m_layouts, input);
    m_title =
        input.texts.caption ? input.texts.caption(objectName()) : reportCaption(objectName(), input.language);
    if (m_title.isEmpty())
        m_title = QStringLiteral("Print HRM file");
}

QPrintPreviewDialog *TPrintVektaForm::preview(ReportChoice choice, QWidget *parent)
{
    const ReportPage &page = this->page(choice);
    // The printer outlives the preview's use of it: the form is deleted with the dialog's
    // children, after the dialog itself.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto *dialog = new QPrintPreviewDialog(m_printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setWindowTitle(m_title);
    setParent(dialog);
    applyReportPrinterSettings(*dialog->printer(), page);
    const ReportPage *shown = &page;
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [shown, dialog](QPrinter *printer) {
        const OutputResult result = printJobResult(*printer, printReportPage(*printer, *shown).ok);
        if (!result.ok)
            dialogs().message(dialog, result.message);
    });
    if (auto *toolBar = dialog->findChild<QToolBar *>()) {
        QAction *action = toolBar->addAction(exportPdfText());
        action->setObjectName(QStringLiteral("ExportPdf"));
        connect(action, &QAction::triggered, this, [shown, dialog] { exportPdf(*shown, dialog); });
    }
    dialog->show();
    return dialog;
}

} // namespace zorvan
