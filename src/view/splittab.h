#pragma once

#include "view/viewcontrols.h"

// The "Splittimes" tab: the heart-rate table Memo2, the distance table Memo3 and
// the lap-speed chart Chart3, filled from the laps of the editor text.
namespace zorvan {

class TextLines;

void FillSplitTimes(const ViewControls &controls, const TextLines &lines);

} // namespace zorvan
