#include "windowfixture.h"

#include "ui/language/language.h"
#include "view/axisslider.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QDialog>
#include <QGroupBox>
#include <QTabBar>
#include <QToolBar>

#include <QTabWidget>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <set>

using namespace zorvan;

namespace {

bool isPartOfQtWidget(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return widget->objectName().startsWith(QLatin1String("qt_")) ||
           qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QTabBar *>(parent);
}

// The controls of the main window a user reaches: what takes focus, and the charts. Parts of Qt's
// own compound widgets (a spin box's line edit, a tab widget's bar) speak through their owner.
QList<QWidget *> controls(QWidget &window)
{
    QList<QWidget *> result;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->window() != &window || isPartOfQtWidget(widget))
            continue;
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<ChartWidget *>(widget))
            result << widget;
    }
    return result;
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

} // namespace

// Every control of the main window and of the new-file dialog has a name and a description for
// assistive technology in both languages, and a control without a visible caption is named in the
// language shown.
TEST_F(WindowTest, EveryControlHasAnAccessibleNameAndDescriptionInBothLanguages)
{
    auto *newFileForm = window->findChild<QDialog *>("newFileDialog");
    ASSERT_NE(newFileForm, nullptr);
    QList<QWidget *> all = controls(*window);
    ASSERT_GT(all.size(), 50);
    all += controls(*newFileForm);
    QHash<QWidget *, QString> englishNames;
    for (int language : {English, Danish}) {
        Language::dispatcher().setLanguage(language);
        for (QWidget *widget : all) {
            SCOPED_TRACE(widget->window()->objectName().toStdString() + "." +
                         widget->objectName().toStdString() + (language == Danish ? " (da)" : " (en)"));
            const QString name = accessibleText(widget, QAccessible::Name);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(accessibleText(widget, QAccessible::Description).isEmpty());
            // A name given for want of a caption is translated.
            if (language == English)
                englishNames.insert(widget, widget->accessibleName());
            else if (!widget->accessibleName().isEmpty())
                EXPECT_NE(widget->accessibleName(), englishNames.value(widget));
        }
    }
}

// The main chart is a chart named by the curves in view, their time range, points and figures; the
// name follows zooms, the ticked curves and the language.
TEST_F(WindowTest, MainChartSummarisesTheCurvesInView)
{
    ChartWidget *mainChartView = chart("mainChartWidget");
    EXPECT_EQ(mainChartView->accessibleName(), "Heart rate, speed and cadence chart");
    ASSERT_TRUE(window->openFile(writeFile("ride.hrm", fixtureWorkout())));
    ASSERT_EQ(mainChartView->series(0).count(), 8);
    // Eight samples 30 s apart; heart rates 100 120 140 155 160 175 180 90 (sum 1120).
    EXPECT_EQ(accessibleText(mainChartView, QAccessible::Name),
              "Heart rate over 0:00:00 to 0:04:00, 8 points; heart rate 90 to 180, average 140");
    // Speeds 25 30 32 33 34 36 40 10 km/h (sum 240).
    find<QCheckBox>("speedCheck")->setChecked(true);
    EXPECT_EQ(accessibleText(mainChartView, QAccessible::Name),
              "Heart rate and speed over 0:00:00 to 0:04:00, 8 points; heart rate 90 to 180, average 140; "
              "speed 10.0 to 40.0, average 30.0");

    // Heart rates 100, 120, 140, 90 in zone 1, 155, 160 in zone 2, 175, 180 in zone 3.
    EXPECT_EQ(chart("zonePieChart")->accessibleName(), "Heart rate zone pie chart, 1: 50 %, 2: 25 %, 3: 25 %");

    find<QAction>("zoomInAction")->trigger();
    find<QAction>("zoomInAction")->trigger();
    const double from = mainChartView->axisMinimum(AxisId::Bottom), to = mainChartView->axisMaximum(AxisId::Bottom);
    std::vector<double> inView;
    for (int i = 0; i < mainChartView->series(0).count(); ++i) {
        if (mainChartView->series(0).x(i) >= from && mainChartView->series(0).x(i) <= to)
            inView.push_back(mainChartView->series(0).y(i));
    }
    ASSERT_FALSE(inView.empty());
    ASSERT_LT(inView.size(), 8u);
    const auto [low, high] = std::minmax_element(inView.begin(), inView.end());
    EXPECT_TRUE(mainChartView->accessibleName().contains(
        QStringLiteral(", %1 points; heart rate %2 to %3, ").arg(inView.size()).arg(*low).arg(*high)))
        << mainChartView->accessibleName().toStdString();

    // A pan renews the name once it pauses.
    const QString zoomed = mainChartView->accessibleName();
    QTest::keyClick(mainChartView, Qt::Key_Left);
    EXPECT_EQ(mainChartView->accessibleName(), zoomed) << "not on every step of a pan";
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainChartView->accessibleName() != zoomed; }, 2000));

    Language::dispatcher().setLanguage(Danish);
    EXPECT_TRUE(mainChartView->accessibleName().startsWith("Puls og hastighed fra "));
    EXPECT_TRUE(mainChartView->accessibleName().contains(QStringLiteral(" punkter; puls ")));
}

