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
    m_steps.clear();
    return true;
}

void ZoomHistory::recordStep(const Chart &chart)
{
    const bool madeRecord = !m_record;
    recordIfFirst(chart);
    m_steps.push_back({chart.axisStates(), madeRecord});
    if (int(m_steps.size()) > MaxSteps)
        m_steps.pop_front();
}

bool ZoomHistory::undoStep(Chart &chart)
{
    if (m_steps.empty())
        return undo(chart);
    const Step step = m_steps.back();
    m_steps.pop_back();
    chart.setAxisStates(step.states);
    if (step.madeRecord)
        m_record.reset();
    return true;
}

} // namespace zorvan
