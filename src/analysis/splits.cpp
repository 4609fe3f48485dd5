#include "splits.h"

#include "base/daytime.h"
#include "base/numbers.h"
#include "formats/activity.h"
#include "formats/hrm/activitytext.h"
#include "base/textcodec.h"
#include "formats/hrm/laps.h"
#include "formats/hrm/samples.h"

#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

// The laps are read from either kind of text, UTF-16 or the file's bytes, by
// the same code; a lap's rows, which are few, are decoded from the bytes.
inline QStringView widened(QStringView line) { return line; }
inline QString widened(QByteArrayView line) { return decode8Bit(line); }
inline bool startsSection(QStringView line) { return line.startsWith(u'['); }
inline bool startsSection(QByteArrayView line) { return line.startsWith('['); }
inline bool isLine(QStringView line, const char16_t (&text)[11]) { return line == QStringView(text); }
inline bool isLine(QByteArrayView line, const char16_t (&text)[11])
{
    return line.size() == 10 && QLatin1StringView(line.data(), line.size()) == QStringView(text);
}
inline bool containsHrData(QStringView line) { return line.contains(u"HRData"); }
inline bool containsHrData(QByteArrayView line) { return QLatin1StringView(line.data(), line.size()).contains(u"HRData"); }

// The distance covered from the start to any time, from the speed samples of
// [HRData]: kilometres before each sample, and each sample's speed (km/h).
class DistanceLine
{
public:
    template <typename Lines>
    DistanceLine(const Lines &lines, const SampleLayout &layout)
        : m_interval(layout.intervalSeconds)
    {
        if (!layout.has(Channel::Speed) || layout.beatToBeat || m_interval <= 0)
            return;
        m_valid = true;
        const SampleReader reader(layout, FirstFieldCut::WholeLine);
        const double scale = layout.scale(Channel::Speed);
        const qsizetype n = lines.size();
        qsizetype i = 0;
        while (i < n && !containsHrData(lines.line(i)))
            ++i;
        m_speeds.reserve(std::size_t(n - i));
        m_before.reserve(std::size_t(n - i + 1));
        m_before.push_back(0.0);
        for (++i; i < n; ++i) {
            const auto line = lines.line(i);
            if (isBlankLine(line))
                continue;
            const SampleValues v = reader.read(line);
            const double kmh = v.hasSpeed() ? v.speed * scale : 0.0;
            m_speeds.push_back(kmh);
            m_before.push_back(m_before.back() + kmh * m_interval / 3600.0);
        }
    }

    bool isValid() const { return m_valid; }

    // Kilometres from the start to `seconds`.
    double at(double seconds) const
    {
        if (seconds <= 0.0 || m_speeds.empty())
            return 0.0;
        const double steps = seconds / m_interval;
        if (steps >= double(m_speeds.size()))
            return m_before.back();
        const std::size_t k = std::size_t(steps);
        return m_before[k] + m_speeds[k] * (seconds - double(k) * m_interval) / 3600.0;
    }

private:
    std::int32_t m_interval;
    bool m_valid = false;
    std::vector<double> m_speeds;
    std::vector<double> m_before;
};

// Adds the distance part of a row from its lap kilometres. The total and the
// speeds take the distance as read; rounding it first would put a lap of
// 0.258 km down as 0.3 km and its speed a sixth too high.
void completeDistance(SplitRow &row, SplitResult &result, double lapKm, double time, const NumberSymbols &symbols)
{
    result.totalKm += lapKm;
    if (row.split != 0.0 && time != 0.0) {
        row.distanceComplete = true;
        row.lapKm = lapKm;
        row.lapKmText = formatNumber(lapKm, pattern::TwoDigits1Dec, symbols);
        row.totalKm = result.totalKm;
        row.splitSpeed = lapKm / (row.split * 24.0);
        row.averageSpeed = result.totalKm / (time * 24.0);
        result.averageSpeed = row.averageSpeed;
    }
}

// The sports of the laps from the lines "N<tab>sport" of [IntNotes]: a known
// sport's name for a lap that is there.
void readLapSports(const TextLines &lines, SplitResult &result);