// Every chart is a chart to assistive technology, not an anonymous pane.
TEST_F(WindowTest, EveryChartHasTheRoleOfAChart)
{
    const QList<ChartWidget *> charts = window->findChildren<ChartWidget *>();
    ASSERT_GE(charts.size(), 6); // main chart, two pies, split chart, Poincaré plot, spectrum
    for (ChartWidget *chart : charts) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Chart) << chart->objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), chart->accessibleName());
    }
}

// An axis slider reads the bound it sets, and setting its value through the interface moves the axis.
TEST_F(WindowTest, AxisSlidersReadTheBoundTheySet)
{
    const struct
    {
        const char *name;
        int value, minimum, maximum; // as read: the axis bound and its range
    } sliders[] = {
        {"leftAxisMaximumSlider", 250, 0, 250},  // heart-rate axis, upper limit, at the top
        {"leftAxisMinimumSlider", -70, -70, 250}, // heart-rate axis, lower limit, at the bottom of 0..320
        {"rightAxisMaximumSlider", 150, 0, 150},
        {"rightAxisMinimumSlider", 0, 0, 150},
    };
    for (const auto &row : sliders) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(find<QSlider>(row.name));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Slider);
        QAccessibleValueInterface *value = face->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), row.value);
        EXPECT_EQ(face->text(QAccessible::Value), QString::number(row.value));
        EXPECT_EQ(value->minimumValue().toInt(), row.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), row.maximum);
    }
    QAccessibleValueInterface *upper = QAccessible::queryAccessibleInterface(find<QSlider>("leftAxisMaximumSlider"))->valueInterface();
    upper->setCurrentValue(200);
    EXPECT_EQ(find<QSlider>("leftAxisMaximumSlider")->value(), 50);
    EXPECT_EQ(chart("mainChartWidget")->axisMaximum(AxisId::Left), 200.0);
}

