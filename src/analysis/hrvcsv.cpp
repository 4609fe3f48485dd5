#include "analysis/hrvcsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zorvan {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whether a·10^k lies exactly halfway between two integers, for a ≥ 0 and
// 0 ≤ k ≤ 22 (10^k is then exact): 2a·10^k, taken exactly with a fused
// multiply-add, is then an odd integer.
bool halfwayAtScale(double a, int k)
{
    const double twice = 2.0 * a;
    const double p = twice * kPowersOfTen[k];
    if (p >= 9007199254740992.0 || std::fma(twice, kPowersOfTen[k], -p) != 0.0)
        return false;
    return std::fmod(p, 2.0) == 1.0;
}

// Qt rounds a value that lies exactly halfway away from zero, where the C++
// library rounds it to even: such a value is moved one step outwards first,
// which changes no digit but the rounded one.
double awayIfHalfway(double v, bool halfway)
{
    return halfway ? std::nextafter(v, v < 0 ? -INFINITY : INFINITY) : v;
}

char *writeWord(char *out, const char *word)
{
    const std::size_t n = std::strlen(word);
    std::memcpy(out, word, n);
    return out + n;
}

// Only values the fast path cannot settle (ties of huge or tiny values) go the long way.
char *writeQt(char *out, const QByteArray &digits)
{
    std::memcpy(out, digits.constData(), std::size_t(digits.size()));
    return out + digits.size();
}

QByteArray number(double value, int decimals)
{
    char buffer[kCsvNumberRoom];
    return QByteArray(buffer, writeFixed(buffer, value, decimals) - buffer);
}

QByteArray optional(const std::optional<double> &value, int decimals)
{
    return value ? number(*value, decimals) : QByteArray();
}

char *writeUnsigned(char *out, std::uint64_t value)
{
    return std::to_chars(out, out + 20, value).ptr;
}

constexpr double kNegativePowersOfTen[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4};

// a ≥ 0 rounded to `decimals` (0 to 15) decimals, in units of its last digit,
// where the scaled value lies below 10^12 and far enough from a half for the
// rounded product to round the same way as the exact one (the product's
// error is below 10^-4 there); false otherwise.
inline bool roundedUnits(double a, int decimals, std::uint64_t &units)
{
    const double scaled = a * kPowersOfTen[decimals];
    if (!(scaled < 1e12))
        return false;
    const auto whole = std::uint64_t(scaled); // a ≥ 0: truncation is the floor
    const double fraction = scaled - double(whole);
    units = whole + std::uint64_t(fraction > 0.5);
    return std::fabs(fraction - 0.5) >= 1e-3;
}

// units / 10^decimals with all its decimals, and a minus sign when negative.
char *writeUnits(char *out, bool negative, std::uint64_t units, int decimals)
{
    if (negative)
        *out++ = '-';
    char digits[24];
    const int n = int(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    const int whole = n - decimals;
    if (whole > 0) {
        std::memcpy(out, digits, std::size_t(whole));
        out += whole;
    } else {
        *out++ = '0';
    }
    if (decimals > 0) {
        *out++ = '.';
        if (whole < 0) {
            std::memset(out, '0', std::size_t(-whole));
            out -= whole;
        }
        const int shown = std::min(n, decimals);
        std::memcpy(out, digits + n - shown, std::size_t(shown));
        out += shown;
    }
    return out;
}

} // namespace

char *writeFixed(char *out, double value, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 22);
    if (std::isnan(value))
        return writeWord(out, "nan");
    if (value == 0.0)
        value = 0.0; // no minus sign on a negative zero
    if (decimals <= 6) {
        std::uint64_t units = 0;
        if (roundedUnits(std::fabs(value), decimals, units))
            return writeUnits(out, value < 0, units, decimals);
    }
    if (std::isfinite(value)) {
        const double a = std::fabs(value);
        if (2.0 * a * kPowersOfTen[decimals] >= 4e15)
            return writeQt(out, QByteArray::number(value, 'f', decimals));
        value = awayIfHalfway(value, halfwayAtScale(a, decimals));
    }
    return std::to_chars(out, out + kCsvNumberRoom, value, std::chars_format::fixed, decimals).ptr;
}

