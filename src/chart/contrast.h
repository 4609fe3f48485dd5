#pragma once

// Legibility of coloured text: the contrast ratio of two colours as the web
// accessibility guidelines define it (1 for equal colours up to 21 for black on
// white), and a shade of a colour that stands out enough from a background.
// Colours are plain sRGB values; nothing here draws.

#include <QColor>

namespace zorvan {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(const QColor &color);

// (lighter + 0.05) / (darker + 0.05) of the two luminances.
double contrastRatio(const QColor &a, const QColor &b);

// The least-changed shade of `color` that reaches `minimum` contrast against
// `background`: `color` itself when it already does, else mixed toward black on
// a light background or toward white on a dark one. Alpha is kept.
QColor readableOn(const QColor &color, const QColor &background, double minimum = 3.0);

} // namespace zorvan