// The lap tables are read-only tables: a row a lap, each cell under its column's caption in the
// language shown, reached with Tab and left with Tab.
TEST_F(WindowTest, LapTablesAreReadOnlyTablesUnderTheirCaptions)
{
    ASSERT_TRUE(window->openFile(writeFile("ride.hrm", fixtureWorkout())));
    auto *table = find<QTableView>("distanceSplitsTable");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = face->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 1);
    EXPECT_EQ(cells->columnCount(), 6);
    // One lap of 0.6 km in 1:15: 28.8 km/h.
    EXPECT_EQ(cells->cellAt(0, 4)->text(QAccessible::Name), "28.8");
    EXPECT_EQ(cells->columnDescription(4), text("distanceSplitsSplitSpeedLabel"));
    EXPECT_EQ(cells->columnDescription(0), "Totaltime");
    EXPECT_FALSE(table->model()->flags(table->model()->index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_TRUE(table->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(table->tabKeyNavigation()) << "Tab moves on to the next control";
    Language::dispatcher().setLanguage(Danish);
    EXPECT_EQ(cells->columnDescription(0), "Totaltid");
}

// Labels read what they show, after their caption where they have one: the zone times by their
// zone, an HRV figure with its caption; an empty one reads nothing, not the box it sits in.
TEST_F(WindowTest, LabelsReadTheirCaptionAndNeverTheirBox)
{
    ASSERT_TRUE(window->openFile(writeFile("ride.hrm", fixtureWorkout())));
    ASSERT_TRUE(text("averagePowerLabel").isEmpty()) << "no power in the fixture";
    EXPECT_EQ(accessibleText(find("averagePowerLabel"), QAccessible::Name), "");
    // 4 of 8 samples of 30 s in zone 1.
    EXPECT_EQ(accessibleText(find("zone1TimeLabel"), QAccessible::Name), "Zone 1 time: " + text("zone1TimeLabel"));
    EXPECT_EQ(accessibleText(find("zone3ShareLabel"), QAccessible::Name), "Zone 3 share: (25%)");
    EXPECT_EQ(accessibleText(find("aboveBandTimeLabel"), QAccessible::Name), "Time above the band: " + text("aboveBandTimeLabel"));
    QLabel *sdnn = find<QLabel>("sdnnValueLabel");
    EXPECT_EQ(accessibleText(sdnn, QAccessible::Name), text("sdnnCaptionLabel") + ": " + sdnn->text());
    const auto captions = QAccessible::queryAccessibleInterface(sdnn)->relations(QAccessible::Label);
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](const auto &relation) {
        return relation.first->object() == find("sdnnCaptionLabel");
    }));
    Language::dispatcher().setLanguage(Danish);
    EXPECT_EQ(accessibleText(find("zone1TimeLabel"), QAccessible::Name), "Tid i pulszone 1: " + text("zone1TimeLabel"));
}

namespace {

// The box a control sits in for the eye: its nearest group box, frame, tab page or tool bar.
QWidget *groupOf(QWidget *control, QWidget &window)
{
    for (QWidget *w = control->parentWidget(); w && w != &window; w = w->parentWidget()) {
        if (qobject_cast<QGroupBox *>(w) || qobject_cast<QToolBar *>(w) ||
            w->objectName().endsWith("Panel") || w->objectName().endsWith("Tab"))
            return w;
    }
    return &window;
}

} // namespace

// Tab goes through the boxes one after the other, each box read top to bottom and left to right:
// it never returns to a box it left, and never jumps up without also moving right.
TEST_F(WindowTest, TabOrderFollowsTheVisualOrder)
{
    window->show();
    QList<QWidget *> stops;
    for (QWidget *widget : controls(*window)) {
        if (widget->focusPolicy() & Qt::TabFocus)
            stops << widget;
    }
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain()) {
        if (stops.contains(w))
            chain << w;
    }
    ASSERT_EQ(chain.size(), stops.size());

    auto *pages = find<QTabWidget>("pageTabs");
    QHash<QWidget *, QRect> places;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        for (QWidget *w : chain) {
            if (w->isVisible())
                places.insert(w, QRect(w->mapTo(window.get(), QPoint()), w->size()));
        }
    }
    std::set<QWidget *> left;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget *a = chain[i - 1], *b = chain[i];
        SCOPED_TRACE(a->objectName().toStdString() + " -> " + b->objectName().toStdString());
        QWidget *boxA = groupOf(a, *window), *boxB = groupOf(b, *window);
        if (boxA != boxB) {
            left.insert(boxA);
            EXPECT_EQ(left.count(boxB), 0u) << "returns to " << boxB->objectName().toStdString();
            continue;
        }
        const QRect ra = places.value(a), rb = places.value(b);
        EXPECT_FALSE(rb.top() < ra.top() - 4 && rb.left() <= ra.left() + 4);
    }
}

namespace {

// The roles of what a user operates or reads as a whole; each must have a name.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: case QAccessible::CheckBox: case QAccessible::RadioButton:
    case QAccessible::ComboBox: case QAccessible::SpinBox: case QAccessible::Slider:
    case QAccessible::EditableText: case QAccessible::Table: case QAccessible::PageTab:
    case QAccessible::MenuItem: case QAccessible::ButtonMenu: case QAccessible::ButtonDropDown:
    case QAccessible::ToolBar: case QAccessible::Chart: case QAccessible::ProgressBar:
        return true;
    default:
        return false;
    }
}

