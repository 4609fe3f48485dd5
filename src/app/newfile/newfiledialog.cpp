#include "newfiledialog.h"

#include "ui_newfiledialog.h"

#include "ui/dialogs/dialogs.h"
#include "app/newfile/savedialog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include <array>
#include <limits>

namespace zorvan {

NewFileDialog::NewFileDialog(QPlainTextEdit *mainEditor, StorePath storeChosenPath, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::NewFileDialog>())
    , m_saveDialog(new SaveDialog(this))
    , m_mainEditor(mainEditor)
    , m_storeChosenPath(std::move(storeChosenPath))
{
    ui->setupUi(this);
    setFixedDialogFlags(*this);
    setFixedSize(size());
    // The captions sit on the frame line, so that the fields placed 16 pixels
    // under a group box's top stand clear of its caption.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px; padding: 0 2px; }"));
    m_saveDialog->setObjectName(QStringLiteral("saveFileDialog"));
    m_saveDialog->setFilter(QCoreApplication::translate("Newfiledialog", "Vekta files|*.hrm|All files|*.*"));
    ui->saveNewFileButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    connect(ui->saveNewFileButton, &QPushButton::clicked, this, &NewFileDialog::saveNewFile);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (SpinEdit *field : {ui->zone3MaximumSpin, ui->zone3MinimumSpin, ui->zone2MaximumSpin, ui->zone2MinimumSpin, ui->zone1MaximumSpin, ui->zone1MinimumSpin})
        connect(field, &SpinEdit::changed, this, &NewFileDialog::keepZoneLimitsInOrder);
    initializeFields();
}

NewFileDialog::~NewFileDialog() = default;

void NewFileDialog::initializeFields()
{
    ui->sampleIntervalCombo->setCurrentIndex(1);
    ui->workoutDatePicker->setDate(QDate::currentDate());
}

NewFileValues NewFileDialog::values() const
{
    NewFileValues v;
    v.date = ui->workoutDatePicker->date();
    v.startTime = ui->startEdit->text();
    v.length = ui->durationEdit->text();
    v.intervalIndex = ui->sampleIntervalCombo->currentIndex();
    v.upper3 = ui->zone3MaximumSpin->value();
    v.lower3 = ui->zone3MinimumSpin->value();
    v.upper2 = ui->zone2MaximumSpin->value();
    v.lower2 = ui->zone2MinimumSpin->value();
    v.upper1 = ui->zone1MaximumSpin->value();
    v.lower1 = ui->zone1MinimumSpin->value();
    v.note = ui->commentEdit->text();
    v.heartRates = memoLines(ui->heartRatesMemo->toPlainText());
    v.speeds = memoLines(ui->speedsMemo->toPlainText());
    v.cadences = memoLines(ui->cadencesMemo->toPlainText());
    return v;
}

QString NewFileDialog::fileName() const
{
    return m_saveDialog->fileName();
}

void NewFileDialog::saveNewFile()
{
    const std::optional<QString> path = m_saveDialog->execute(this);
    if (!path)
        return;
    const QStringList lines = newFileLines(values());
    // The main editor is filled only once the file exists, so that a failed
    // write cannot leave new text in it that a later save would put into the
    // file that is open now.
    if (!writeHrmFile(*path, lines)) {
        dialogs().message(this, QCoreApplication::translate("Newfiledialog", "Cannot create file %1").arg(*path));
        return;
    }
    if (m_mainEditor)
        m_mainEditor->setPlainText(lines.join(u'\n'));
    if (m_storeChosenPath)
        m_storeChosenPath(*path);
    accept();
}

void NewFileDialog::keepZoneLimitsInOrder()
{
    // Highest to lowest. A field may equal the one below it but must stay under
    // the one above it. Each value is read when its turn comes, so a field that
    // is no number reads as the minimum it has just been given.
    const std::array<SpinEdit *, 6> chain{ui->zone3MaximumSpin, ui->zone3MinimumSpin, ui->zone2MaximumSpin,
                                          ui->zone2MinimumSpin, ui->zone1MaximumSpin, ui->zone1MinimumSpin};
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        chain[i]->setMinimum(chain[i + 1]->value());
    chain.back()->setMinimum(0);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const int above = chain[i - 1]->value();
        chain[i]->setMaximum(above == std::numeric_limits<int>::min() ? above : above - 1);
    }
}

void NewFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void NewFileDialog::showEvent(QShowEvent *event)
{
    if (const QScreen *shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool executeNewFile(NewFileDialog &form, const NewFileOpening &opening)
{
    if (form.exec() != QDialog::Accepted)
        return false;
    if (!opening.loadHrmFile || !opening.loadHrmFile(form.fileName()))
        return false;
    if (opening.rebuildGraphs)
        opening.rebuildGraphs();
    if (opening.setBottomAxisAutomatic)
        opening.setBottomAxisAutomatic();
    return true;
}

} // namespace zorvan
