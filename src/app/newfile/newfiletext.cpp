/*
 * Turns the new-file dialog's values into HRM text lines and writes them to disk. newFileLines
 * sets out the header, the note and one row per heart-rate line; sampleRow builds each row and
 * sends its speed through speedTenths, which works on digit strings so that no binary fraction
 * disturbs the rounding. writeHrmFile then takes the finished lines and has hrmFileBytes encode
 * them.
 */
#include "newfiletext.h"

#include "base/textcodec.h"
#include "base/numbers.h"
#include "base/textlines.h"
#include "formats/hrm/workoutfile.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <iterator>
#include <limits>

namespace zorvan {
namespace {

// Cap for a typed exponent: it keeps the int arithmetic from overflowing and bounds the zero
// padding in speedTenths.
constexpr int kMaxExponent = 1000;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number written as mantissa digits with an exponent: value = digits × 10^exponent.
struct DecimalText
{
    bool negative = false;
    QString digits; // no leading zeros; empty for zero
    int exponent = 0;
};

// The whole trimmed text must be a number: at least one digit, at most one point or comma, then an
// optional exponent. "-1,50e2" gives digits 150 and exponent -2 + 2 = 0; "12 km" gives nullopt.
std::optional<DecimalText> parseDecimal(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    DecimalText result;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        result.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    bool pastSeparator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            // Leading zeros are not stored, but those after the separator still lower the
            // exponent: 0.05 becomes digits 5 with exponent -2.
            if (!(result.digits.isEmpty() && c == u'0'))
                result.digits.append(c);
            if (pastSeparator)
                --result.exponent;
        } else if ((c == u'.' || c == u',') && !pastSeparator) {
            pastSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != u'e' && text[i] != u'E')
            return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == text.size())
            return std::nullopt;
        int exponent = 0;
        for (; i < text.size(); ++i) {
            if (!isDigit(text[i]))
                return std::nullopt;
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), kMaxExponent);
        }
        result.exponent += negativeExponent ? -exponent : exponent;
    }
    return result;
}

