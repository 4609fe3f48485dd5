#include "ui/language/catalogues.h"

#include "base/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace zorvan {

namespace {

constexpr int CodeNumberBase = 1000;

const QString &builtInFolder()
{
    static const QString folder = QStringLiteral(":/i18n");
    return folder;
}

// The codes of the catalogues in `folder`.
QStringList codesIn(const QString &folder)
{
    static const QRegularExpression name(QStringLiteral("^zorvan_([a-z]{2})\\.qm$"));
    QStringList codes;
    const QStringList files = QDir(folder).entryList({QStringLiteral("zorvan_*.qm")}, QDir::Files | QDir::Readable);
    for (const QString &file : files) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch())
            codes.append(m.captured(1));
    }
    return codes;
}

QString nativeName(const QString &code)
{
    if (code == u"en")
        return QStringLiteral("English");
    QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
    name[0] = name[0].toUpper();
    return name;
}

std::unique_ptr<QTranslator> &installed(int which)
{
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

void replaceTranslator(int which, std::unique_ptr<QTranslator> next)
{
    std::unique_ptr<QTranslator> &slot = installed(which);
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// The locale of a language's dates and numbers. English takes the system's own English
// (American, British, ...) or, on a system in another language, British English.
QLocale localeOf(const QString &code)
{
    if (code != u"en")
        return QLocale(code);
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::English || system.language() == QLocale::C)
        return system;
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace

int languageNumber(const QString &code)
{
    if (code == u"da")
        return Danish;
    if (code == u"en")
        return English;
    if (code == u"de")
        return German;
    if (code.size() == 2 && code[0] >= u'a' && code[0] <= u'z' && code[1] >= u'a' && code[1] <= u'z')
        return CodeNumberBase + 26 * (code[0].unicode() - u'a') + (code[1].unicode() - u'a');
    return 0;
}

QString languageCode(int number)
{
    switch (number) {
    case Danish:
        return QStringLiteral("da");
    case English:
        return QStringLiteral("en");
    case German:
        return QStringLiteral("de");
    default:
        break;
    }
    const int n = number - CodeNumberBase;
    if (n < 0 || n >= 26 * 26)
        return {};
    QString code;
    code += QChar(u'a' + n / 26);
    code += QChar(u'a' + n % 26);
    // The three with numbers of their own are never stored by code.
    return languageNumber(code) == number ? code : QString();
}

QStringList catalogueFolders()
{
    QStringList folders;
    if (const QString named = qEnvironmentVariable("ZORVAN_TRANSLATIONS"); !named.isEmpty())
        folders << named;
    // The program's own folder is known once the application object exists.
    if (QCoreApplication::instance()) {
        const QString program = QCoreApplication::applicationDirPath();
        folders << program + QStringLiteral("/translations");
        folders << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/zorvan/translations");
        folders << QDir::cleanPath(program + QStringLiteral("/../share/zorvan/translations"));
    }
    return folders;
}

QList<InterfaceLanguage> availableLanguages()
{
    QStringList codes{QStringLiteral("en")};
    for (const QString &folder : catalogueFolders())
        codes += codesIn(folder);
    codes += codesIn(builtInFolder());
    codes.removeDuplicates();
    QList<InterfaceLanguage> languages;
    for (const QString &code : codes) {
        if (const int number = languageNumber(code))
            languages.append({code, nativeName(code), number});
    }
    std::sort(languages.begin(), languages.end(), [](const InterfaceLanguage &a, const InterfaceLanguage &b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return languages;
}

bool isAvailableLanguage(int number)
{
    const QList<InterfaceLanguage> languages = availableLanguages();
    return std::any_of(languages.begin(), languages.end(),
                       [number](const InterfaceLanguage &l) { return l.number == number; });
}

namespace {

int &installedNumber()
{
    static int number = English;
    return number;
}

} // namespace

bool installLanguage(int number)
{
    const QString code = languageCode(number);
    if (code.isEmpty())
        return false;
    std::unique_ptr<QTranslator> own, qt;
    if (number != English) {
        own = std::make_unique<QTranslator>();
        const QString file = QStringLiteral("zorvan_") + code;
        const QStringList folders = catalogueFolders();
        const bool loaded = std::any_of(folders.begin(), folders.end(),
                                        [&](const QString &folder) { return own->load(file, folder); });
        if (!loaded && !own->load(file, builtInFolder()))
            return false;
        qt = std::make_unique<QTranslator>();
        // Without Qt's catalogue on the system its dialogs stay English; nothing else changes.
        if (!qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    // Files keep the numbers and dates of the locale in force before any language.
    keepFileTextLocale();
    QLocale::setDefault(localeOf(code));
    replaceTranslator(1, std::move(qt));
    replaceTranslator(0, std::move(own));
    installedNumber() = number;
    return true;
}

int installedLanguage()
{
    return installedNumber();
}

} // namespace zorvan
