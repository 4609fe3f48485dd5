#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The interface languages: English, the language of the source texts, and one more for
// each catalogue "zorvan_<code>.qm" there is. The program's catalogues are built into it
// (":/i18n"); a folder named by ZORVAN_TRANSLATIONS, or else "translations" beside the
// program, is looked in first, so that a catalogue can be tried without installing it.
// Qt's own catalogue of the language ("qtbase_<code>" from Qt's translations folder)
// translates the standard dialogs. Window-free: QtCore only.
namespace zorvan {

// How a language is kept with the preferences (Language=): 1 Danish, 2 English, 3 German,
// as ever; any other catalogue's two-letter code "xy" as 1000 + 26 × (x − 'a') + (y − 'a').
constexpr int Danish = 1;
constexpr int English = 2;
constexpr int German = 3;

int languageNumber(const QString &code); // 0 for a code that has no number
QString languageCode(int number);        // empty for a number that names no language

struct InterfaceLanguage
{
    QString code;   // "da"
    QString name;   // in its own language: "Dansk"
    int number = 0; // as stored
};

// Every language whose catalogue is present, English too, sorted by their names.
QList<InterfaceLanguage> availableLanguages();
bool isAvailableLanguage(int number);

// The folders looked in, in this order, before the built-in catalogues (they need not
// exist): the one ZORVAN_TRANSLATIONS names, `translations/` beside the program, the
// user's `zorvan/translations` in their data folder (~/.local/share) and the installed
// `share/zorvan/translations` beside the program's `bin/`. A catalogue dropped into any
// of them is listed at the next start.
QStringList catalogueFolders();

// Installs the program's and Qt's catalogues of `number` in place of those installed before
// (none for English) and makes that language's locale the default one, so that dates and
// numbers shown follow the interface language (for English the system's own English, else
// British English). False, and nothing changed, for a number
// without a catalogue.
bool installLanguage(int number);

// The language installLanguage last installed: English until then.
int installedLanguage();

} // namespace zorvan
