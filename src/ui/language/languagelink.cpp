#include "ui/language/languagelink.h"

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace zorvan {

namespace {

// Sets the string property `name` of `object` when it exists, is writable and
// holds another text. Returns whether the property exists.
bool setTextProperty(QObject *object, const char *name, const QString &text)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).isWritable())
        return false;
    if (object->property(name).toString() != text)
        object->setProperty(name, text);
    return true;
}

// "EditMask" -> "editMask": the tables spell property names in Pascal case, Qt in camel case.
QByteArray qtPropertyName(QStringView name)
{
    QByteArray result = name.toUtf8();
    if (!result.isEmpty())
        result[0] = char(QChar::toLower(uchar(result[0])));
    return result;
}

QTabWidget *tabWidgetOfPage(QWidget *page, int *index)
{
    QWidget *stack = page->parentWidget();
    if (!qobject_cast<QStackedWidget *>(stack))
        return nullptr;
    auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
    if (!tabs)
        return nullptr;
    *index = tabs->indexOf(page);
    return *index >= 0 ? tabs : nullptr;
}

void replaceComboItems(QComboBox *combo, const QStringList &items)
{
    const int current = combo->currentIndex();
    const int common = std::min<int>(combo->count(), items.size());
    for (int i = 0; i < common; ++i) {
        if (combo->itemText(i) != items[i])
            combo->setItemText(i, items[i]);
    }
    if (combo->count() == items.size())
        return;
    // A different number of items: rebuild the tail quietly and keep the choice,
    // so that a language switch never runs the list's change handler.
    const QSignalBlocker blocker(combo);
    while (combo->count() > items.size())
        combo->removeItem(combo->count() - 1);
    for (int i = combo->count(); i < items.size(); ++i)
        combo->addItem(items[i]);
    combo->setCurrentIndex(current < combo->count() ? current : -1);
}

// Another window below this one (the new-file dialog is a child of the main
// window) owns its objects, whether or not it is linked yet. Menus are windows
// too in Qt, but belong to the window whose menu bar holds them.
bool isOtherWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() && !qobject_cast<const QMenu *>(widget);
}

QObject *findBelow(const QObject *parent, QStringView name)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        if (child->objectName() == name && !isOtherWindow(child))
            return child;
    }
    for (QObject *child : children) {
        if (isOtherWindow(child))
            continue;
        if (QObject *found = findBelow(child, name))
            return found;
    }
    return nullptr;
}

QString splitProperty(const QString &key, QString *property)
{
    const qsizetype dot = key.indexOf(u'.');
    if (dot < 0) {
        property->clear();
        return key;
    }
    *property = key.mid(dot + 1);
    return key.left(dot);
}

} // namespace

LanguageLink::LanguageLink(LanguageWindow window, QWidget *form)
    : LanguageLink(LanguageTable::of(window), form)
{
}

LanguageLink::LanguageLink(LanguageTable table, QWidget *form)
    : QObject(form)
    , m_table(std::move(table))
    , m_form(form)
{
    setObjectName(QStringLiteral("languageLink"));
}

void LanguageLink::setLanguage(int language)
{
    if (!isLanguageNumber(language) || language == m_language)
        return;
    m_language = language;
    apply();
}

void LanguageLink::setTextSetter(const QString &key, TextSetter setter)
{
    m_textSetters.insert(key.toLower(), std::move(setter));
}

void LanguageLink::setListSetter(const QString &key, ListSetter setter)
{
    m_listSetters.insert(key.toLower(), std::move(setter));
}

void LanguageLink::apply()
{
    if (!m_form)
        return;
    const QList<LanguageRow> &captions = m_table.rows(LanguageKind::Captions);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString text = captions[i].text(m_language);
        if (text.isEmpty())
            continue;
        if (i == 0) {
            // A window that makes its own title (from the file it shows) routes this row away.
            if (const auto setter = m_textSetters.constFind(captions[i].key.toLower());
                setter != m_textSetters.cend())
                (*setter)(text);
            else if (m_form->windowTitle() != text)
                m_form->setWindowTitle(text);
        } else {
            applyCaption(captions[i].key, text);
        }
    }
    const struct {
        LanguageKind kind;
        void (LanguageLink::*apply)(const QString &, const QString &);
    } kinds[] = {
        {LanguageKind::Hints, &LanguageLink::applyHint},
        {LanguageKind::MultiLines, &LanguageLink::applyList},
        {LanguageKind::OtherStrings, &LanguageLink::applyOther},
    };
    for (const auto &kind : kinds) {
        for (const LanguageRow &row : m_table.rows(kind.kind)) {
            const QString text = row.text(m_language);
            if (!text.isEmpty())
                (this->*kind.apply)(row.key, text);
        }
    }
    applyAccessibility();
}

