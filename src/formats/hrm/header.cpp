#include "header.h"

#include "base/numbers.h"
#include "base/textcodec.h"

namespace zorvan {
namespace {

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

// The name of a section line "[name]" (blanks around the brackets and the name
// ignored), or nothing for any other line.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t[0] != u'[')
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    // Text after the bracket is ignored, and "[]" gives an empty name rather than nothing, so it
    // still ends the section before it.
    return trimBlanks(t.mid(1, close - 1));
}

std::optional<std::int32_t> hexNumber(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : digits) {
        int d;
        if (c >= u'0' && c <= u'9')
            d = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c.unicode() - u'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + d;
        // Checked at each digit so that a long text cannot overflow the 64-bit value. 2^31 itself
        // passes, being the magnitude of the lowest 32-bit number.
        if (value > (std::int64_t(1) << 31))
            return std::nullopt;
    }
    return signedInt32(value, negative);
}

// The lines of the first section of that name: from the line after its
// heading up to the next section line. Empty when there is no such section.
struct LineRange
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

LineRange findSection(const TextLines &lines, QStringView section)
{
    if (section.isEmpty())
        return {};
    qsizetype i = 0;
    for (; i < lines.size(); ++i) {
        const auto name = sectionName(lines.line(i));
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            break;
    }
    if (i == lines.size())
        return {};
    LineRange range{i + 1, i + 1};
    while (range.end < lines.size() && !sectionName(lines.line(range.end)))
        ++range.end;
    return range;
}

