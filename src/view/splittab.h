#pragma once

#include "view/viewcontrols.h"

// The "Splittimes" tab: the heart-rate and the distance lap tables and the
// lap-speed chart lapChart, filled from the laps of the editor text, read as
// the recording's line layout says (a device recording's laps span several
// rows and take their distances from its speed samples).
namespace zorvan {

class TextLines;
struct SampleLayout;
struct SplitResult;

void FillSplitTimes(const ViewControls &controls, const TextLines &lines, const SampleLayout &layout);
// The same from laps already read.
void FillSplitTimes(const ViewControls &controls, const SplitResult &splits);

} // namespace zorvan