void LanguageLink::applyAccessibility()
{
    if (!m_form)
        return;
    for (LanguageKind kind : {LanguageKind::AccessibleNames, LanguageKind::AccessibleDescriptions}) {
        const char *property = kind == LanguageKind::AccessibleNames ? "accessibleName" : "accessibleDescription";
        for (const LanguageRow &row : m_table.rows(kind)) {
            const QString text = row.text(m_language);
            if (text.isEmpty())
                continue;
            QWidget *widget = qobject_cast<QWidget *>(findObject(row.key));
            if (!widget)
                continue;
            // A label's name row is the caption read before what the label shows.
            if (qobject_cast<QLabel *>(widget) && kind == LanguageKind::AccessibleNames) {
                if (widget->property(AccessibleCaption).toString() != text) {
                    widget->setProperty(AccessibleCaption, text);
                    QAccessibleEvent changed(widget, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&changed);
                }
                continue;
            }
            setTextProperty(widget, property, text);
        }
    }
}

QObject *LanguageLink::findObject(QStringView name) const
{
    if (m_form->objectName() == name)
        return m_form;
    return findBelow(m_form, name);
}

void LanguageLink::applyCaption(const QString &key, const QString &text)
{
    if (const auto setter = m_textSetters.constFind(key.toLower()); setter != m_textSetters.cend()) {
        (*setter)(text);
        return;
    }
    QObject *object = findObject(key);
    if (!object)
        return;
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        int index = -1;
        if (QTabWidget *tabs = tabWidgetOfPage(widget, &index)) {
            if (tabs->tabText(index) != text)
                tabs->setTabText(index, text);
            return;
        }
    }
    if (setTextProperty(object, "text", text) || setTextProperty(object, "title", text))
        return;
    if (auto *widget = qobject_cast<QWidget *>(object); widget && widget->isWindow())
        setTextProperty(widget, "windowTitle", text);
}

void LanguageLink::applyHint(const QString &key, const QString &text)
{
    QObject *object = findObject(key);
    if (auto *action = qobject_cast<QAction *>(object)) {
        if (action->toolTip() != text)
            action->setToolTip(text);
        if (action->statusTip() != text)
            action->setStatusTip(text);
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        if (widget->toolTip() != text)
            widget->setToolTip(text);
    }
}

void LanguageLink::applyList(const QString &key, const QString &text)
{
    const QStringList items = splitCommaText(text);
    if (const auto setter = m_listSetters.constFind(key.toLower()); setter != m_listSetters.cend()) {
        (*setter)(items);
        return;
    }
    QString property;
    QObject *object = findObject(splitProperty(key, &property));
    if (auto *combo = qobject_cast<QComboBox *>(object)) {
        replaceComboItems(combo, items);
    } else if (auto *editor = qobject_cast<QPlainTextEdit *>(object)) {
        const QString lines = items.join(u'\n');
        if (editor->toPlainText() != lines)
            editor->setPlainText(lines);
    } else if (auto *editor = qobject_cast<QTextEdit *>(object)) {
        const QString lines = items.join(u'\n');
        if (editor->toPlainText() != lines)
            editor->setPlainText(lines);
    } else if (auto *list = qobject_cast<QListWidget *>(object)) {
        QStringList present;
        for (int i = 0; i < list->count(); ++i)
            present.append(list->item(i)->text());
        if (present != items) {
            list->clear();
            list->addItems(items);
        }
    }
}

void LanguageLink::applyOther(const QString &key, const QString &text)
{
    if (const auto setter = m_textSetters.constFind(key.toLower()); setter != m_textSetters.cend()) {
        (*setter)(text);
        return;
    }
    QString property;
    QObject *object = findObject(splitProperty(key, &property));
    if (object && !property.isEmpty())
        setTextProperty(object, qtPropertyName(property).constData(), text);
}

QObject *findInWindow(const QObject &window, QStringView name)
{
    return findBelow(&window, name);
}

} // namespace zorvan
