/*
 * Formats heart-rate variability figures, their captions and the α1 thresholds as text. Figures
 * become named texts first and then a row in a fixed order, which hrvReportLines pairs with the
 * captions by index. Missing figures become a dash early on, and the report recognises that same
 * dash later to drop the unit. The threshold texts are built once by thresholdTexts, and the
 * report takes its non-empty lines.
 */
#include "workout/hrvtexts.h"

#include "base/numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zorvan {

namespace {

// Both a display text and a marker: hrvReportLines compares values with it, so a missing figure
// has to be written with exactly this string.
const QString NotAvailable = QStringLiteral("–");
// The α1 levels as they are spoken of: 0.75 and 0.5.
constexpr QStringView LevelPattern = u"0.0#";

QString orDash(const std::optional<double> &value, QStringView pattern)
{
    return value ? formatNumber(*value, pattern) : NotAvailable;
}

// The captions as designed, for a caption that is empty.
constexpr std::array<const char *, HrvFigureCount> EnglishCaptions = {
    "Beats",     "Artefacts", "Mean NN (ms)", "Mean HR (bpm)", "SDNN (ms)", "RMSSD (ms)",
    "pNN50 (%)", "SD1 (ms)",  "SD2 (ms)",     "LF (ms²)",      "HF (ms²)",  "LF/HF",
};


} // namespace

const std::array<const char *, HrvFigureCount> HrvCaptionNames = {
    "beatsCaptionLabel", "artefactsCaptionLabel", "meanNnCaptionLabel", "meanHeartRateCaptionLabel",
    "sdnnCaptionLabel",  "rmssdCaptionLabel",     "pnn50CaptionLabel",  "sd1CaptionLabel",
    "sd2CaptionLabel",   "lfCaptionLabel",        "hfCaptionLabel",     "lfHfCaptionLabel",
};

HrvFigureTexts hrvFigureTexts(const HrvFigures &f)
{
    HrvFigureTexts t;
    t.beats = formatNumber(double(f.beats), pattern::Int);
    t.artefacts = formatNumber(double(f.artefacts), pattern::Int);
    t.meanNn = orDash(f.meanNn, pattern::Int1Dec);
    t.meanHeartRate = orDash(f.meanHeartRate, pattern::Int1Dec);
    t.sdnn = orDash(f.sdnn, pattern::Int1Dec);
    t.rmssd = orDash(f.rmssd, pattern::Int1Dec);
    t.pnn50 = orDash(f.pnn50, pattern::Int1Dec);
    t.sd1 = orDash(f.sd1, pattern::Int1Dec);
    t.sd2 = orDash(f.sd2, pattern::Int1Dec);
    // The three frequency figures stand or fall with the spectrum. LF/HF can also be missing while
    // LF and HF are there, hence its own orDash.
    const bool spectrum = f.spectrum.has_value();
    t.lf = spectrum ? formatNumber(f.spectrum->lf, pattern::Int) : NotAvailable;
    t.hf = spectrum ? formatNumber(f.spectrum->hf, pattern::Int) : NotAvailable;
    t.lfHf = spectrum ? orDash(f.spectrum->lfHf, pattern::Int2Dec) : NotAvailable;
    return t;
}

// The order must match EnglishCaptions and HrvCaptionNames, because values and captions are paired
// by position alone.
HrvRow hrvValues(const HrvFigureTexts &t)
{
    return {t.beats, t.artefacts, t.meanNn, t.meanHeartRate, t.sdnn, t.rmssd,
            t.pnn50, t.sd1,       t.sd2,    t.lf,            t.hf,   t.lfHf};
}

HrvRow hrvCaptions()
{
    // The English captions serve as the lookup keys. Where no translation is found, Qt returns the
    // key itself, so the caption is then the English one.
    HrvRow captions;
    // The HRV tab's own captions: the same texts in the same context as its form.
    for (std::size_t i = 0; i < HrvFigureCount; ++i)
        captions[i] = QCoreApplication::translate("zorvan::HrvTab", EnglishCaptions[i]);
    return captions;
}

