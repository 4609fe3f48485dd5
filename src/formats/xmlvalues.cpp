#include "formats/xmlvalues.h"

#include <QDateTime>

#include <cmath>

namespace zorvan {

namespace {

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar,
// counting years from March so that the leap day ends a year.
long long daysFromCivil(int year, unsigned month, unsigned day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + (long long)dayOfEra - 719468;
}

class Digits
{
public:
    explicit Digits(QStringView text) : m_text(text) {}
    bool number(int count, int &out)
    {
        out = 0;
        for (int i = 0; i < count; ++i) {
            if (m_at >= m_text.size() || !m_text[m_at].isDigit())
                return false;
            out = out * 10 + m_text[m_at++].digitValue();
        }
        return true;
    }
    bool skip(QChar c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    QChar peek() const { return m_at < m_text.size() ? m_text[m_at] : QChar(); }
    bool atEnd() const { return m_at >= m_text.size(); }
    void next() { ++m_at; }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<double> isoTimeToUnixSeconds(QStringView text)
{
    text = text.trimmed();
    Digits d(text);
    int year, month, day, hour, minute, second;
    if (!d.number(4, year) || !d.skip(u'-') || !d.number(2, month) || !d.skip(u'-') || !d.number(2, day)
        || !(d.skip(u'T') || d.skip(u't') || d.skip(u' ')) || !d.number(2, hour) || !d.skip(u':')
        || !d.number(2, minute) || !d.skip(u':') || !d.number(2, second)) {
        const QDateTime parsed = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
        if (!parsed.isValid())
            return std::nullopt;
        return double(parsed.toMSecsSinceEpoch()) / 1000.0;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 24 || minute > 59 || second > 60)
        return std::nullopt;
    double fraction = 0;
    if (d.skip(u'.') || d.skip(u',')) {
        double scale = 0.1;
        while (d.peek().isDigit()) {
            fraction += scale * d.peek().digitValue();
            scale /= 10;
            d.next();
        }
    }
    int offsetSeconds = 0;
    if (d.skip(u'Z') || d.skip(u'z')) {
    } else if (d.peek() == u'+' || d.peek() == u'-') {
        const int sign = d.peek() == u'+' ? 1 : -1;
        d.next();
        int zoneHours, zoneMinutes = 0;
        if (!d.number(2, zoneHours))
            return std::nullopt;
        d.skip(u':');
        if (!d.atEnd() && !d.number(2, zoneMinutes))
            return std::nullopt;
        offsetSeconds = sign * (zoneHours * 3600 + zoneMinutes * 60);
    }
    if (!d.atEnd())
        return std::nullopt;
    const long long days = daysFromCivil(year, unsigned(month), unsigned(day));
    return double(days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds) + fraction;
}

std::optional<double> xmlNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zorvan
