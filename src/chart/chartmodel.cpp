#include "chart/chartmodel.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

const std::shared_ptr<const Series::Points> &Series::noPoints()
{
    static const std::shared_ptr<const Points> none = std::make_shared<const Points>();
    return none;
}

Series::Points &Series::ownPoints()
{
    // Shared with another series (the empty set always is): copied first.
    if (m_points.use_count() != 1)
        m_points = std::make_shared<Points>(*m_points);
    return const_cast<Points &>(*m_points);
}

void Series::clear()
{
    if (m_points.use_count() == 1) {
        // Kept for the next fill, which then needs no new blocks.
        Points &p = const_cast<Points &>(*m_points);
        p.x.clear();
        p.y.clear();
        p.colorRuns.clear();
        p.labels.clear();
        p.sorted = true;
    } else {
        m_points = noPoints();
    }
    dataChanged();
}

void Series::reserve(int count)
{
    Points &p = ownPoints();
    p.x.reserve(static_cast<size_t>(count));
    p.y.reserve(static_cast<size_t>(count));
}

void Series::add(double x, double y, const QColor &color, const QString &label)
{
    Points &p = ownPoints();
    const int index = int(p.x.size());
    if (!p.x.empty() && !(x >= p.x.back()))
        p.sorted = false;
    p.x.push_back(x);
    p.y.push_back(y);
    if (p.colorRuns.empty() || p.colorRuns.back().second != color)
        p.colorRuns.emplace_back(index, color);
    if (!label.isEmpty())
        p.labels.emplace_back(index, label);
    dataChanged();
}

ChartPoint Series::point(int index) const
{
    return {x(index), y(index), pointLabel(index), pointColor(index)};
}

QColor Series::pointColor(int index) const
{
    auto it = std::upper_bound(m_points->colorRuns.begin(), m_points->colorRuns.end(), index,
                               [](int i, const std::pair<int, QColor> &run) { return i < run.first; });
    if (it == m_points->colorRuns.begin())
        return QColor();
    return std::prev(it)->second;
}

QString Series::pointLabel(int index) const
{
    auto it = std::lower_bound(m_points->labels.begin(), m_points->labels.end(), index,
                               [](const std::pair<int, QString> &entry, int i) { return entry.first < i; });
    if (it != m_points->labels.end() && it->first == index)
        return it->second;
    return QString();
}

std::pair<int, int> Series::runRange(int run) const
{
    const size_t r = static_cast<size_t>(run);
    const int first = m_points->colorRuns[r].first;
    const int end = r + 1 < m_points->colorRuns.size() ? m_points->colorRuns[r + 1].first : count();
    return {first, end};
}

void Series::copyPointsFrom(const Series &other)
{
    if (&other == this)
        return;
    m_points = other.m_points;
    m_summary = other.m_summary;
}

const BlockSummary &Series::blockSummary() const
{
    if (!m_summary) {
        auto summary = std::make_shared<BlockSummary>();
        const size_t n = m_points->y.size();
        const size_t blocks = (n + BlockSummary::BlockSize - 1) / BlockSummary::BlockSize;
        summary->minimum.resize(blocks);
        summary->maximum.resize(blocks);
        for (size_t b = 0; b < blocks; ++b) {
            const size_t first = b * BlockSummary::BlockSize;
            const size_t end = std::min(n, first + BlockSummary::BlockSize);
            auto [lo, hi] = std::minmax_element(m_points->y.begin() + static_cast<long>(first),
                                                m_points->y.begin() + static_cast<long>(end));
            summary->minimum[b] = *lo;
            summary->maximum[b] = *hi;
        }
        if (blocks > 0) {
            summary->overallMinimum = *std::min_element(summary->minimum.begin(), summary->minimum.end());
            summary->overallMaximum = *std::max_element(summary->maximum.begin(), summary->maximum.end());
        }
        m_summary = std::move(summary);
    }
    return *m_summary;
}

std::optional<std::pair<double, double>> Series::xRange() const
{
    if (m_points->x.empty())
        return std::nullopt;
    if (m_points->sorted)
        return std::make_pair(m_points->x.front(), m_points->x.back());
    auto [lo, hi] = std::minmax_element(m_points->x.begin(), m_points->x.end());
    return std::make_pair(*lo, *hi);
}

std::optional<std::pair<double, double>> Series::yRange() const
{
    if (m_points->y.empty())
        return std::nullopt;
    const BlockSummary &summary = blockSummary();
    return std::make_pair(summary.overallMinimum, summary.overallMaximum);
}

Chart::Chart()
{
    // Only the bottom axis shows times by default; the top axis mirrors no series.
    axis(AxisId::Top).setVisible(false);
    axis(AxisId::Top).setGridVisible(false);
}

