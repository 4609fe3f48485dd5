#pragma once

#include "settings/controlranges.h"

#include <vector>

class QWidget;

// The main window's number controls with the range each one takes from
// settings/controlranges.h, by objectName. The window sets them at start, so
// that the range of a control is defined in that one table and nowhere else.
namespace zorvan {

struct RangedControl
{
    const char *name;
    IntRange range;  // the control's minimum and maximum
    // Axis sliders: the bound at position 0 (the slider's axisTop) and the position it
    // starts at; both 0 for other controls.
    int axisTop = 0;
    bool isAxisSlider = false;
    int start = 0;
};

// Every spin box and slider of the main window and its HRV tab that has a range.
const std::vector<RangedControl> &rangedControls();

// Gives each control of rangedControls() below `form` its range (axis sliders their
// axisTop and start position too). Run before the controls' handlers are connected:
// a value moved into a new range changes without a handler running.
void applyControlRanges(QWidget &form);

} // namespace zorvan
