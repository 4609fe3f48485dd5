// Switching the language on live windows built by hand with the names the
// tables use.
#include "ui/language/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace zorvan;

namespace {

template<typename T>
T *add(QWidget *parent, const char *name, const QString &text = {})
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if constexpr (std::is_base_of_v<QGroupBox, T>)
        widget->setTitle(text);
    else if constexpr (std::is_base_of_v<QPlainTextEdit, T>)
        widget->setPlainText(text);
    else if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QAbstractButton, T>
                       || std::is_base_of_v<QLineEdit, T>)
        widget->setText(text);
    parent->layout()->addWidget(widget);
    return widget;
}

// A main window in outline: title, menu, the language actions, tabs, labels,
// check boxes, the picture placement list and the hooks of a chart series and
// of the open dialog.
struct MainWindow
{
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QTabWidget *tabs;
    QMenu *setup;
    QAction *danishItem;
    QAction *englishItem;
    QComboBox *pictureModeBox;
    LanguageLink *link;
    QString seriesTitle = QStringLiteral("HR");
    QString openFilter;

    MainWindow()
    {
        form->setObjectName("mainWindow");
        form->setWindowTitle("Zorvan 1.0");
        form->setLayout(new QVBoxLayout);
        auto *menuBar = add<QMenuBar>(form.get(), "mainMenu");
        setup = menuBar->addMenu("&Setup");
        setup->setObjectName("setupMenu");
        danishItem = new QAction("Dansk", form.get());
        danishItem->setObjectName("danishAction");
        englishItem = new QAction("English", form.get());
        englishItem->setObjectName("englishAction");
        setup->addAction(danishItem);
        setup->addAction(englishItem);
        tabs = add<QTabWidget>(form.get(), "pageTabs");
        for (const char *name : {"graphicsTab", "editFileTab", "settingsTab", "splitTimesTab"}) {
            auto *page = new QWidget;
            page->setObjectName(name);
            tabs->addTab(page, name);
        }
        add<QLabel>(form.get(), "heartZonesLabel", "Heartzones");
        add<QLabel>(form.get(), "dateLabel", "Date:");
        add<QLabel>(form.get(), "selectedFileText", "");
        add<QCheckBox>(form.get(), "heartRateCheck", "HR");
        add<QGroupBox>(form.get(), "heartZonesGroup", "Pulsezones");
        add<QToolButton>(form.get(), "clockTimeButton")->setToolTip("Klokkeslæt/træningstid");
        add<QWidget>(form.get(), "mainChartWidget")->setToolTip("Click the graphs to get values for the selected area");
        pictureModeBox = add<QComboBox>(form.get(), "pictureModeCombo");
        pictureModeBox->addItems({"Center", "Stretch", "Copy"});
        pictureModeBox->setCurrentIndex(1);
        link = new LanguageLink(LanguageWindow::MainWindow, form.get());
        link->setTextSetter("mainHeartRateSeries.Title", [this](const QString &t) { seriesTitle = t; });
        link->setTextSetter("openDialog.Filter", [this](const QString &t) { openFilter = t; });
    }

    QString text(const char *name) const
    {
        QObject *o = form->findChild<QObject *>(QLatin1String(name));
        if (auto *box = qobject_cast<QGroupBox *>(o))
            return box->title();
        return o ? o->property("text").toString() : QString();
    }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    QStringList comboItems() const
    {
        QStringList items;
        for (int i = 0; i < pictureModeBox->count(); ++i)
            items << pictureModeBox->itemText(i);
        return items;
    }
};

// The new-file dialog as designed: Danish texts, designed with language 2.
struct NewFileDialog
{
    std::unique_ptr<QDialog> form = std::make_unique<QDialog>();
    QPlainTextEdit *heartRatesField;
    QLineEdit *startField;
    LanguageLink *link;

    NewFileDialog()
    {
        form->setObjectName("newFileDialog");
        form->setWindowTitle("Opret ny pulsfil");
        form->setLayout(new QVBoxLayout);
        add<QLabel>(form.get(), "heartRatesLabel", "Pulsværdier");
        add<QGroupBox>(form.get(), "heartRateDismissGroup", "");
        heartRatesField = add<QPlainTextEdit>(form.get(), "heartRatesMemo", "150\n151");
        startField = add<QLineEdit>(form.get(), "startEdit", "08:00:00");
        link = new LanguageLink(LanguageWindow::NewFileDialog, form.get());
    }
};

} // namespace

