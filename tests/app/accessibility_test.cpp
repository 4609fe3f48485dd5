#include "windowfixture.h"

#include "ui/language/language.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QTabBar>
#include <QToolBar>

#include <QTabWidget>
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

int pointsInView(const ChartWidget &chart)
{
    int n = 0;
    for (double x : chart.series(0).xValues())
        n += x >= chart.axisMinimum(AxisId::Bottom) && x <= chart.axisMaximum(AxisId::Bottom);
    return n;
}

} // namespace

// Every control of the main window and of the new-file dialog has a name and a description for
// assistive technology in both languages, and a control without a visible caption is named in the
// language shown.
TEST_F(WindowTest, EveryControlHasAnAccessibleNameAndDescriptionInBothLanguages)
{
    auto *newFileForm = window->findChild<QDialog *>("NewFileForm");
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

// The main chart's name says what it shows, and follows zooms and the language.
TEST_F(WindowTest, MainChartNameSummarisesWhatItShows)
{
    ChartWidget *chart1 = chart("Chart1");
    EXPECT_EQ(chart1->accessibleName(), "Heart rate, speed and cadence chart");
    ASSERT_TRUE(window->openFile(writeFile("ride.hrm", fixtureWorkout())));
    const int points = chart1->series(0).count();
    ASSERT_EQ(points, 8);
    // Eight samples 30 s apart: the chart spans the recording from its start.
    EXPECT_EQ(chart1->accessibleName(),
              "Heart rate, speed and cadence chart, 00:00:00 to 00:04:00, 8 points");

    // Heart rates 100, 120, 140, 90 in zone 1, 155, 160 in zone 2, 175, 180 in zone 3.
    EXPECT_EQ(chart("Chart2")->accessibleName(), "Heart rate zone pie chart, 1: 50 %, 2: 25 %, 3: 25 %");

    find<QAction>("Zoomin")->trigger();
    find<QAction>("Zoomin")->trigger();
    EXPECT_TRUE(chart1->accessibleName().endsWith(QStringLiteral(", %1 points").arg(pointsInView(*chart1))));
    EXPECT_LT(pointsInView(*chart1), points);

    Language::dispatcher().setLanguage(Danish);
    EXPECT_TRUE(chart1->accessibleName().startsWith("Graf over puls, hastighed og kadence, "));
    EXPECT_TRUE(chart1->accessibleName().endsWith(QStringLiteral(" punkter")));
    EXPECT_TRUE(chart1->accessibleName().contains(" til "));
}

namespace {

// The box a control sits in for the eye: its nearest group box, frame, tab page or tool bar.
QWidget *groupOf(QWidget *control, QWidget &window)
{
    for (QWidget *w = control->parentWidget(); w && w != &window; w = w->parentWidget()) {
        if (qobject_cast<QGroupBox *>(w) || qobject_cast<QToolBar *>(w) ||
            w->objectName().startsWith("Panel") || w->objectName().startsWith("TabSheet"))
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

    auto *pages = find<QTabWidget>("PageControl1");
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