// The first line with the key decides, even when its value is empty. The result points into the
// text of `lines`, which must outlive it.
std::optional<QStringView> valueIn(const TextLines &lines, LineRange range, QStringView key)
{
    for (qsizetype i = range.begin; i < range.end; ++i) {
        const QStringView line = lines.line(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || trimBlanks(line.left(eq)).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QStringView value = trimBlanks(line.mid(eq + 1));
        // Needs two characters, so a lone quote stays as it is. Only one matching pair is removed,
        // and blanks inside it are kept.
        if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

std::int32_t intOr(const TextLines &lines, LineRange range, QStringView key, std::int32_t fallback)
{
    const auto text = valueIn(lines, range, key);
    if (!text)
        return fallback;
    return profileInt(*text).value_or(fallback);
}

std::optional<std::int32_t> positiveInt(const TextLines &lines, LineRange range, QStringView key)
{
    const auto text = valueIn(lines, range, key);
    const std::optional<std::int32_t> value = text ? profileInt(*text) : std::nullopt;
    return value && *value > 0 ? value : std::nullopt;
}

QString textOr(const TextLines &lines, LineRange range, QStringView key)
{
    const auto text = valueIn(lines, range, key);
    return text ? text->toString() : QString();
}

} // namespace

// Compares every field, layout included; a field added to RecordingHeader must be added here too,
// or headers differing in it compare equal.
bool RecordingHeader::operator==(const RecordingHeader &o) const
{
    return Interval == o.Interval && Date == o.Date && StartTime == o.StartTime && Length == o.Length
           && Upper1 == o.Upper1 && Lower1 == o.Lower1 && Upper2 == o.Upper2 && Lower2 == o.Lower2
           && Upper3 == o.Upper3 && Lower3 == o.Lower3 && Version == o.Version && SMode == o.SMode
           && Mode == o.Mode && StartDelay == o.StartDelay && RestHR == o.RestHR && MaxHR == o.MaxHR
           && layout == o.layout;
}

std::optional<QStringView> profileValue(const TextLines &lines, QStringView section, QStringView key)
{
    return valueIn(lines, findSection(lines, section), key);
}

std::optional<std::int32_t> profileInt(QStringView value)
{
    QStringView t = trimBlanks(value);
    bool negative = false;
    QStringView body = t;
    if (!body.isEmpty() && (body[0] == u'+' || body[0] == u'-')) {
        negative = body[0] == u'-';
        body = body.mid(1);
    }
    // The sign is already off `body`, so "-0x10" and "-$10" both give -16. Decimal text is read
    // from `t`, which still has its sign.
    if (body.startsWith(u"0x") || body.startsWith(u"0X"))
        return hexNumber(body.mid(2), negative);
    if (body.startsWith(u'$'))
        return hexNumber(body.mid(1), negative);
    return textToInt(t);
}

RecordingHeader readHeader(const TextLines &fileLines)
{
    RecordingHeader h;
    const QStringView first = fileLines.line(0);
    // Cut by position, without looking for brackets. A line under two characters gives an empty
    // name, hence an empty range and defaults throughout.
    const QStringView section = first.size() >= 2 ? first.mid(1, first.size() - 2) : QStringView();
    // The section is found once; a file without it is scanned only once.
    const LineRange range = findSection(fileLines, section);
    // The default of 1 still passes through makeSampleLayout: without a Version it becomes 60
    // seconds, with one it stays 1.
    const std::int32_t storedInterval = intOr(fileLines, range, u"Interval", 1);
    if (const auto version = valueIn(fileLines, range, u"Version"))
        h.Version = profileInt(*version);
    const auto sMode = valueIn(fileLines, range, u"SMode");
    const auto mode = valueIn(fileLines, range, u"Mode");
    h.SMode = sMode ? sMode->toString() : QString();
    h.Mode = mode ? mode->toString() : QString();
    h.StartDelay = intOr(fileLines, range, u"StartDelay", 0);
    // Must follow the reading of Version and StartDelay, which the layout is made from. Interval
    // is then taken from the layout, not from the text.
    h.layout = makeSampleLayout({h.Version, sMode, mode, storedInterval, h.StartDelay});
    h.Interval = h.layout.intervalSeconds;
    h.Date = textOr(fileLines, range, u"Date");
    h.StartTime = textOr(fileLines, range, u"Starttime");
    h.Length = textOr(fileLines, range, u"Length");
    h.Upper1 = intOr(fileLines, range, u"Upper1", 0);
    h.Lower1 = intOr(fileLines, range, u"Lower1", 0);
    h.Upper2 = intOr(fileLines, range, u"Upper2", 0);
    h.Lower2 = intOr(fileLines, range, u"Lower2", 0);
    h.Upper3 = intOr(fileLines, range, u"Upper3", 0);
    h.Lower3 = intOr(fileLines, range, u"Lower3", 0);
    h.RestHR = positiveInt(fileLines, range, u"RestHR");
    h.MaxHR = positiveInt(fileLines, range, u"MaxHR");
    return h;
}

TextLines headerLines(const ByteLines &lines)
{
    if (lines.isEmpty())
        return {};
    // Only a line whose first character other than blanks and tabs is "[" can
    // be a section line; the others are passed over without being decoded.
    const auto mayBeSection = [&lines](qsizetype i) {
        for (const char c : lines.line(i)) {
            if (c != ' ' && c != '\t')
                return c == '[';
        }
        return false;
    };
    const auto nameOf = [&lines](qsizetype i) {
        const QString line = decode8Bit(lines.line(i));
        const std::optional<QStringView> name = sectionName(line);
        // Copied because `name` points into the local `line`, which is gone once the lambda
        // returns.
        return name ? std::optional<QString>(name->toString()) : std::nullopt;
    };
    const QString first = decode8Bit(lines.line(0));
    const QString section = first.size() >= 2 ? first.mid(1, first.size() - 2) : QString();
    qsizetype end = 1;
    if (!section.isEmpty()) {
        qsizetype i = 0;
        for (; i < lines.size(); ++i) {
            if (mayBeSection(i)) {
                const auto name = nameOf(i);
                if (name && name->compare(section, Qt::CaseInsensitive) == 0)
                    break;
            }
        }
        if (i < lines.size()) {
            end = i + 1;
            // A line with "[" but no "]" passes the byte test, yet nameOf finds no name in it and
            // the section goes on.
            while (end < lines.size() && !(mayBeSection(end) && nameOf(end)))
                ++end;
        }
    }
    return TextLines(decode8Bit(lines.span(0, end)));
}

RecordingHeader readHeader(const ByteLines &lines)
{
    return readHeader(headerLines(lines));
}

RecordingHeader readHeader(const QByteArray &fileBytes)
{
    return readHeader(TextLines(decode8Bit(withoutByteOrderMark(fileBytes))));
}

// With a colon missing one text serves twice: "12:30" gives 12, 30 and 30, while "10:15:30.5"
// gives 10, 15 and 30. The numbers are not checked against clock ranges.
std::optional<ClockTime> splitStartTime(QStringView startTime)
{
    const qsizetype c1 = startTime.indexOf(u':');
    const QStringView hoursText = c1 < 0 ? startTime : startTime.left(c1);
    const QStringView afterFirst = c1 < 0 ? startTime : startTime.mid(c1 + 1);
    const qsizetype c2 = afterFirst.indexOf(u':');
    const QStringView minutesText = c2 < 0 ? afterFirst : afterFirst.left(c2);
    const QStringView afterSecond = c2 < 0 ? afterFirst : afterFirst.mid(c2 + 1);
    const qsizetype dot = afterSecond.indexOf(u'.');
    const QStringView secondsText = dot < 0 ? afterSecond : afterSecond.left(dot);

    const auto h = textToInt(hoursText);
    const auto m = textToInt(minutesText);
    const auto s = textToInt(secondsText);
    if (!h || !m || !s)
        return std::nullopt;
    return ClockTime{*h, *m, *s};
}

// "18:30:00" gives 18/24 + 30/1440, about 0.7708. A text that does not split gives the same 0 as
// midnight.
double clockOffsetOf(QStringView startTime)
{
    const auto t = splitStartTime(startTime);
    if (!t)
        return 0.0;
    return t->hours / 24.0 + t->minutes / 1440.0 + t->seconds / 86400.0;
}

} // namespace zorvan
