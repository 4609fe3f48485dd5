#pragma once

#include <QColor>

class QAbstractButton;
class QWidget;

// Colours as the window keeps them: a colour button's setting is the colour of
// its caption, and a label or check box shows a value in its font colour.
namespace zorvan {

QColor buttonColor(const QAbstractButton *button);
void setButtonColor(QAbstractButton *button, const QColor &color);

QColor fontColor(const QWidget *widget);
void setFontColor(QWidget *widget, const QColor &color);

} // namespace zorvan
