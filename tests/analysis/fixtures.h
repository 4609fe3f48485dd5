#pragma once

#include "base/textlines.h"

#include <QStringList>

namespace zorvan::testing_support {

// A small HRM text: a [Params] header with the given interval, a note, then
// "[HRData]" and the sample lines, joined by CR LF with no final break.
inline TextLines hrmText(const QStringList &samples, int interval = 5, const QString &note = u"Test"_qs)
{
    QStringList lines{u"[Params]"_qs, u"Interval="_qs + QString::number(interval), u"[Note]"_qs, note,
                      u"[HRData]"_qs};
    lines += samples;
    return TextLines(lines.join(u"\r\n"));
}

inline TextLines linesOf(const QStringList &lines) { return TextLines(lines.join(u"\r\n")); }

// The sample lines "<hr>" for each heart rate.
inline QStringList heartRates(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

} // namespace zorvan::testing_support
