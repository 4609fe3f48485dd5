#pragma once

#include "ui/language/languagetable.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The localisation component of one window (the window's languageLink): it holds the
// window's tables and its own language number, and applies the texts of that
// language to the window's objects, found by objectName below the window.
//
// What a row sets, by kind:
//  - Captions: the first row is the window title (or goes to the setter
//    registered for its key); the others set an object's
//    "text" property (labels, buttons, check boxes, actions) or its "title"
//    (group boxes, menus); a tab page sets the text of its tab.
//  - Hints: the tooltip (and, for an action, the status tip).
//  - MultiLines: "pictureModeCombo.Items" replaces the items of a combo box keeping its
//    current index, without raising its index signals; ".Lines" refills a text
//    editor, one item per line.
//  - OtherStrings: the Qt property of the lower-camel name ("startEdit.EditMask"
//    sets editMask). Texts that are no property of a QObject (series titles,
//    dialog titles and filters) go to a setter the window registers for the key.
//  - AccessibleNames, AccessibleDescriptions: the accessible name and description
//    of a widget; a label's name row is its caption instead (ui/accessibility.h),
//    read before what the label shows. No window is designed with them, so they are
//    set when the window is linked as well, whatever its language.
// An empty cell, or an object that cannot be found, leaves the text as it is.
// Objects of another window below this one (a dialog; menus excepted) are not
// this window's.
// Locales are carried along but never applied.
namespace zorvan {

// The object named `name` that belongs to `window` itself: found among its
// descendants, but not inside another window below it (the new-file dialog is
// a child of the main window and has controls of the same names).
QObject *findInWindow(const QObject &window, QStringView name);

class LanguageLink : public QObject
{
    Q_OBJECT

public:
    using TextSetter = std::function<void(const QString &text)>;
    using ListSetter = std::function<void(const QStringList &items)>;

    // A link for `form` (which becomes its parent) with the compiled-in tables
    // of `window`, or with `table`. The language number starts at English, the
    // language every window is designed with; nothing is applied yet.
    LanguageLink(LanguageWindow window, QWidget *form);
    LanguageLink(LanguageTable table, QWidget *form);

    int language() const { return m_language; }
    // Sets the number and applies that language when it differs from the present
    // one. A number other than 1 or 2 is ignored.
    void setLanguage(int language);
    // Applies the present language to the window, whether or not it changed.
    void apply();
    // Applies only the accessible names and descriptions of the present language.
    void applyAccessibility();

    // The text of string id `id` in this window's table and language.
    QString text(QStringView id) const { return m_table.string(id, m_language); }
    QString text(const QString &id) const { return text(QStringView(id)); }
    const LanguageTable &table() const { return m_table; }

    // Routes the OtherStrings (or Captions) row `key` to `setter`, e.g.
    // "mainHeartRateSeries.Title" or "openDialog.Filter". Keys match without regard to case.
    void setTextSetter(const QString &key, TextSetter setter);
    // Routes the MultiLines row `key` (e.g. "pictureModeCombo.Items") to `setter`.
    void setListSetter(const QString &key, ListSetter setter);

private:
    QObject *findObject(QStringView name) const;
    void applyCaption(const QString &key, const QString &text);
    void applyHint(const QString &key, const QString &text);
    void applyList(const QString &key, const QString &text);
    void applyOther(const QString &key, const QString &text);

    LanguageTable m_table;
    QPointer<QWidget> m_form;
    int m_language = English;
    QHash<QString, TextSetter> m_textSetters;
    QHash<QString, ListSetter> m_listSetters;
};

} // namespace zorvan
