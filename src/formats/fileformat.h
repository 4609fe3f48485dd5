#pragma once

#include "formats/activity.h"

#include <QByteArray>

// Which workout format some bytes hold, told by their content alone: the
// ".FIT" signature of a FIT file header, or the root element of an XML
// document (TrainingCenterDatabase for TCX, gpx for GPX, matched by local name
// whatever the namespace prefix). HRM text is recognised by hrm/; this gives
// Unknown for it.
namespace zorvan {

SourceFormat recognizeFormat(const QByteArray &bytes);

// Whether `bytes` begin with a FIT file header (size byte 12 or more, ".FIT" at 8).
bool hasFitSignature(const char *data, qsizetype size);

} // namespace zorvan
