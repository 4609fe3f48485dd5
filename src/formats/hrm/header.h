#pragma once

#include "base/textlines.h"
#include "formats/hrm/samplelayout.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The [Params] header of an HRM file, read the way an INI-style profile look-up
// reads it.
//
// The section is named by line 0 of the file without its first and last
// character ("[Params]" names Params). Section and key names match without
// regard to letter case; the first matching section and the first matching key
// in it count. A value is the text after the first "=", blanks around it and
// enclosing quotes removed. Whole numbers are decimal with an optional sign, or
// hexadecimal after "0x", "0X" or "$"; anything else takes the default.
namespace zorvan {

// The header fields of a recording, with the defaults a file without them gets.
// A device recording (a whole-number Version) keeps its Interval as written:
// 1 is one second, 238 marks beat-to-beat samples (see layout.beatToBeat).
struct RecordingHeader
{
    std::int32_t Interval = 60; // seconds between samples; in own files a stored 1 reads as 60
    QString Date;               // shown as written, never interpreted
    QString StartTime;          // clock time of the start, see splitStartTime()
    QString Length;             // shown as written, never interpreted
    std::int32_t Upper1 = 0;
    std::int32_t Lower1 = 0;
    std::int32_t Upper2 = 0;
    std::int32_t Lower2 = 0;
    std::int32_t Upper3 = 0;
    std::int32_t Lower3 = 0;
    std::optional<std::int32_t> Version; // set for device recordings
    QString SMode;                       // as written, empty when missing
    QString Mode;
    std::int32_t StartDelay = 0;         // milliseconds before the first R-R beat
    // The athlete's resting and maximum heart rate as the monitor stored them
    // (RestHR, MaxHR); unset when missing, not a whole number or 0 or below.
    std::optional<std::int32_t> RestHR;
    std::optional<std::int32_t> MaxHR;
    SampleLayout layout;                 // how the [HRData] lines read, made from the keys above

    bool isDeviceRecording() const { return Version.has_value(); }
    bool operator==(const RecordingHeader &o) const;
};

// Reads the header from the file's text (the whole file, cut into lines).
RecordingHeader readHeader(const TextLines &fileLines);
// Reads the header from the file's bytes as stored (8-bit text, after a
// UTF-8 byte-order mark when the file begins with one).
RecordingHeader readHeader(const QByteArray &fileBytes);
// The same from the file's lines as bytes, decoding only the lines up to the
// end of the first section (the one readHeader reads).
RecordingHeader readHeader(const ByteLines &lines);
// Those lines as text: the first line up to the end of the section it names
// (all of [Params] in a workout file), with which readHeader, profileValue of
// that section and isConvertedText give what they give of the whole text.
TextLines headerLines(const ByteLines &lines);

// One value of an INI-style text: the raw look-up behind readHeader(). Gives
// nothing when the section or the key is missing.
std::optional<QStringView> profileValue(const TextLines &lines, QStringView section, QStringView key);

// A profile whole number: decimal, or hexadecimal after "0x", "0X" or "$", each
// with an optional sign, within 32 bits.
std::optional<std::int32_t> profileInt(QStringView value);

// The three numbers of a StartTime value. Hours are the text before the first
// ":", minutes the text after it up to the next ":", seconds the text after the
// second ":" (after the first when there is only one) up to a ".". Gives nothing
// when any of the three is not a whole number.
struct ClockTime
{
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};
std::optional<ClockTime> splitStartTime(QStringView startTime);

// The start as a day fraction h/24 + m/1440 + s/86400, or 0 when StartTime does
// not split into three whole numbers.
double clockOffsetOf(QStringView startTime);

} // namespace zorvan
