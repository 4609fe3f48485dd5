#include "newfiledialog.h"

#include "ui_newfiledialog.h"

#include "ui/dialogs/dialogs.h"
#include "app/newfile/savedialog.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include <array>
#include <limits>

namespace zorvan {

TNewFileForm::TNewFileForm(QPlainTextEdit *mainEditor, StorePath storeChosenPath, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TNewFileForm>())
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
    m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
    m_saveDialog->setFilter(QStringLiteral("Vekta files|*.hrm|All files|*.*"));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TNewFileForm::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    for (SpinEdit *field : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5, ui->SpinEdit6})
        connect(field, &SpinEdit::changed, this, &TNewFileForm::SpinEdit6Change);
    FormCreate();
}

TNewFileForm::~TNewFileForm() = default;

void TNewFileForm::FormCreate()
{
    ui->ComboBox1->setCurrentIndex(1);
    ui->DateTimePicker1->setDate(QDate::currentDate());
}

NewFileValues TNewFileForm::values() const
{
    NewFileValues v;
    v.date = ui->DateTimePicker1->date();
    v.startTime = ui->MaskEdit1->text();
    v.length = ui->MaskEdit2->text();
    v.intervalIndex = ui->ComboBox1->currentIndex();
    v.upper3 = ui->SpinEdit1->value();
    v.lower3 = ui->SpinEdit2->value();
    v.upper2 = ui->SpinEdit3->value();
    v.lower2 = ui->SpinEdit4->value();
    v.upper1 = ui->SpinEdit5->value();
    v.lower1 = ui->SpinEdit6->value();
    v.note = ui->Edit1->text();
    v.heartRates = memoLines(ui->Memo1->toPlainText());
    v.speeds = memoLines(ui->Memo2->toPlainText());
    v.cadences = memoLines(ui->Memo3->toPlainText());
    return v;
}

QString TNewFileForm::fileName() const
{
    return m_saveDialog->fileName();
}

void TNewFileForm::BitBtn1Click()
{
    const std::optional<QString> path = m_saveDialog->execute(this);
    if (!path)
        return;
    const QStringList lines = newFileLines(values());
    // The main editor is filled only once the file exists, so that a failed
    // write cannot leave new text in it that a later save would put into the
    // file that is open now.
    if (!writeHrmFile(*path, lines)) {
        dialogs().message(this, QStringLiteral("Cannot create file %1").arg(*path));
        return;
    }
    if (m_mainEditor)
        m_mainEditor->setPlainText(lines.join(u'\n'));
    if (m_storeChosenPath)
        m_storeChosenPath(*path);
    accept();
}

void TNewFileForm::SpinEdit6Change()
{
    // Highest to lowest. A field may equal the one below it but must stay under
    // the one above it. Each value is read when its turn comes, so a field that
    // is no number reads as the minimum it has just been given.
    const std::array<SpinEdit *, 6> chain{ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3,
                                          ui->SpinEdit4, ui->SpinEdit5, ui->SpinEdit6};
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        chain[i]->setMinimum(chain[i + 1]->value());
    chain.back()->setMinimum(0);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const int above = chain[i - 1]->value();
        chain[i]->setMaximum(above == std::numeric_limits<int>::min() ? above : above - 1);
    }
}

void TNewFileForm::showEvent(QShowEvent *event)
{
    if (const QScreen *shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool executeNewFile(TNewFileForm &form, const NewFileOpening &opening)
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
