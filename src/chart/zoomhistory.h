#pragma once

// The record that "undo zoom" restores. The first zoom or pan after an undo (or after the
// start) records the state of all four axes; later zooms and pans keep that record; undo
// restores it once and forgets it. Window-free so that the rule can be tested on a model.

#include "chart/chartmodel.h"

#include <array>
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

private:
    std::optional<std::array<AxisState, 4>> m_record;
};

} // namespace zorvan