// The faults of `face` and everything below it, one line each.
void collectFaults(QAccessibleInterface *face, QStringList &faults, int &visited)
{
    ++visited;
    QObject *object = face->object();
    const QString where = object ? QString::fromLatin1(object->metaObject()->className()) + u' ' +
                                       object->objectName()
                                 : QStringLiteral("(no object)");
    const QAccessible::Role role = face->role();
    const auto fault = [&](const char *what) { faults << where + QStringLiteral(": ") + QLatin1String(what); };
    if (qobject_cast<ChartWidget *>(object) && role != QAccessible::Chart)
        fault("a chart without the role of a chart");
    if (qobject_cast<QTableView *>(object) && role != QAccessible::Table)
        fault("a table without the role of a table");
    if (auto *slider = qobject_cast<QAbstractSlider *>(object)) {
        if (!face->valueInterface() || face->text(QAccessible::Value).isEmpty())
            fault("a slider without a value");
        else if (auto *axis = qobject_cast<AxisSlider *>(slider);
                 axis && face->valueInterface()->currentValue().toInt() != axis->axisValue())
            fault("an axis slider that reads its position, not its bound");
    }
    if (isInteractive(role) && face->text(QAccessible::Name).trimmed().isEmpty())
        fault("no name");
    if (role == QAccessible::Table)
        return; // its cells are its data
    for (int i = 0; i < face->childCount(); ++i) {
        if (QAccessibleInterface *child = face->child(i))
            collectFaults(child, faults, visited);
    }
}

} // namespace

// Assistive technology walking the window (and the new-file dialog) from the top finds every control,
// chart and table named and in its role, in either language and with a file open or not.
TEST_F(WindowTest, AccessibleTreeHasNoUnnamedControlOrMisplacedRole)
{
    // As with a screen reader running; the offscreen platform has no bridge to send events to.
    QAccessible::setActive(true);
    window->show();
    for (bool withFile : {false, true}) {
        if (withFile)
            ASSERT_TRUE(window->openFile(writeFile("ride.hrm", fixtureWorkout())));
        for (int language : {English, Danish}) {
            SCOPED_TRACE(std::string(withFile ? "file" : "no file") + (language == Danish ? ", da" : ", en"));
            Language::dispatcher().setLanguage(language);
            QStringList faults;
            int visited = 0;
            collectFaults(QAccessible::queryAccessibleInterface(window.get()), faults, visited);
            EXPECT_GT(visited, 200) << "the walk reaches the whole window";
            collectFaults(QAccessible::queryAccessibleInterface(find("newFileDialog")), faults, visited);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        }
    }
}

// The tool bar and the editor's progress bar have names, and the tool buttons say what they do in
// the language shown, also after a switch.
TEST_F(WindowTest, ToolBarAndItsButtonsSpeakTheActiveLanguage)
{
    QHash<QToolButton *, QString> english;
    for (int language : {English, Danish, English}) {
        Language::dispatcher().setLanguage(language);
        EXPECT_EQ(accessibleText(find("mainToolBar"), QAccessible::Name),
                  language == Danish ? "Værktøjslinje" : "Tool bar");
        EXPECT_EQ(accessibleText(find("editorProgressBar"), QAccessible::Name),
                  language == Danish ? "Indlæsning af filens tekst" : "Loading the file's text");
        const QList<QToolButton *> buttons =
            find("mainToolBar")->findChildren<QToolButton *>(QRegularExpression("ToolButton$|^clockTimeButton$"));
        ASSERT_EQ(buttons.size(), 12);
        for (QToolButton *button : buttons) {
            const QString description = accessibleText(button, QAccessible::Description);
            EXPECT_FALSE(description.isEmpty()) << button->objectName().toStdString();
            if (!english.contains(button))
                english.insert(button, description);
            else
                EXPECT_EQ(description == english.value(button), language == English)
                    << button->objectName().toStdString() << ": " << description.toStdString();
        }
    }
}
