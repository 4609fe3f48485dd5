#pragma once

#include "ui/language/catalogues.h"

#include <QObject>

class QMenu;

// The interface language of the program: one number for all its windows (catalogues.h
// gives the numbers). Switching it installs the language's catalogues, upon which Qt sends
// every widget a QEvent::LanguageChange: each window then calls its retranslateUi and sets
// again the texts its code composes. The switch delivers those events before it returns,
// and tells languageChanged after, so that every open window has changed at once.
namespace zorvan {

class LanguageDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LanguageDispatcher(QObject *parent = nullptr);

    int language() const { return m_language; }
    // Makes `language` the interface language. A number without a catalogue is refused:
    // nothing changes and the result is false.
    bool setLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int m_language = English;
};

namespace Language {

// The program's dispatcher.
LanguageDispatcher &dispatcher();

// The active language of the program's dispatcher.
inline int language() { return dispatcher().language(); }

} // namespace Language

// Fills `menu` with one checkable item per available language, in its own name, the active
// one checked; choosing one switches the dispatcher. Items already in the menu with the
// dynamic property "languageCode" ("da", "en") stand for their language and are kept.
void fillLanguageMenu(QMenu &menu, LanguageDispatcher &dispatcher = Language::dispatcher());

// Checks the item of `language` among the language items below `form` (start-up).
void setLanguageChecks(QObject &form, int language);

} // namespace zorvan
