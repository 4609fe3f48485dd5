#pragma once

#include <QColor>

class QAbstractButton;
class QWidget;

// Colours as the window keeps them: a colour button's setting is the colour of
// its caption, and a label or check box shows a value in its font colour.
//
// The colour kept is the one set (curves, pies and the settings use it); the
// text itself is drawn in a shade of it (same hue, lighter or darker) that stands
// out at least ReadableContrast from the control's background in the present
// palette, so that yellow or aqua stay legible on a light panel and blue or
// maroon on a dark one. The shade is made again when the palette changes.
namespace zorvan {

// The least contrast of a coloured text against its background: what the web
// accessibility guidelines ask of ordinary text.
inline constexpr double ReadableContrast = 4.5;

QColor buttonColor(const QAbstractButton *button);
void setButtonColor(QAbstractButton *button, const QColor &color);

QColor fontColor(const QWidget *widget);
void setFontColor(QWidget *widget, const QColor &color);

} // namespace zorvan