// Of a file's bytes: its [IntNotes] section decoded, the few lines of the laps' notes.
void readLapSports(const ByteLines &lines, SplitResult &result)
{
    const qsizetype n = lines.size();
    qsizetype first = 0;
    while (first < n && lines.line(first) != QByteArrayView("[IntNotes]"))
        ++first;
    qsizetype last = first + 1;
    while (last < n && !lines.line(last).startsWith('['))
        ++last;
    if (first < n)
        readLapSports(TextLines(decode8Bit(lines.span(first, last))), result);
}

void readLapSports(const TextLines &lines, SplitResult &result)
{
    const qsizetype n = lines.size();
    qsizetype i = 0;
    while (i < n && lines.line(i) != u"[IntNotes]")
        ++i;
    for (++i; i < n && !lines.line(i).startsWith(u'['); ++i) {
        const QStringView line = lines.line(i);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const qsizetype lap = line.first(tab).toLongLong(&ok);
        if (!ok || lap < 1 || lap > qsizetype(result.rows.size()))
            continue;
        const QStringView name = line.sliced(tab + 1);
        for (int s = int(Sport::Generic); s <= int(Sport::Other); ++s) {
            if (name == QLatin1String(sportName(Sport(s))))
                result.rows[std::size_t(lap - 1)].sport = name.toString();
        }
    }
}

} // namespace

SplitResult ReadSplits(const TextLines &lines, const QLocale &locale)
{
    return ReadSplits(lines, SampleLayout(), locale);
}

namespace {

template <typename Lines>
SplitResult readSplits(const Lines &lines, const SampleLayout &layout, const QLocale &locale)
{
    SplitResult result;
    const bool device = layout.isDevice();
    // The distance line of a device recording is made at its first lap: a file
    // without laps needs none.
    std::optional<DistanceLine> distances;
    double previousLapSeconds = 0.0;
    const NumberSymbols symbols(locale);
    bool inLaps = false;
    int previousSeconds = 0;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto line = lines.line(i);
        if (inLaps) {
            // The lap row's texts point into its characters: the widened line of
            // bytes is kept for as long as they are read.
            const auto wide = widened(line);
            if (const auto lap = readLapTimeRow(wide)) {
                // The other rows of a device's lap record are no laps of their
                // own; a section line among them ends the record early.
                qsizetype next = i;
                if (device) {
                    for (int k = 1; k < layout.lapRows && next + 1 < n && !startsSection(lines.line(next + 1)); ++k)
                        ++next;
                }
                SplitRow row;
                const double time = lap->seconds / kSecondsPerDay;
                row.split = (lap->seconds - previousSeconds) / kSecondsPerDay;
                previousSeconds = lap->seconds;
                row.timeText = formatDayFraction(time, pattern::HMmSs);
                row.heartRateText = lap->heartRates.toString();

                if (device) {
                    const double lapSeconds = lap->seconds;
                    if (!distances)
                        distances.emplace(lines, layout);
                    if (distances->isValid())
                        completeDistance(row, result,
                                         distances->at(lapSeconds) - distances->at(previousLapSeconds), time,
                                         symbols);
                    previousLapSeconds = lapSeconds;
                } else {
                    const auto distance =
                        i + 2 < n ? readLapDistance(widened(lines.line(i + 2)), symbols) : std::nullopt;
                    if (distance)
                        completeDistance(row, result, *distance / 10.0, time, symbols);
                }
                result.rows.push_back(std::move(row));
                // Rows 2 on of a lap record cannot be section lines either.
                i = next;
                continue;
            }
        }
        // Both section names have ten characters and start with "["; these two
        // tests spare the comparison on nearly every line.
        if (line.size() == 10 && line[0] == u'[') {
            if (isLine(line, u"[IntTimes]"))
                inLaps = true;
            else if (isLine(line, u"[IntNotes]"))
                inLaps = false;
        }
    }
    if (!result.rows.empty() && isConvertedText(lines))
        readLapSports(lines, result);
    return result;
}

} // namespace

SplitResult ReadSplits(const TextLines &lines, const SampleLayout &layout, const QLocale &locale)
{
    return readSplits(lines, layout, locale);
}

SplitResult ReadSplits(const ByteLines &lines, const SampleLayout &layout, const QLocale &locale)
{
    return readSplits(lines, layout, locale);
}

} // namespace zorvan
