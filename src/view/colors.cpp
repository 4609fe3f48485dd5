#include "view/colors.h"

#include <QAbstractButton>
#include <QPalette>

namespace zorvan {

QColor buttonColor(const QAbstractButton *button)
{
    return button->palette().color(QPalette::ButtonText);
}

void setButtonColor(QAbstractButton *button, const QColor &color)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, color);
    button->setPalette(palette);
}

QColor fontColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void setFontColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace zorvan
