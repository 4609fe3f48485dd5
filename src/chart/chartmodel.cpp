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
        p.count = 0;
        p.grid.reset();
        p.x.clear();
        p.numbers = {};
        p.yForm = YForm::Doubles;
        p.y.clear();
        p.yFloat = {};
        p.yCodes = {};
        p.colorRuns.clear();
        p.labels.clear();
        p.lineBreaks.clear();
        p.sorted = true;
    } else {
        m_points = noPoints();
    }
    dataChanged();
}

void Series::reserve(int count)
{
    Points &p = ownPoints();
    widen(p);
    p.x.reserve(static_cast<size_t>(count));
    p.y.reserve(static_cast<size_t>(count));
}

void Series::widen(Points &p)
{
    if (p.grid) {
        std::vector<double> x(static_cast<size_t>(p.count));
        for (int i = 0; i < p.count; ++i)
            x[static_cast<size_t>(i)] = p.grid->at(p.numbers.empty() ? i + 1 : p.numbers[static_cast<size_t>(i)]);
        p.x = std::move(x);
        p.numbers = {};
        p.grid.reset();
    }
    if (p.yForm != YForm::Doubles) {
        std::vector<double> y(static_cast<size_t>(p.count));
        for (int i = 0; i < p.count; ++i)
            y[static_cast<size_t>(i)] = p.yForm == YForm::Floats
                                            ? double(p.yFloat[static_cast<size_t>(i)])
                                            : double(float(double(p.yCodes[static_cast<size_t>(i)]) * p.yScale));
        p.y = std::move(y);
        p.yFloat = {};
        p.yCodes = {};
        p.yForm = YForm::Doubles;
    }
}

void Series::setLineBreaks(std::vector<int> breaks)
{
    Points &p = ownPoints();
    p.lineBreaks = std::move(breaks);
}

void Series::breakLine()
{
    Points &p = ownPoints();
    const int index = p.count;
    if (index > 0 && (p.lineBreaks.empty() || p.lineBreaks.back() != index))
        p.lineBreaks.push_back(index);
}

void Series::add(double x, double y, const QColor &color, const QString &label)
{
    Points &p = ownPoints();
    widen(p);
    const int index = p.count;
    if (!p.x.empty() && !(x >= p.x.back()))
        p.sorted = false;
    p.x.push_back(x);
    p.y.push_back(y);
    ++p.count;
    if (p.colorRuns.empty() || p.colorRuns.back().second != color)
        p.colorRuns.emplace_back(index, color);
    if (!label.isEmpty())
        p.labels.emplace_back(index, label);
    dataChanged();
}

void Series::setPoints(const XGrid &grid, std::vector<std::int32_t> numbers, std::vector<float> y,
                       const QColor &color)
{
    auto p = std::make_shared<Points>();
    p->count = static_cast<int>(y.size());
    p->grid = grid;
    p->numbers = std::move(numbers);
    p->yForm = YForm::Floats;
    p->yFloat = std::move(y);
    if (p->count > 0)
        p->colorRuns.emplace_back(0, color);
    p->sorted = grid.step / grid.divisor >= 0 && std::is_sorted(p->numbers.begin(), p->numbers.end());
    m_points = std::move(p);
    dataChanged();
}

void Series::setPoints(std::vector<double> x, std::vector<float> y, const QColor &color)
{
    auto p = std::make_shared<Points>();
    p->count = static_cast<int>(y.size());
    p->x = std::move(x);
    p->yForm = YForm::Floats;
    p->yFloat = std::move(y);
    if (p->count > 0)
        p->colorRuns.emplace_back(0, color);
    p->sorted = std::adjacent_find(p->x.begin(), p->x.end(), [](double a, double b) { return !(b >= a); }) ==
                p->x.end();
    m_points = std::move(p);
    dataChanged();
}

void Series::setCodedPoints(const XGrid &grid, std::vector<std::int32_t> numbers, Codes codes, double scale,
                            const QColor &color)
{
    auto p = std::make_shared<Points>();
    p->count = static_cast<int>(codes.size());
    p->grid = grid;
    p->numbers = std::move(numbers);
    p->yForm = YForm::Codes;
    p->yCodes = std::move(codes);
    p->yScale = scale;
    if (p->count > 0)
        p->colorRuns.emplace_back(0, color);
    p->sorted = grid.step / grid.divisor >= 0 && std::is_sorted(p->numbers.begin(), p->numbers.end());
    m_points = std::move(p);
    dataChanged();
}

std::vector<double> Series::xValues() const
{
    std::vector<double> values(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i)
        values[static_cast<size_t>(i)] = x(i);
    return values;
}

std::vector<double> Series::yValues() const
{
    std::vector<double> values(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i)
        values[static_cast<size_t>(i)] = y(i);
    return values;
}

int Series::lowerBoundX(double value, int first, int end) const
{
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (x(middle) < value)
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

int Series::upperBoundX(double value, int first, int end) const
{
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (!(value < x(middle)))
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

std::size_t Series::pointBytes() const
{
    const Points &p = *m_points;
    return p.x.capacity() * sizeof(double) + p.numbers.capacity() * sizeof(std::int32_t) +
           p.y.capacity() * sizeof(double) + p.yFloat.capacity() * sizeof(float) +
           p.yCodes.capacity() * sizeof(std::uint16_t);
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
        const size_t n = static_cast<size_t>(count());
        const size_t blocks = (n + BlockSummary::BlockSize - 1) / BlockSummary::BlockSize;
        summary->minimum.resize(blocks);
        summary->maximum.resize(blocks);
        auto summarise = [&](const auto &values) {
            for (size_t b = 0; b < blocks; ++b) {
                const size_t first = b * BlockSummary::BlockSize;
                const size_t end = std::min(n, first + BlockSummary::BlockSize);
                auto [lo, hi] = std::minmax_element(values.begin() + static_cast<long>(first),
                                                    values.begin() + static_cast<long>(end));
                summary->minimum[b] = double(*lo);
                summary->maximum[b] = double(*hi);
            }
        };
        switch (m_points->yForm) {
        case YForm::Doubles: summarise(m_points->y); break;
        case YForm::Floats: summarise(m_points->yFloat); break;
        case YForm::Codes: {
            // The scaling keeps the order of the codes (or turns it round for a negative scale).
            summarise(m_points->yCodes);
            const double scale = m_points->yScale;
            for (size_t b = 0; b < blocks; ++b) {
                const double lo = double(float(summary->minimum[b] * scale));
                const double hi = double(float(summary->maximum[b] * scale));
                summary->minimum[b] = std::min(lo, hi);
                summary->maximum[b] = std::max(lo, hi);
            }
            break;
        }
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
    if (isEmpty())
        return std::nullopt;
    if (m_points->sorted)
        return std::make_pair(x(0), x(count() - 1));
    double lo = x(0), hi = lo;
    for (int i = 1; i < count(); ++i) {
        lo = std::min(lo, x(i));
        hi = std::max(hi, x(i));
    }
    return std::make_pair(lo, hi);
}

std::optional<std::pair<double, double>> Series::yRange() const
{
    if (isEmpty())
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