char *writeGeneral12(char *out, double value)
{
    if (std::isnan(value))
        return writeWord(out, "nan");
    if (value == 0.0)
        value = 0.0;
    const double a = std::fabs(value);
    // The common case: twelve digits in plain notation, found in integers.
    if (a >= 1e-4 && a < 1e12) {
        int e = 0; // 10^e ≤ a < 10^(e + 1), e from -4 to 11
        while (e < 11 && a >= kPowersOfTen[e + 1])
            ++e;
        if (a < 1.0) {
            e = -1;
            while (e > -4 && a < kNegativePowersOfTen[-e])
                --e;
        }
        const int decimals = 11 - e;
        std::uint64_t units = 0;
        if (roundedUnits(a, decimals, units) && units >= 100'000'000'000u && units < 1'000'000'000'000u) {
            char *end = writeUnits(out, value < 0, units, decimals);
            if (decimals > 0) {
                while (end[-1] == '0')
                    --end;
                if (end[-1] == '.')
                    --end;
            }
            return end;
        }
    }
    if (std::isfinite(value) && a != 0.0) {
        // The twelfth significant digit is the units digit of a·10^k, with
        // 10^e ≤ a < 10^(e + 1) and k = 11 - e.
        if (a < 1e-11 || a >= 1e12)
            return writeQt(out, QByteArray::number(value, 'g', 12));
        int e = int(std::floor(std::log10(a)));
        if (a < std::pow(10.0, e))
            --e;
        else if (a >= std::pow(10.0, e + 1))
            ++e;
        const int k = std::clamp(11 - e, 0, 22);
        value = awayIfHalfway(value, halfwayAtScale(a, k));
    }
    return std::to_chars(out, out + kCsvNumberRoom, value, std::chars_format::general, 12).ptr;
}

QByteArray hrvCsv(const HrvSeries &series, const HrvFigures &f, Alpha1Settings alpha1)
{
    const std::vector<Alpha1Window> windows = alpha1Windows(series, alpha1);
    return hrvCsv(series, f, windows, alpha1Thresholds(windows));
}

QByteArray hrvCsv(const HrvSeries &series, const HrvFigures &f, const std::vector<Alpha1Window> &windows,
                  const Alpha1Thresholds &t)
{
    const std::optional<HrvSpectrum> &s = f.spectrum;
    const bool fitted = t.windows >= kThresholdMinWindows;
    const std::pair<const char *, QByteArray> rows[] = {
        {"beats", QByteArray::number(qulonglong(f.beats))},
        {"artefacts", QByteArray::number(qulonglong(f.artefacts))},
        {"mean_nn_ms", optional(f.meanNn, 3)},
        {"mean_hr_bpm", optional(f.meanHeartRate, 3)},
        {"sdnn_ms", optional(f.sdnn, 3)},
        {"rmssd_ms", optional(f.rmssd, 3)},
        {"pnn50_percent", optional(f.pnn50, 3)},
        {"sd1_ms", optional(f.sd1, 3)},
        {"sd2_ms", optional(f.sd2, 3)},
        {"lf_ms2", s ? number(s->lf, 3) : QByteArray()},
        {"hf_ms2", s ? number(s->hf, 3) : QByteArray()},
        {"lf_hf", s ? optional(s->lfHf, 4) : QByteArray()},
        {"corrected_percent", number(series.artefacts().foundPercent(), 3)},
        {"alpha1", optional(f.alpha1, 4)},
        {"aerobic_threshold_bpm", optional(t.aerobicHeartRate, 1)},
        {"anaerobic_threshold_bpm", optional(t.anaerobicHeartRate, 1)},
        {"threshold_r2", fitted ? number(t.r2, 4) : QByteArray()},
        {"threshold_windows", QByteArray::number(qulonglong(t.windows))},
    };
    QByteArray out;
    out.reserve(qsizetype(series.size()) * 28 + qsizetype(windows.size()) * 32 + 400);
    out += "figure,value\n";
    for (const auto &[name, value] : rows)
        out += QByteArray(name) + ',' + value + '\n';
    out += "\nbeat,time_s,rr_ms,artefact\n";
    // The rows are written straight into the text, which keeps room for the
    // longest row ahead of the part written so far.
    qsizetype used = out.size();
    const auto room = [&](qsizetype longest) {
        if (out.size() - used < longest)
            out.resize(std::max(out.size() * 2, used + longest));
        return out.data() + used;
    };
    const std::vector<double> &intervals = series.intervalsMs();
    const std::vector<double> &times = series.beatTimes();
    for (std::size_t i = 0; i < series.size(); ++i) {
        char *const row = room(2 * kCsvNumberRoom + 32);
        char *p = writeUnsigned(row, i + 1);
        *p++ = ',';
        p = writeFixed(p, times[i], 3);
        *p++ = ',';
        p = writeGeneral12(p, intervals[i]);
        p = writeWord(p, series.isArtefact(i) ? ",1\n" : ",0\n");
        used += p - row;
    }
    out.resize(used);
    out += "\ntime_s,alpha1,mean_hr_bpm,artefact_percent\n";
    used = out.size();
    for (const Alpha1Window &w : windows) {
        char *const row = room(4 * kCsvNumberRoom + 8);
        char *p = writeFixed(row, w.time, 3);
        *p++ = ',';
        p = writeFixed(p, w.alpha1, 4);
        *p++ = ',';
        p = writeFixed(p, w.meanHeartRate, 2);
        *p++ = ',';
        p = writeFixed(p, w.artefactPercent, 2);
        *p++ = '\n';
        used += p - row;
    }
    out.resize(used);
    return out;
}

} // namespace zorvan
