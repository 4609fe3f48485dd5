#include "chart/zoomhistory.h"

namespace zorvan {

void ZoomHistory::recordIfFirst(const Chart &chart)
{
    if (!m_record)
        m_record = chart.axisStates();
}

bool ZoomHistory::undo(Chart &chart)
{
    if (!m_record)
        return false;
    chart.setAxisStates(*m_record);
    m_record.reset();
    return true;
}

} // namespace zorvan
