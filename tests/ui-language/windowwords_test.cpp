// Every window in Danish and in German shows no English word, beyond those the program
// keeps the same in every language (kSameInEveryLanguage, the one list of them).
#include "app/mainwindow.h"
#include "app/newfile/newfiledialog.h"
#include "chart/chartwidget.h"
#include "report/reportform.h"
#include "settings/memorysettingsstore.h"
#include "ui/language/language.h"
#include "view/seasonwindow.h"
#include "workout/workoutview.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>

#include <map>

using namespace zorvan;

namespace {

// Words every language shows as they stand: names of formats, figures, units and the
// program, and the words Danish or German share with English.
const QSet<QString> kSameInEveryLanguage = {
    // file formats, figures of the heart-rate variability and the training load
    "HRM", "FIT", "TCX", "GPX", "PDF", "BMP", "ICO", "JPEG", "PNG", "XML", "UTF", "HRV", "TRIMP", "DFA",
    "SDNN", "RMSSD", "pNN50", "NN", "SD", "SD1", "SD2", "LF", "HF", "R-R", "RestHR", "MaxHR", "Banister", "Edwards",
    "Poincaré", "Vekta", "Zorvan", "Homepage", "Editor",
    "α1", "LF/HF",
    // units
    "ms", "km", "km/t", "km/h", "m", "W", "Hz", "min", "max", "bpm", "GiB", "MiB", "MB", "s", "3D",
    // the keys Backspace and Home, named as on the keyboard
    "Backspace", "Home",
    // the English texts' own short form of cadence, "Kad.:", which Danish writes too
    "Kad",
    // the same word in Danish or German
    "Zone", "Start", "start", "Interval", "Form", "Fitness", "Sport", "Extras", "Total", "total", "Data", "in",
    "over", "under", "for", "per", "median", "bitmap", "zoom", "Zoom", "Distance", "note", "Note", "Grafik",
    "Gradient", "Jan",
};

// One text a control shows, under the control's name and what it is.
using Texts = std::map<std::string, QString>;

void add(Texts &texts, const QObject &object, const char *what, const QString &text)
{
    if (!text.isEmpty())
        texts[(object.objectName() + u'.' + QLatin1String(what)).toStdString()] = text;
}

// What `root` and everything below it show and read out.
Texts shownTexts(const QWidget &root)
{
    Texts texts;
    QList<const QWidget *> widgets{&root};
    for (const QWidget *w : root.findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        // Qt's own parts (the tab bar's scroll buttons) read what Qt's catalogues give them.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            w->objectName().startsWith(QLatin1String("Scroll")))
            continue;
        if (w->isWindow())
            add(texts, *w, "windowTitle", w->windowTitle());
        add(texts, *w, "toolTip", w->toolTip());
        add(texts, *w, "accessibleName", w->accessibleName());
        add(texts, *w, "accessibleDescription", w->accessibleDescription());
        if (const auto *label = qobject_cast<const QLabel *>(w))
            add(texts, *w, "text", label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(texts, *w, "text", button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            add(texts, *w, "title", group->title());
        if (const auto *menu = qobject_cast<const QMenu *>(w))
            add(texts, *w, "title", menu->title());
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(texts, *w, qPrintable(QStringLiteral("item%1").arg(i)), combo->itemText(i));
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, *w, qPrintable(QStringLiteral("tab%1").arg(i)), tabs->tabText(i));
        }
        if (const auto *table = qobject_cast<const QTableView *>(w); table && table->model()) {
            for (int i = 0; i < table->model()->columnCount(); ++i)
                add(texts, *w, qPrintable(QStringLiteral("column%1").arg(i)),
                    table->model()->headerData(i, Qt::Horizontal).toString());
        }
        if (const auto *chart = qobject_cast<const ChartWidget *>(w)) {
            for (int i = 0; i < chart->chart().seriesCount(); ++i)
                add(texts, *w, qPrintable(QStringLiteral("series%1").arg(i)), chart->chart().series(i).title());
        }
    }
    for (const QAction *action : root.findChildren<QAction *>()) {
        if (action->objectName().isEmpty() || action->property("languageCode").isValid())
            continue; // a language's item reads its own name in every language
        add(texts, *action, "text", action->text());
        add(texts, *action, "toolTip", action->toolTip());
        add(texts, *action, "statusTip", action->statusTip());
    }
    return texts;
}

// The report page's captions and the lines of its tables.
Texts reportTexts(const ReportPage &page)
{
    Texts texts;
    for (const auto &band : page.bands()) {
        for (const auto &element : band->elements()) {
            const std::string name = element->name().toStdString();
            if (const auto *label = dynamic_cast<const ReportLabel *>(element.get()))
                texts[name] = label->text();
            else if (const auto *memo = dynamic_cast<const ReportMemo *>(element.get()))
                texts[name] = memo->lines().join(u'\n');
        }
    }
    return texts;
}

QStringList words(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}][\\p{L}\\d/-]*[\\p{L}\\d]|\\p{L}"));
    QStringList found;
    for (const QRegularExpressionMatch &m : word.globalMatch(QString(text).remove(u'&')))
        found << m.captured();
    return found;
}

// The words of an English text that the same text in another language still shows.
void expectTranslated(const Texts &english, const Texts &other, const char *language)
{
    int compared = 0;
    for (const auto &[key, text] : other) {
        const auto found = english.find(key);
        if (found == english.end())
            continue;
        ++compared;
        const QStringList englishWords = words(found->second);
        QStringList left;
        for (const QString &w : words(text)) {
            if (w.size() > 1 && englishWords.contains(w) && !kSameInEveryLanguage.contains(w))
                left << w;
        }
        EXPECT_TRUE(left.isEmpty()) << language << ": " << key << " \"" << text.toStdString()
                                    << "\" keeps the English " << left.join(QStringLiteral(", ")).toStdString();
    }
    EXPECT_GT(compared, 5) << language;
}

struct LanguageGuard
{
    ~LanguageGuard() { Language::dispatcher().setLanguage(English); }
};

template <class Show> void expectEveryLanguage(Show show)
{
    const LanguageGuard guard;
    ASSERT_TRUE(Language::dispatcher().setLanguage(English));
    const Texts english = show();
    for (const auto &[language, name] : {std::pair{Danish, "Danish"}, std::pair{German, "German"}}) {
        ASSERT_TRUE(Language::dispatcher().setLanguage(language));
        expectTranslated(english, show(), name);
    }
}

} // namespace

// Every tab of the main window (the HRV tab too, shown or not) and the new-file dialog,
// switched while open.
TEST(WindowWords, MainWindowAndTheNewFileDialog)
{
    MemorySettingsStore noSettings;
    MainWindow window(&noSettings);
    expectEveryLanguage([&window] { return shownTexts(window); });
    expectEveryLanguage([&window] { return shownTexts(*window.findChild<NewFileDialog *>()); });
}

TEST(WindowWords, SeasonWindow)
{
    SeasonWindow season;
    expectEveryLanguage([&season] { return shownTexts(season); });
}

// The report and the landscape graph page, made in each language.
TEST(WindowWords, ReportPages)
{
    for (ReportChoice choice : {ReportChoice::Portrait, ReportChoice::Landscape}) {
        expectEveryLanguage([choice] {
            WorkoutView input;
            input.date = QStringLiteral("20270102");
            ReportForm form(input, choice);
            Texts texts = reportTexts(form.page());
            texts["title"] = form.title();
            return texts;
        });
    }
}
