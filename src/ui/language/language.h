#pragma once

#include "ui/language/languagelink.h"

#include <QList>
#include <QObject>
#include <QPointer>

// The language dispatcher (languageDispatcher) and the string look-up.
//
// The dispatcher holds the active language number (1 Danish, 2 English; 2 at
// start) and the windows' LanguageLinks. Setting its number sets it on every
// linked window in turn; a window whose number changes applies its tables.
// A window linked later takes the dispatcher's number at once, so a window
// that is linked while English is active keeps its designed texts.
//
// The program has one dispatcher, Language::dispatcher(); tests may make their
// own. Links are not owned: a window that is destroyed drops out by itself.
namespace zorvan {

class LanguageDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LanguageDispatcher(QObject *parent = nullptr);

    int language() const { return m_language; }
    // Sets the number on the dispatcher and every linked window. A number other
    // than 1 or 2 is refused: nothing changes and the result is false.
    bool setLanguage(int language);
    // Links `link` and gives it the dispatcher's number (applying it if it differs).
    void link(LanguageLink &link);

signals:
    void languageChanged(int language);

private:
    int m_language = English;
    QList<QPointer<LanguageLink>> m_links;
};

namespace Language {

// The program's dispatcher. Switching it also switches Qt's own texts
// (useQtCatalogue).
LanguageDispatcher &dispatcher();

// The active language of the program's dispatcher.
inline int language() { return dispatcher().language(); }

// The text of string id `id` (case-blind) in the active language, from the
// string table of `window` (the main window's unless said otherwise). Empty for
// an unknown id or an empty cell; there is no fallback to the other language.
QString text(QStringView id, LanguageWindow window = LanguageWindow::MainWindow);
inline QString text(const QString &id, LanguageWindow window = LanguageWindow::MainWindow)
{
    return text(QStringView(id), window);
}

} // namespace Language

// The handler of the actions danishAction and englishAction below `form`: the sender
// danishAction makes Danish active, englishAction English; then exactly the sender's
// action is checked. Choosing the active language again only sets the marks.
void switchLanguage(QObject &form, const QObject *sender,
                     LanguageDispatcher &dispatcher = Language::dispatcher());

// Checks danishAction when `language` is 1 and englishAction when it is 2 (start-up).
void setLanguageChecks(QObject &form, int language);

} // namespace zorvan