TEST(LanguageSwitch, DanishAndBackOnALiveWindow)
{
    LanguageDispatcher dispatcher;
    MainWindow w;
    dispatcher.link(*w.link);
    setLanguageChecks(*w.form, dispatcher.language());
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Zorvan 1.0")) << "linking in English applies nothing";
    EXPECT_TRUE(w.englishItem->isChecked());
    EXPECT_FALSE(w.danishItem->isChecked());
    w.form->findChild<QLabel *>("selectedFileText")->setText("ride.hrm");
    QSignalSpy comboChanges(w.pictureModeBox, &QComboBox::currentIndexChanged);

    switchLanguage(*w.form, w.danishItem, dispatcher);
    EXPECT_EQ(dispatcher.language(), Danish);
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Vis pulsfil"));
    EXPECT_EQ(w.tabTexts(), QStringList({"Grafik", "Rediger fil", "Indstillinger", "Splittider"}));
    EXPECT_EQ(w.text("heartZonesLabel"), QStringLiteral("Pulszoner:"));
    EXPECT_EQ(w.text("heartZonesGroup"), QStringLiteral("Pulszoner"));
    EXPECT_EQ(w.text("heartRateCheck"), QStringLiteral("Puls"));
    EXPECT_EQ(w.text("selectedFileText"), QStringLiteral("..."));
    EXPECT_EQ(w.setup->title(), QStringLiteral("&Indstillinger"));
    EXPECT_TRUE(w.danishItem->isChecked());
    EXPECT_FALSE(w.englishItem->isChecked());
    EXPECT_EQ(w.comboItems(), QStringList({"Centreret", "Strukket", "Kopieret"}));
    EXPECT_EQ(w.pictureModeBox->currentIndex(), 1);
    EXPECT_EQ(w.seriesTitle, QStringLiteral("Puls"));
    EXPECT_EQ(w.openFilter, QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));
    EXPECT_EQ(w.link->text(u"IDS_10"), QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));
    EXPECT_EQ(w.form->findChild<QWidget *>("clockTimeButton")->toolTip(), QStringLiteral("Klokkeslæt/træningstid"));
    EXPECT_EQ(w.form->findChild<QWidget *>("mainChartWidget")->toolTip(),
              QStringLiteral("Klik på grafen for at se udsnittets gennemsnitsværdier"));

    switchLanguage(*w.form, w.englishItem, dispatcher);
    EXPECT_EQ(dispatcher.language(), English);
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Show HR-file"));
    EXPECT_EQ(w.tabTexts(), QStringList({"Graphics", "Edit file", "Settings", "Splittimes"}));
    EXPECT_EQ(w.text("heartZonesLabel"), QStringLiteral("Heartzones"));
    EXPECT_EQ(w.text("heartRateCheck"), QStringLiteral("HR"));
    EXPECT_EQ(w.text("selectedFileText"), QStringLiteral("...")) << "an empty English cell keeps the text";
    EXPECT_TRUE(w.englishItem->isChecked());
    EXPECT_FALSE(w.danishItem->isChecked());
    EXPECT_EQ(w.comboItems(), QStringList({"Center", "Stretch", "Copy"}));
    EXPECT_EQ(w.pictureModeBox->currentIndex(), 1);
    EXPECT_EQ(w.seriesTitle, QStringLiteral("HR"));
    EXPECT_EQ(w.openFilter, QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));
    EXPECT_EQ(w.link->text(u"IDS_10"), QStringLiteral("Vekta files|*.hrm|All files|*.*"));
    EXPECT_EQ(w.form->findChild<QWidget *>("clockTimeButton")->toolTip(), QStringLiteral("Klokkeslæt/træningstid"));
    EXPECT_EQ(comboChanges.count(), 0) << "a switch must not run the list's change handler";
}

TEST(LanguageSwitch, ChoosingTheActiveLanguageOnlySetsTheMarks)
{
    LanguageDispatcher dispatcher;
    MainWindow w;
    dispatcher.link(*w.link);
    w.form->findChild<QLabel *>("dateLabel")->setText("Date:22-12-2026");
    w.danishItem->setCheckable(true);
    w.danishItem->setChecked(true);
    switchLanguage(*w.form, w.englishItem, dispatcher);
    EXPECT_EQ(w.text("dateLabel"), QStringLiteral("Date:22-12-2026"));
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Zorvan 1.0"));
    EXPECT_TRUE(w.englishItem->isChecked());
    EXPECT_FALSE(w.danishItem->isChecked());
}

