#include "formats/hrm/activitytext.h"

#include "formats/activitysummary.h"
#include "formats/recordspeeds.h"
#include "formats/hrm/header.h"
#include "formats/hrm/temperature.h"
#include "formats/workoutreader.h"

#include <QDateTime>
#include <QFileInfo>


#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace zorvan {

namespace {

// "h:mm:ss.t" of a number of seconds, as devices write Length and lap times.
QString clockText(double seconds)
{
    const long long tenths = std::llround(std::max(0.0, seconds) * 10.0);
    const long long whole = tenths / 10;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

// One second of the grid, in the units of the HRM text.
struct Second
{
    bool paused = false; // no values
    int heartRate = 0;
    int speedTenths = 0; // tenths of a km/h
    int cadence = 0;
    int altitude = 0;
    int power = 0;
    bool hasTemperature = false;
    int temperature = 0; // °C
};

struct Channels
{
    bool speed = false, cadence = false, altitude = false, power = false, temperature = false;
};

const char *damageKey(ActivityDamage::Kind kind)
{
    switch (kind) {
    case ActivityDamage::None:
        break;
    case ActivityDamage::EndsEarly:
        return "EndsEarly";
    case ActivityDamage::BadChecksum:
        return "BadChecksum";
    case ActivityDamage::Undecodable:
        return "Undecodable";
    case ActivityDamage::NotWellFormed:
        return "NotWellFormed";
    case ActivityDamage::TooManyValues:
        return "TooManyValues";
    }
    return "";
}

// The sport of each of the first `count` laps: its own, else that of the
// session it starts in (the latest one to start by then); nothing unless they
// are of two sports or more.
std::vector<Sport> lapSports(const Activity &activity, std::size_t count)
{
    std::vector<std::pair<double, Sport>> starts; // the sessions by their start
    if (count > 0) {
        for (const ActivitySession &session : activity.sessions) {
            if (!std::isnan(session.start))
                starts.emplace_back(session.start, session.sport);
        }
        std::stable_sort(starts.begin(), starts.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    }
    std::vector<Sport> sports;
    Sport first = Sport::Unknown; // the first known one
    bool several = false;
    double lapStart = kNoValue;
    for (std::size_t i = 0; i < count; ++i) {
        const ActivityLap &lap = activity.laps[i];
        if (!std::isnan(lap.start))
            lapStart = lap.start;
        Sport sport = lap.sport;
        if (sport == Sport::Unknown && !std::isnan(lapStart)) {
            // The latest session to start by then (half a second's grace).
            const auto after = std::upper_bound(starts.begin(), starts.end(), lapStart + 0.5,
                                                [](double t, const std::pair<double, Sport> &s) { return t < s.first; });
            if (after != starts.begin())
                sport = std::prev(after)->second;
        }
        if (!std::isnan(lapStart) && !std::isnan(lap.elapsedTime))
            lapStart += lap.elapsedTime;
        if (first == Sport::Unknown)
            first = sport;
        several |= sport != Sport::Unknown && sport != first;
        sports.push_back(sport);
    }
    return several ? sports : std::vector<Sport>();
}

} // namespace

bool isConvertedText(const TextLines &lines)
{
    if (lines.size() == 0 || lines.line(0) != u"[Params]")
        return false;
    const auto from = profileValue(lines, u"Params", u"ConvertedFrom");
    return from && !from->isEmpty();
}

bool isConvertedText(const ByteLines &lines)
{
    return isConvertedText(headerLines(lines));
}

QString damageKeyOf(ActivityDamage::Kind kind)
{
    return QLatin1String(damageKey(kind));
}

QString activityHrmText(const Activity &activity, const QString &fileName)
{
    const ActivitySummary summary = summarize(activity);
    const std::vector<float> speeds = recordSpeeds(activity);
    const std::vector<TimeSpan> pauses = timerPauses(activity);

    // The timed records, in their order.
    std::vector<std::size_t> timed;
    Channels has;
    for (std::size_t i = 0; i < activity.records.size(); ++i) {
        const ActivityRecord &r = activity.records[i];
        if (!r.has(ActivityRecord::Time))
            continue;
        if (!timed.empty() && r.time < activity.records[timed.back()].time)
            continue; // a record back in time adds nothing to a one-way grid
        timed.push_back(i);
        has.speed |= !std::isnan(speeds[i]);
        has.cadence |= r.has(ActivityRecord::Cadence);
        has.altitude |= r.has(ActivityRecord::Altitude);
        has.power |= r.has(ActivityRecord::Power);
        has.temperature |= r.has(ActivityRecord::Temperature);
    }
    const double start = timed.empty() ? 0.0 : activity.records[timed.front()].time;
    // Records beyond the longest stretch a text holds are left out, and the text says so.
    std::size_t recordsKept = activity.records.size();
    bool cut = false;
    while (!timed.empty() && activity.records[timed.back()].time - start > kMaxTextSeconds) {
        timed.pop_back();
        cut = true;
    }
    if (cut)
        recordsKept = timed.size();
    const double elapsed = timed.empty() ? 0.0 : activity.records[timed.back()].time - start;
    const long long seconds = timed.empty() ? 0 : std::llround(std::floor(elapsed)) + 1;

    // The grid: second k, the stretch up to start + k, holds the first record
    // at or after its end, which is the record that ends that stretch.
    std::vector<Second> grid(std::size_t(std::max(0LL, seconds)));
    std::size_t at = 0, pause = 0;
    int altitude = 0;
    std::optional<int> temperature;
    const auto record = [&](std::size_t i) -> const ActivityRecord & { return activity.records[timed[i]]; };
    for (long long k = 0; k < seconds; ++k) {
        const double t = start + double(k);
        while (at + 1 < timed.size() && record(at).time < t - 1e-9)
            ++at;
        const ActivityRecord &r = record(at);
        Second &s = grid[std::size_t(k)];
        while (pause < pauses.size() && pauses[pause].to <= t)
            ++pause;
        const bool inPause = pause < pauses.size() && pauses[pause].from <= t && t < pauses[pause].to;
        // A record's own second holds its values, also after a gap.
        const double before = at > 0 ? record(at - 1).time : r.time;
        const bool inGap = r.time - t >= 1.0 - 1e-9 && r.time - before > kRecordGapSeconds;
        s.paused = inPause || inGap;
        if (s.paused)
            continue;
        if (r.has(ActivityRecord::Altitude))
            altitude = int(std::lround(r.altitude));
        s.altitude = altitude; // a record without one keeps the altitude before it
        if (r.has(ActivityRecord::Temperature))
            temperature = r.temperature;
        s.hasTemperature = temperature.has_value(); // and the temperature, once there is one
        s.temperature = temperature.value_or(0);
        if (r.has(ActivityRecord::HeartRate))
            s.heartRate = r.heartRate;
        const float speed = speeds[timed[at]];
        if (!std::isnan(speed))
            s.speedTenths = int(std::lround(double(speed) * 36.0));
        if (r.has(ActivityRecord::Cadence))
            s.cadence = r.cadence;
        if (r.has(ActivityRecord::Power))
            s.power = r.power;
    }

    QString text;
    text.reserve(qsizetype(grid.size()) * 20 + 1024);
    const auto line = [&text](const QString &l) {
        text += l;
        text += u'\n';
    };
    line(QStringLiteral("[Params]"));
    line(QStringLiteral("Version=106"));
    line(QStringLiteral("Monitor=0"));
    // Digits 1 to 4: speed, cadence, altitude, power; the other five stay 0 (metric units).
    QString sMode = QStringLiteral("SMode=");
    for (const bool channel : {has.speed, has.cadence, has.altitude, has.power})
        sMode += channel ? u'1' : u'0';
    line(sMode + QStringLiteral("00000"));
    if (activity.clock == Activity::Clock::Utc && !timed.empty()) {
        const QDateTime local =
            QDateTime::fromMSecsSinceEpoch(std::llround(start * 1000.0), Qt::UTC).toLocalTime();
        line(QStringLiteral("Date=") + local.date().toString(QStringLiteral("yyyyMMdd")));
        line(QStringLiteral("StartTime=") + local.time().toString(QStringLiteral("hh:mm:ss.")) +
             QString::number(local.time().msec() / 100));
    } else {
        line(QStringLiteral("Date="));
        line(QStringLiteral("StartTime=00:00:00.0"));
    }
    line(QStringLiteral("Length=") + clockText(elapsed));
    line(QStringLiteral("Interval=1"));
    for (const char *key : {"Upper1", "Lower1", "Upper2", "Lower2", "Upper3", "Lower3"})
        line(QLatin1String(key) + QStringLiteral("=0"));
    line(QStringLiteral("StartDelay=0"));
    line(QStringLiteral("ConvertedFrom=") + formatName(activity.format));
    if (!std::isnan(summary.timerTime))
        line(QStringLiteral("TimerTime=") + clockText(summary.timerTime));
    line(QStringLiteral("RecordsRead=") + QString::number(recordsKept));
    if (activity.hasUnreadHeartRate)
        line(QStringLiteral("UnreadHeartRate=1"));
    if (activity.damage.isDamaged() || cut)
        line(QStringLiteral("Damage=") +
             QLatin1String(damageKey(cut ? ActivityDamage::TooManyValues : activity.damage.kind)));
    line(QString());
    line(QStringLiteral("[Note]"));
    line(formatName(activity.format) + QStringLiteral(": ") + QFileInfo(fileName).fileName());
    line(QString());

    line(QStringLiteral("[IntTimes]"));
    double lapStart = 0;
    const std::size_t lapCount = std::min<std::size_t>(activity.laps.size(), kMaxTextLaps);
    for (std::size_t lapIndex = 0; lapIndex < lapCount; ++lapIndex) {
        const ActivityLap &lap = activity.laps[lapIndex];
        const double from = std::isnan(lap.start) ? lapStart : lap.start - start;
        double to = from + (std::isnan(lap.elapsedTime) ? 0.0 : lap.elapsedTime);
        to = std::clamp(to, 0.0, elapsed);
        lapStart = to;
        int lowest = 0, highest = 0, count = 0, atEnd = 0;
        long long sum = 0;
        const long long first = std::clamp(std::llround(std::floor(std::max(0.0, from))) + 1, 0LL, seconds);
        const long long last = std::clamp(std::llround(std::floor(to)), -1LL, seconds - 1);
        for (long long k = first; k <= last; ++k) {
            const int hr = grid[std::size_t(k)].heartRate;
            if (hr <= 0)
                continue;
            lowest = count == 0 ? hr : std::min(lowest, hr);
            highest = std::max(highest, hr);
            sum += hr;
            ++count;
            atEnd = hr;
        }
        const int average = count > 0 ? int(std::llround(double(sum) / count)) : 0;
        line(QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(clockText(to)).arg(atEnd).arg(lowest).arg(average).arg(highest));
        line(QStringLiteral("0\t0\t0\t0\t0\t0"));
        line(QStringLiteral("0\t0\t0\t0\t0"));
        line(QStringLiteral("0\t0\t0\t0\t0\t0"));
        line(QStringLiteral("0\t0\t0\t0\t0\t0"));
    }
    line(QString());
    line(QStringLiteral("[IntNotes]"));
    // Each lap's sport when the laps are of more than one (a multi-sport file):
    // "lap number<tab>sport name".
    const std::vector<Sport> sports = lapSports(activity, lapCount);
    for (std::size_t lapIndex = 0; lapIndex < sports.size(); ++lapIndex) {
        if (sports[lapIndex] != Sport::Unknown)
            line(QString::number(lapIndex + 1) + u'\t' + QLatin1String(sportName(sports[lapIndex])));
    }
    line(QString());
    if (has.temperature) {
        // One line a second, as the samples below; empty where there is no value.
        // The values of a signed byte, each made once.
        line(kTemperatureSection.toString());
        std::vector<QString> numbers(256);
        for (const Second &s : grid) {
            if (!s.paused && s.hasTemperature) {
                QString &number = numbers[std::size_t(std::clamp(s.temperature, -128, 127) + 128)];
                if (number.isEmpty())
                    number = QString::number(s.temperature);
                text += number;
            }
            text += u'\n';
        }
    }
    line(QStringLiteral("[HRData]"));
    // A paused second leaves its fields empty, so that no curve draws it and no
    // average or band counts it; its heart rate is 0, which lies in no zone.
    const auto field = [&text](bool present, bool paused, int value) {
        if (!present)
            return;
        text += u'\t';
        if (!paused)
            text += QString::number(value);
    };
    for (const Second &s : grid) {
        text += QString::number(s.heartRate);
        field(has.speed, s.paused, s.speedTenths);
        field(has.cadence, s.paused, s.cadence);
        field(has.altitude, s.paused, s.altitude);
        field(has.power, s.paused, s.power);
        text += u'\n';
    }
    return text;
}

QString activityBeatsText(const Activity &activity, const QString &fileName)
{
    if (activity.rrIntervals.empty())
        return {};
    QString text;
    text.reserve(qsizetype(activity.rrIntervals.size()) * 5 + 512);
    QString date, startTime = QStringLiteral("00:00:00.0");
    double start = kNoValue;
    for (const ActivityRecord &r : activity.records) {
        if (r.has(ActivityRecord::Time)) {
            start = r.time;
            break;
        }
    }
    if (activity.clock == Activity::Clock::Utc && !std::isnan(start)) {
        const QDateTime local =
            QDateTime::fromMSecsSinceEpoch(std::llround(start * 1000.0), Qt::UTC).toLocalTime();
        date = local.date().toString(QStringLiteral("yyyyMMdd"));
        startTime = local.time().toString(QStringLiteral("hh:mm:ss.")) + QString::number(local.time().msec() / 100);
    }
    double total = 0;
    for (const std::uint16_t rr : activity.rrIntervals)
        total += rr / 1000.0;
    text += QStringLiteral("[Params]\nVersion=106\nMonitor=0\nSMode=000000000\nDate=%1\nStartTime=%2\nLength=%3\n"
                           "Interval=238\nUpper1=0\nLower1=0\nUpper2=0\nLower2=0\nUpper3=0\nLower3=0\n"
                           "StartDelay=0\nConvertedFrom=%4\n\n[Note]\n%4: %5\n\n[HRData]\n")
                .arg(date, startTime, clockText(total), formatName(activity.format), QFileInfo(fileName).fileName());
    for (const std::uint16_t rr : activity.rrIntervals) {
        text += QString::number(rr);
        text += u'\n';
    }
    return text;
}

} // namespace zorvan