std::optional<qint64> digitsToInt(QStringView digits)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, because signed overflow is undefined.
        if (value > (kMax - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

// An index outside the table, such as a combo box's -1 for no selection, gives the same code as
// index 1, namely 5.
int intervalCode(int index)
{
    constexpr int kCodes[] = {0, 5, 15, 1};
    if (index < 0 || index >= int(std::size(kCodes)))
        return kCodes[1];
    return kCodes[index];
}

// Rounds to tenths, with exact halves going to the even neighbour: 12.25 gives 122, 12.35 gives
// 124. The result is nullopt for text that is no number or a value beyond qint64.
std::optional<qint64> speedTenths(QStringView text)
{
    const std::optional<DecimalText> number = parseDecimal(text);
    if (!number)
        return std::nullopt;
    const QString &digits = number->digits;
    if (digits.isEmpty())
        return 0;
    const int shift = number->exponent + 1; // tenths = digits × 10^shift
    qint64 magnitude = 0;
    if (shift >= 0) {
        // The largest qint64 has 19 digits, so longer results are refused before the zeros are
        // appended; digitsToInt settles the 19-digit cases.
        if (digits.size() + shift > 19)
            return std::nullopt;
        const std::optional<qint64> whole = digitsToInt(digits + QString(shift, u'0'));
        if (!whole)
            return std::nullopt;
        magnitude = *whole;
    } else {
        // Split into the whole tenths and the dropped digits; pad on the left so
        // that a number below one tenth drops only zeros before its digits.
        const qsizetype dropped = -qsizetype(shift);
        // 0.006 has digits 6 and drops two places: padded to 06, its first dropped digit is 0 and
        // the result 0. Unpadded, the 6 would round it up to 1.
        const QString padded = dropped > digits.size() ? QString(dropped - digits.size(), u'0') + digits : digits;
        const QStringView wholePart = QStringView(padded).left(padded.size() - dropped);
        const QStringView rest = QStringView(padded).right(dropped);
        const std::optional<qint64> whole = digitsToInt(wholePart);
        if (!whole)
            return std::nullopt;
        magnitude = *whole;
        const QChar first = rest.front();
        bool tailNonZero = false;
        for (const QChar c : rest.mid(1))
            tailNonZero = tailNonZero || c != u'0';
        const bool roundUp = first > u'5' || (first == u'5' && (tailNonZero || magnitude % 2 == 1));
        if (roundUp) {
            if (magnitude == std::numeric_limits<qint64>::max())
                return std::nullopt;
            ++magnitude;
        }
    }
    return number->negative ? -magnitude : magnitude;
}

// Heart rate 140, speed 32.5 and cadence 85 give 140, 325 and 85 with tabs between. An empty speed
// or cadence adds no tab either; an unreadable speed ends the row without the cadence.
QString sampleRow(const QString &heartRate, const QString &speed, const QString &cadence)
{
    QString row = heartRate;
    if (!speed.isEmpty()) {
        const std::optional<qint64> tenths = speedTenths(speed);
        if (!tenths)
            return row;
        row += u'\t' + QString::number(*tenths);
    }
    if (!cadence.isEmpty())
        row += u'\t' + cadence;
    return row;
}

QStringList newFileLines(const NewFileValues &v)
{
    const QLocale locale = fileTextLocale();
    QStringList lines{
        QStringLiteral("[Params]"),
        QStringLiteral("Date=") + locale.toString(v.date, locale.dateFormat(QLocale::ShortFormat)),
        QStringLiteral("StartTime=") + v.startTime,
        QStringLiteral("Length=") + v.length,
        QStringLiteral("Interval=") + QString::number(intervalCode(v.intervalIndex)),
        QStringLiteral("Upper3=") + QString::number(v.upper3),
        QStringLiteral("Lower3=") + QString::number(v.lower3),
        QStringLiteral("Upper2=") + QString::number(v.upper2),
        QStringLiteral("Lower2=") + QString::number(v.lower2),
        QStringLiteral("Upper1=") + QString::number(v.upper1),
        QStringLiteral("Lower1=") + QString::number(v.lower1),
        QStringLiteral("[Note]"),
        v.note,
        QStringLiteral("[HRData]"),
    };
    // Heart rates set the number of rows: a shorter speed or cadence list reads as empty past its
    // end, and surplus entries are left out.
    const auto lineOf = [](const QStringList &memo, qsizetype i) { return i < memo.size() ? memo[i] : QString(); };
    for (qsizetype i = 0; i < v.heartRates.size(); ++i)
        lines.append(sampleRow(v.heartRates[i], lineOf(v.speeds, i), lineOf(v.cadences, i)));
    return lines;
}

QStringList memoLines(const QString &text)
{
    const TextLines split(text);
    QStringList lines;
    lines.reserve(split.size());
    for (qsizetype i = 0; i < split.size(); ++i)
        lines.append(split[i].toString());
    return lines;
}

// Each line, the last included, ends in CR LF, and an empty one still writes its break. The
// pattern tries CR LF before a lone CR, or the pair would count as two breaks.
QByteArray hrmFileBytes(const QStringList &lines)
{
    // A line break inside a line (a note pasted with one) is written as CR LF
    // too, so that the file holds the same lines as the editor that shows it.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QByteArray bytes;
    for (const QString &line : lines) {
        for (const QString &part : line.split(lineBreak)) {
            bytes += encode8Bit(part);
            bytes += "\r\n";
        }
    }
    return bytes;
}

bool writeHrmFile(const QString &path, const QStringList &lines)
{
    // An existing file that is not writable is refused before any write is tried; a path that does
    // not exist yet goes on to writeWorkoutFile.
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return false;
    // The same atomic write as a save of the edited text.
    return !writeWorkoutFile(path, hrmFileBytes(lines)).failure;
}

} // namespace zorvan
