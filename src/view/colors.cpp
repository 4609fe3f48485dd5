#include "view/colors.h"

#include "chart/contrast.h"

#include <QAbstractButton>
#include <QPalette>
#include <QVariant>

namespace zorvan {

namespace {

constexpr char KeptColor[] = "zorvanColor";

// The colour set on `widget` while its palette still shows the shade made of
// it; a palette changed by other code since then speaks for itself.
QColor keptColor(const QWidget *widget, QPalette::ColorRole role)
{
    const QColor shown = widget->palette().color(role);
    const QVariant kept = widget->property(KeptColor);
    if (kept.isValid()) {
        const QColor color = kept.value<QColor>();
        const QPalette::ColorRole background = role == QPalette::ButtonText ? QPalette::Button : QPalette::Window;
        if (readableOn(color, widget->palette().color(background)) == shown)
            return color;
    }
    return shown;
}

} // namespace

QColor buttonColor(const QAbstractButton *button)
{
    return keptColor(button, QPalette::ButtonText);
}

void setButtonColor(QAbstractButton *button, const QColor &color)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, readableOn(color, palette.color(QPalette::Button)));
    button->setProperty(KeptColor, color);
    button->setPalette(palette);
}

QColor fontColor(const QWidget *widget)
{
    return keptColor(widget, QPalette::WindowText);
}

void setFontColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    const QColor shade = readableOn(color, palette.color(QPalette::Window));
    palette.setColor(QPalette::WindowText, shade);
    palette.setColor(QPalette::Text, shade);
    widget->setProperty(KeptColor, color);
    widget->setPalette(palette);
}

} // namespace zorvan
