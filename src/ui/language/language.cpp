#include "ui/language/language.h"

#include "ui/language/qtcatalogue.h"

#include <QAction>

namespace zorvan {

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("languageDispatcher"));
}

bool LanguageDispatcher::setLanguage(int language)
{
    if (!isLanguageNumber(language))
        return false;
    const bool changed = language != m_language;
    m_language = language;
    m_links.removeAll(nullptr);
    // A copy: applying a window's texts may create or destroy other windows.
    const QList<QPointer<LanguageLink>> links = m_links;
    for (const QPointer<LanguageLink> &link : links) {
        if (link)
            link->setLanguage(language);
    }
    if (changed)
        emit languageChanged(language);
    return true;
}

void LanguageDispatcher::link(LanguageLink &link)
{
    m_links.removeAll(nullptr);
    if (!m_links.contains(&link))
        m_links.append(&link);
    link.setLanguage(m_language);
    link.applyAccessibility();
}

namespace Language {

LanguageDispatcher &dispatcher()
{
    static LanguageDispatcher instance;
    // The program's own texts and Qt's switch together.
    [[maybe_unused]] static const QMetaObject::Connection qtTexts =
        QObject::connect(&instance, &LanguageDispatcher::languageChanged, &instance, &useQtCatalogue);
    return instance;
}

QString text(QStringView id, LanguageWindow window)
{
    return LanguageTable::of(window).string(id, language());
}

} // namespace Language

namespace {

QAction *languageAction(QObject &form, const char *name)
{
    auto *action = form.findChild<QAction *>(QLatin1String(name));
    if (action)
        action->setCheckable(true);
    return action;
}

void setChecked(QAction *action, bool checked)
{
    if (action)
        action->setChecked(checked);
}

} // namespace

void switchLanguage(QObject &form, const QObject *sender, LanguageDispatcher &dispatcher)
{
    QAction *dansk = languageAction(form, "danishAction");
    QAction *english = languageAction(form, "englishAction");
    const bool isDansk = sender && sender == dansk;
    const bool isEnglish = sender && sender == english;
    if (isDansk)
        dispatcher.setLanguage(Danish);
    else if (isEnglish)
        dispatcher.setLanguage(English);
    setChecked(dansk, isDansk);
    setChecked(english, isEnglish);
}

void setLanguageChecks(QObject &form, int language)
{
    setChecked(languageAction(form, "danishAction"), language == Danish);
    setChecked(languageAction(form, "englishAction"), language == English);
}

} // namespace zorvan
