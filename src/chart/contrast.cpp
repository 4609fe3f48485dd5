#include "chart/contrast.h"

#include <cmath>

namespace zorvan {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Rounded to the 8 bits a channel has on screen and in a file, so that the
// contrast found is the contrast shown.
QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The order of the arguments does not matter; results run from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black and white.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &color, const QColor &background, double minimum)
{
    if (!color.isValid() || !background.isValid() || contrastRatio(color, background) >= minimum)
        return color;
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor &target =
        contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    // Contrast grows steadily along the mix; halve toward the smallest share that suffices.
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (contrastRatio(mixed(color, target, middle), background) >= minimum)
            high = middle;
        else
            low = middle;
    }
    // The upper bound only moves to shares that met the minimum; if none did, it is still 1 and
    // the result is plain black or white.
    return mixed(color, target, high);
}

} // namespace zorvan