QStringList hrvReportLines(const HrvRow &captions, const HrvRow &values)
{
    // Splits a trailing bracketed unit from the caption. "Mean NN (ms)" gives "Mean NN" and "ms",
    // with the space between them dropped; "Beats" does not match and keeps an empty unit. With
    // the value 812.5 the first becomes "Mean NN 812.5 ms".
    static const QRegularExpression withUnit(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)\\s*$"));
    QStringList parts;
    for (std::size_t i = 0; i < HrvFigureCount; ++i) {
        QString caption = captions[i].isEmpty() ? QString::fromUtf8(EnglishCaptions[i]) : captions[i];
        QString unit;
        if (const QRegularExpressionMatch match = withUnit.match(caption); match.hasMatch()) {
            unit = match.captured(2);
            caption = match.captured(1);
        }
        const QString &value = values[i];
        // A missing value is written without its unit, so "SDNN (ms)" becomes "SDNN –".
        if (value.isEmpty() || value == NotAvailable)
            parts << caption + QStringLiteral(" –");
        else
            parts << caption + u' ' + value + (unit.isEmpty() ? QString() : u' ' + unit);
    }
    const QString gap = QStringLiteral("  ");
    // The slices are fixed at three times four. If HrvFigureCount grows, further figures are left
    // out of the report until a slice is added.
    return {parts.mid(0, 4).join(gap), parts.mid(4, 4).join(gap), parts.mid(8, 4).join(gap)};
}

QString correctedBeatsText(const ArtefactDetection &detection)
{
    return formatNumber(double(detection.found), pattern::Int) + QStringLiteral(" (") +
           formatNumber(detection.foundPercent(), pattern::Int1Dec) + QStringLiteral(" %)");
}

bool correctionTooHigh(const ArtefactDetection &detection)
{
    // Compares the percentage before it is rounded for display, and strictly: a share exactly at
    // the limit is still accepted.
    return detection.foundPercent() > kThresholdMaxArtefactPercent;
}

ThresholdTexts thresholdTexts(const Alpha1Thresholds &t)
{
    ThresholdTexts texts;
    using Problem = Alpha1Thresholds::Problem;
    // Each problem returns early with its reason in `aerobic`, so `fit` stays empty and no
    // threshold is shown beside a reason.
    switch (t.problem) {
    case Problem::TooFewWindows:
        texts.aerobic = QCoreApplication::translate("Hrv", "No thresholds: only %1 windows with less than 5 % artefacts, 10 are needed").arg(t.windows);
        return texts;
    case Problem::WeakFit:
        texts.aerobic = QCoreApplication::translate("Hrv", "No thresholds: r² %1 is below %2")
                            .arg(formatNumber(t.r2, pattern::Int2Dec), formatNumber(kThresholdMinR2, LevelPattern));
        return texts;
    case Problem::NotFalling:
        texts.aerobic = QCoreApplication::translate("Hrv", "No thresholds: α1 does not fall as the heart rate rises");
        return texts;
    case Problem::None:
        break;
    }
    // A good fit does not guarantee both heart rates. Either may be absent, and its text then
    // stays empty while the fit is still reported.
    if (t.aerobicHeartRate)
        texts.aerobic = QCoreApplication::translate("Hrv", "Aerobic threshold ≈ %1 bpm (α1 %2)")
                            .arg(formatNumber(*t.aerobicHeartRate, pattern::Int), formatNumber(kAerobicAlpha1, LevelPattern));
    if (t.anaerobicHeartRate)
        texts.anaerobic =
            QCoreApplication::translate("Hrv", "Anaerobic threshold ≈ %1 bpm (α1 %2)")
                .arg(formatNumber(*t.anaerobicHeartRate, pattern::Int), formatNumber(kAnaerobicAlpha1, LevelPattern));
    texts.fit = QCoreApplication::translate("Hrv", "r² %1 over %2 windows").arg(formatNumber(t.r2, pattern::Int2Dec)).arg(t.windows);
    return texts;
}

QStringList alpha1ReportLines(const std::optional<double> &alpha1, const Alpha1Thresholds &thresholds)
{
    const QString caption = QCoreApplication::translate("zorvan::HrvTab", "DFA α1");
    QStringList lines{caption + u' ' + orDash(alpha1, pattern::Int2Dec)};
    const ThresholdTexts texts = thresholdTexts(thresholds);
    // The order here is the order in the report. With a problem only the reason passes the test,
    // giving two lines in all; a fit with both thresholds gives four.
    for (const QString *line : {&texts.aerobic, &texts.anaerobic, &texts.fit})
        if (!line->isEmpty())
            lines << *line;
    return lines;
}

} // namespace zorvan
