#pragma once

// The record that "undo zoom" restores. The first zoom or pan after an undo (or after the
// start) records the state of all four axes; later zooms and pans keep that record; undo
// restores it once and forgets it. Window-free so that the rule can be tested on a model.
//
// Besides that record, each zoom keeps the axis state from just before it as a step, so that
// zooms can also be taken back one at a time (undoStep). Pans make no step; taking a step back
// also drops the pans made after that zoom. At most MaxSteps steps are kept, the oldest go first.

#include "chart/chartmodel.h"

#include <array>
#include <deque>
#include <optional>

namespace zorvan {

class ZoomHistory
{
public:
    // Call before a zoom or pan changes the axes.
    void recordIfFirst(const Chart &chart);
    // Restores the record, if one was made since the last undo; true when it restored.
    bool undo(Chart &chart);
    bool hasRecord() const { return m_record.has_value(); }

    // Call before a zoom changes the axes (instead of recordIfFirst).
    void recordStep(const Chart &chart);
    // Restores the state from before the latest zoom; without steps, the same as undo().
    // True when it restored.
    bool undoStep(Chart &chart);
    int stepCount() const { return int(m_steps.size()); }

    static constexpr int MaxSteps = 64;

private:
    struct Step
    {
        std::array<AxisState, 4> states;
        bool madeRecord = false; // the record was made by this zoom: undoing it leaves none
    };

    std::optional<std::array<AxisState, 4>> m_record;
    std::deque<Step> m_steps;
};

} // namespace zorvan