int Chart::addSeries(const Series &series)
{
    m_series.push_back(series);
    return seriesCount() - 1;
}

std::optional<AxisRange> Chart::dataRange(AxisId id) const
{
    std::optional<AxisRange> result;
    for (const Series &s : m_series) {
        if (!s.isActive() || s.kind() != SeriesKind::Line)
            continue;
        std::optional<std::pair<double, double>> r;
        if (id == AxisId::Bottom)
            r = s.xRange();
        else if (s.hasOwnScale())
            continue;
        else if (id == AxisId::Left && s.verticalAxis() == VerticalAxis::Left)
            r = s.yRange();
        else if (id == AxisId::Right && s.verticalAxis() == VerticalAxis::Right)
            r = s.yRange();
        if (!r)
            continue;
        if (!result)
            result = AxisRange{r->first, r->second};
        else
            result = AxisRange{std::min(result->minimum, r->first), std::max(result->maximum, r->second)};
    }
    return result;
}

std::optional<AxisRange> Chart::ownScaleRange(int index) const
{
    const Series &s = series(index);
    if (!s.hasOwnScale())
        return std::nullopt;
    const OwnScale &scale = *s.ownScale();
    if (!scale.automatic)
        return AxisRange{scale.minimum, scale.maximum};
    const std::optional<std::pair<double, double>> data = s.yRange();
    return data ? AxisRange{data->first, data->second} : AxisRange{};
}

AxisRange Chart::range(AxisId id) const
{
    const AxisState &state = axis(id).m_state;
    AxisRange result{state.minimum, state.maximum};
    const bool autoMin = state.automatic || state.automaticMinimum;
    const bool autoMax = state.automatic || state.automaticMaximum;
    if (autoMin || autoMax) {
        const std::optional<AxisRange> &extent = axis(id).automaticExtent();
        const AxisRange data = extent ? *extent : dataRange(id).value_or(AxisRange{});
        if (autoMin)
            result.minimum = data.minimum;
        if (autoMax)
            result.maximum = data.maximum;
    }
    return result;
}

void Chart::setAxisAutomatic(AxisId id, bool automatic)
{
    AxisState &state = axis(id).m_state;
    if (!automatic) {
        const AxisRange shown = range(id);
        state.minimum = shown.minimum;
        state.maximum = shown.maximum;
    }
    state.automatic = automatic;
    state.automaticMinimum = automatic;
    state.automaticMaximum = automatic;
}

bool Chart::setAxisMinimum(AxisId id, double value)
{
    const AxisRange shown = range(id);
    if (!(value <= shown.maximum))
        return false;
    AxisState &state = axis(id).m_state;
    if (state.automatic) {
        state.automatic = false;
        state.automaticMaximum = false;
        state.maximum = shown.maximum;
    }
    state.automaticMinimum = false;
    state.minimum = value;
    return true;
}

bool Chart::setAxisMaximum(AxisId id, double value)
{
    const AxisRange shown = range(id);
    if (!(value >= shown.minimum))
        return false;
    AxisState &state = axis(id).m_state;
    if (state.automatic) {
        state.automatic = false;
        state.automaticMinimum = false;
        state.minimum = shown.minimum;
    }
    state.automaticMaximum = false;
    state.maximum = value;
    return true;
}

void Chart::setAxisRange(AxisId id, double minimum, double maximum)
{
    AxisState &state = axis(id).m_state;
    state = AxisState{false, false, false, minimum, std::max(minimum, maximum)};
}

std::array<AxisState, 4> Chart::axisStates() const
{
    std::array<AxisState, 4> states;
    for (AxisId id : AllAxes)
        states[static_cast<size_t>(id)] = axis(id).m_state;
    return states;
}

void Chart::setAxisStates(const std::array<AxisState, 4> &states)
{
    for (AxisId id : AllAxes)
        axis(id).m_state = states[static_cast<size_t>(id)];
}

std::array<AxisRange, 4> Chart::percentZoomRanges(double percent) const
{
    std::array<AxisRange, 4> ranges;
    for (AxisId id : AllAxes) {
        const AxisRange r = range(id);
        const double d = r.span() * (percent - 100.0) / 100.0;
        ranges[static_cast<size_t>(id)] = AxisRange{r.minimum + d, r.maximum - d};
    }
    return ranges;
}

void Chart::copySettingsFrom(const Chart &other)
{
    m_settings.axes = other.m_settings.axes;
    m_settings.legend = other.m_settings.legend;
    m_settings.view3D = other.m_settings.view3D;
    m_settings.gradient = other.m_settings.gradient;
    m_settings.background = other.m_settings.background;
    m_settings.highContrast = other.m_settings.highContrast;
}

void Chart::setDepthPercent(int percent)
{
    m_settings.view3D.depthPercent = std::clamp(percent, 1, 80);
}

} // namespace zorvan
