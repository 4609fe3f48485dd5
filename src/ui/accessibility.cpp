#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolBar>

namespace zorvan {

namespace {

// The text as read: rich text as its plain text, without the mnemonic marks.
QString plainText(const QLabel &label)
{
    QString text = label.textFormat() == Qt::RichText ||
                           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))
                       ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                       : label.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&')
            text.remove(i, 1); // "&&" keeps its second mark, which the loop then steps over
    }
    return text.trimmed();
}

// The label whose buddy `label` is, among its siblings.
const QLabel *captionLabelOf(const QLabel &label)
{
    if (!label.parentWidget())
        return nullptr;
    for (const QLabel *sibling : label.parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (sibling->buddy() == &label)
            return sibling;
    }
    return nullptr;
}

class LabelAccessible : public QAccessibleWidget
{
  public:
    explicit LabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!label()->accessibleName().isEmpty())
            return label()->accessibleName();
        const QString shown = plainText(*label());
        QString caption = label()->property(AccessibleCaption).toString();
        if (caption.isEmpty()) {
            if (const QLabel *captionLabel = captionLabelOf(*label()))
                caption = plainText(*captionLabel);
        }
        if (caption.isEmpty() || shown.isEmpty())
            return caption.isEmpty() ? shown : caption;
        return caption + QStringLiteral(": ") + shown;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto result = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy()) {
            if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                result.append({buddy, QAccessible::Labelled});
        }
        return result;
    }

  private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

class ToolBarAccessible : public QAccessibleWidget
{
  public:
    explicit ToolBarAccessible(QToolBar *toolBar) : QAccessibleWidget(toolBar, QAccessible::ToolBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? widget()->windowTitle() : widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleOf(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return new LabelAccessible(label);
    if (auto *toolBar = qobject_cast<QToolBar *>(object))
        return new ToolBarAccessible(toolBar);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleOf), true);
    Q_UNUSED(installed);
}

} // namespace zorvan
