#pragma once

#include <QColor>

class QAbstractButton;
class QWidget;

// Colours as the window keeps them: a colour button's setting is the colour of
// its caption, and a label or check box shows a value in its font colour.
//
// The colour kept is the one set (curves, pies and the settings use it); the
// text itself is drawn in a shade of it that stands out at least 3:1 from the
// control's background in the present palette, so that yellow or aqua stay
// legible on a light panel and blue or maroon on a dark one.
namespace zorvan {

QColor buttonColor(const QAbstractButton *button);
void setButtonColor(QAbstractButton *button, const QColor &color);

QColor fontColor(const QWidget *widget);
void setFontColor(QWidget *widget, const QColor &color);

} // namespace zorvan