TEST(LanguageSwitch, LanguageNumbersOutsideOneAndTwoAreRefused)
{
    LanguageDispatcher dispatcher;
    MainWindow w;
    dispatcher.link(*w.link);
    for (int language : {0, 3, -1}) {
        EXPECT_FALSE(dispatcher.setLanguage(language));
        EXPECT_EQ(dispatcher.language(), English);
        EXPECT_EQ(w.link->language(), English);
        EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Zorvan 1.0"));
    }
}

TEST(LanguageSwitch, NewFileDialogKeepsItsDesignedTextsUntilTheFirstSwitch)
{
    LanguageDispatcher dispatcher;
    NewFileDialog d;
    dispatcher.link(*d.link);
    EXPECT_EQ(d.form->windowTitle(), QStringLiteral("Opret ny pulsfil"));
    EXPECT_EQ(d.heartRatesField->toPlainText(), QStringLiteral("150\n151")) << "what the user typed stays";

    dispatcher.setLanguage(Danish);
    EXPECT_EQ(d.form->windowTitle(), QStringLiteral("Opret ny pulsfil"));
    EXPECT_EQ(d.heartRatesField->toPlainText(), QStringLiteral("123\n126\n131\n..."));
    EXPECT_EQ(d.startField->text(), QStringLiteral("13:30:00"));

    dispatcher.setLanguage(English);
    EXPECT_EQ(d.form->windowTitle(), QStringLiteral("Create new HRM-file"));
    EXPECT_EQ(d.heartRatesField->toPlainText(), QStringLiteral("123\n126\n131\n..."));
}

TEST(LanguageSwitch, WindowLinkedWhileDanishIsActiveTurnsDanish)
{
    LanguageDispatcher dispatcher;
    dispatcher.setLanguage(Danish);
    NewFileDialog d;
    d.form->setWindowTitle("Create new HRM-file");
    dispatcher.link(*d.link);
    EXPECT_EQ(d.link->language(), Danish);
    EXPECT_EQ(d.form->windowTitle(), QStringLiteral("Opret ny pulsfil"));
}

TEST(LanguageSwitch, ChildWindowWithItsOwnTablesIsLeftToThem)
{
    LanguageDispatcher dispatcher;
    MainWindow w;
    // A child window (here the new-file dialog) with a control of the same name as one of
    // the main window's, heartRateDismissGroup, which its own table leaves alone: the main
    // window's row for heartRateDismissGroup must not reach it.
    auto *dialog = new NewFileDialog;
    dialog->form->setParent(w.form.get(), Qt::Dialog);
    dispatcher.link(*w.link);
    dispatcher.setLanguage(Danish);
    EXPECT_EQ(dialog->form->findChild<QGroupBox *>("heartRateDismissGroup")->title(), QString()) << "not linked yet";
    dispatcher.setLanguage(English);
    dispatcher.link(*dialog->link);
    dispatcher.setLanguage(Danish);
    EXPECT_EQ(dialog->form->findChild<QGroupBox *>("heartRateDismissGroup")->title(), QString());
    EXPECT_EQ(dialog->form->windowTitle(), QStringLiteral("Opret ny pulsfil"));
    dispatcher.setLanguage(English);
    EXPECT_EQ(dialog->form->findChild<QGroupBox *>("heartRateDismissGroup")->title(), QString());
    EXPECT_EQ(dialog->form->windowTitle(), QStringLiteral("Create new HRM-file"));
    delete dialog;
}

TEST(LanguageSwitch, ReportFormAppliesTheActiveLanguageWhenCreated)
{
    LanguageDispatcher dispatcher;
    for (int language : {English, Danish}) {
        dispatcher.setLanguage(language);
        QWidget report;
        report.setObjectName("reportForm");
        report.setLayout(new QVBoxLayout);
        auto *title = add<QLabel>(&report, "reportTitleLabel", "HRM Data");
        auto *comment = add<QLabel>(&report, "graphCommentLabel", "");
        auto *link = new LanguageLink(LanguageWindow::ReportForm, &report);
        dispatcher.link(*link);
        link->apply();
        EXPECT_EQ(report.windowTitle(), language == Danish ? QStringLiteral("Udskriv HRM filel") : QStringLiteral("Print HRM file"));
        EXPECT_EQ(title->text(), language == Danish ? QStringLiteral("Pulsdata") : QStringLiteral("HRM Data"));
        EXPECT_EQ(comment->text(), language == Danish ? QStringLiteral("..........") : QString());
        EXPECT_EQ(link->text(u"IDS_11"), language == Danish ? QStringLiteral("Data per punkt: ") : QStringLiteral("Data per point: "));
    }
    // The report forms are gone; switching must not reach them.
    EXPECT_TRUE(dispatcher.setLanguage(English));
}
