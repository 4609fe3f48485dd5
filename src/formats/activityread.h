#pragma once

#include "formats/activity.h"

#include <QByteArray>

// The result of reading a workout file of any format: the activity, or why
// there is none. A damaged file that still gave records is read (its
// `activity.damage` says how much); one that gave no record is not.
namespace zorvan {

enum class ActivityReadError {
    None,
    UnknownFormat, // the bytes are none of the formats read here
    BadHeader,     // a FIT file header that cannot be read
    NoRecords,     // the file is whole enough but holds no record
    NotWellFormed, // XML that breaks off or is malformed before any record
};

struct ActivityRead
{
    ActivityReadError error = ActivityReadError::None;
    Activity activity; // what was read, also when `error` says why it is not enough

    bool isRead() const { return error == ActivityReadError::None; }
};

// Recognises the format of `bytes` by their content (formats/fileformat.h) and
// reads them as FIT, TCX or GPX. HRM text is read by hrm/ and gives UnknownFormat here.
ActivityRead readActivity(const QByteArray &bytes);

} // namespace zorvan
