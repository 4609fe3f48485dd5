#include "ui/language/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace zorvan {

namespace {

constexpr char LanguageCodeProperty[] = "languageCode";

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("languageDispatcher"));
}

bool LanguageDispatcher::setLanguage(int language)
{
    if (language != English && !isAvailableLanguage(language))
        return false;
    const bool changed = language != m_language;
    if (!installLanguage(language))
        return false;
    m_language = language;
    // Qt posts the change to the top-level windows; every window turns now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (changed)
        emit languageChanged(language);
    return true;
}

namespace Language {

LanguageDispatcher &dispatcher()
{
    static LanguageDispatcher instance;
    return instance;
}

} // namespace Language

void fillLanguageMenu(QMenu &menu, LanguageDispatcher &dispatcher)
{
    const QList<InterfaceLanguage> languages = availableLanguages();
    QList<QAction *> kept;
    for (QAction *action : menu.actions()) {
        if (action->property(LanguageCodeProperty).isValid())
            kept.append(action);
        menu.removeAction(action);
    }
    auto *group = menu.findChild<QActionGroup *>(QStringLiteral("languageGroup"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QActionGroup(&menu);
        group->setObjectName(QStringLiteral("languageGroup"));
    }
    // The kept items have their keys; each new item takes the first letter of its name
    // that no other item has.
    QString taken;
    for (QAction *action : kept) {
        const qsizetype amp = action->text().indexOf(u'&');
        if (amp >= 0 && amp + 1 < action->text().size())
            taken += action->text()[amp + 1].toLower();
    }
    for (const InterfaceLanguage &language : languages) {
        QAction *action = nullptr;
        for (QAction *candidate : kept) {
            if (candidate->property(LanguageCodeProperty).toString() == language.code)
                action = candidate;
        }
        if (!action) {
            action = new QAction(&menu);
            action->setObjectName(QStringLiteral("Language_") + language.code);
            action->setProperty(LanguageCodeProperty, language.code);
            // Each language in its own name, whatever the language shown.
            QString text = language.name;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i].isLetter() && !taken.contains(text[i].toLower())) {
                    taken += text[i].toLower();
                    text.insert(i, u'&');
                    break;
                }
            }
            action->setText(text);
        }
        action->setCheckable(true);
        action->setChecked(language.number == dispatcher.language());
        group->addAction(action);
        QObject::disconnect(action, &QAction::triggered, &dispatcher, nullptr);
        QObject::connect(action, &QAction::triggered, &dispatcher,
                         [&dispatcher, number = language.number] { dispatcher.setLanguage(number); });
        menu.addAction(action);
    }
}

void setLanguageChecks(QObject &form, int language)
{
    for (QAction *action : form.findChildren<QAction *>()) {
        const QVariant code = action->property(LanguageCodeProperty);
        if (code.isValid())
            action->setChecked(languageNumber(code.toString()) == language);
    }
}

} // namespace zorvan
