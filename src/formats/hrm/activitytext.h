#pragma once

#include "base/textlines.h"
#include "formats/activity.h"

#include <QString>

#include <cstddef>

// An activity of a watch or bike computer as the text of an HRM device
// recording, so that the curves, tables, reports and exports read it as they
// read a monitor's file.
//
// - [Params]: Version 106, Interval 1, the SMode digits of the channels the
//   records have (speed, cadence, altitude, power), the date and start time of
//   the first record in local time (none for a device-relative clock), the
//   elapsed time as Length, and the keys ConvertedFrom (the format's name),
//   TimerTime (the moving time), RecordsRead, for a damaged file Damage, and
//   UnreadHeartRate=1 when the file keeps its heart rate in a form not read
//   (the hr messages of a swimming strap).
// - [Note]: the format's name and the file's name.
// - [IntTimes]: each lap as the five rows of a device's lap record: its end
//   (elapsed from the first record) with the heart rate there and the lowest,
//   average and highest of the lap; the other rows zero.
// - [IntNotes]: when the laps are of more than one sport (a multi-sport file),
//   a line "N<tab>sport" for each lap N with a sport (sportName: "cycling"):
//   its own, or else the sport of the session it starts in.
// - [Temperature], when the records have a temperature: one line a second as
//   in [HRData], the temperature in whole degrees Celsius of the record that
//   ends it (a record without one keeps the one before), empty in a pause and
//   before the first one (hrm/temperature.h). SMode has no temperature column;
//   a section of its own keeps the text a standard recording for other programs.
// - [HRData]: one line a second from the first record to the last. Second k
//   stands for the stretch that ends k seconds after the first record and
//   holds the values of the record that ends it: the first at or after its end
//   (records 0–4 s apart are not interpolated, so the average of the seconds
//   is the average of the records weighted by the time since the record before,
//   as the HRM curves count a sample at the end of its interval). A second in
//   a pause of the timer, or before a record that follows the one before it by
//   more than kRecordGapSeconds, holds a heart rate of 0 (in no zone) and
//   empty fields for the other channels: the curves of such a text take an
//   empty field as no value (BuildCurves), so that every curve breaks across
//   the pause and no average or band counts it.
namespace zorvan {

inline constexpr double kRecordGapSeconds = 10.0;

// The longest stretch a text is made of: 31 days at one line a second (about
// 60 MB of text, some 16 MB more with a temperature section). Records after it are left out and the text says
// Damage=TooManyValues, so that a record with a wild time takes no gigabytes.
inline constexpr double kMaxTextSeconds = 31.0 * 86400.0;
// The most laps a text lists (five lines each); later ones are left out.
inline constexpr std::size_t kMaxTextLaps = 100'000;

// Whether `lines` are such a text: [Params] first, with a ConvertedFrom key.
bool isConvertedText(const TextLines &lines);
// The same of a file's bytes, from its decoded [Params] section.
bool isConvertedText(const ByteLines &lines);

// The value of the Damage key for a kind of damage ("EndsEarly"), empty for None.
QString damageKeyOf(ActivityDamage::Kind kind);

// The HRM text of `activity` (see above); `fileName` goes into the note.
QString activityHrmText(const Activity &activity, const QString &fileName);

// The R-R intervals of `activity` as an HRM beat-to-beat recording
// (Interval 238, one interval in milliseconds a line), or empty without any.
QString activityBeatsText(const Activity &activity, const QString &fileName);

} // namespace zorvan
