/*
 * Measures how well one colour reads on another and, where the contrast falls short, shifts the
 * colour toward black or white until it suffices. The search in readableOn rests on the contrast
 * ratio, which in turn rests on the luminance of linearised sRGB channels.
 */
#include "chart/contrast.h"

#include <cmath>

namespace zorvan {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    QColor result =
        QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                         float(mix(from.blueF(), to.blueF())));
    // Only red, green and blue are mixed; the alpha stays that of the first colour.
    result.setAlpha(from.alpha());
    return result.toRgb();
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
