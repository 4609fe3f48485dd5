#include "selectioncache.h"

#include <algorithm>

namespace zorvan {
namespace {

// Chunk sizes: every chunk holds kMinChunk .. kMaxChunk samples (a lone chunk
// may hold fewer). Small enough that summing part of a chunk on a refresh is
// a few microseconds, large enough that the prefix over chunks stays short.
constexpr std::int64_t kMaxChunk = 1024;
constexpr std::int64_t kMinChunk = kMaxChunk / 4;

} // namespace

template <typename S>
void BasicSelectionCache<S>::reset(const TextLines &lines, std::int32_t SampleStartLine,
                                   std::int32_t ScanEndLine, std::uint64_t revision,
                                   const SampleLayout &layout)
{
    m_revision = revision;
    m_startLine = SampleStartLine;
    m_endLine = ScanEndLine;
    m_layout = layout;
    m_reader = SampleReader(layout, FirstFieldCut::WholeLine);
    m_lineCount = lines.size();
    const std::int64_t start = SampleStartLine;
    const std::int64_t end = ScanEndLine;
    m_count = start <= end ? end - start + 1 : 0;
    m_firstStored = std::max<std::int64_t>(start, 0);
    m_stored = start <= end
                   ? std::clamp(std::min(end + 1, m_lineCount) - m_firstStored, std::int64_t(0), m_count)
                   : 0;

    m_chunks.clear();
    const std::int64_t pieces = (m_stored + kMaxChunk - 1) / kMaxChunk;
    m_chunks.resize(std::size_t(pieces));
    std::int64_t line = m_firstStored;
    for (std::int64_t c = 0; c < pieces; ++c) {
        const std::int64_t size = (m_stored * (c + 1)) / pieces - (m_stored * c) / pieces;
        std::vector<Sample> &samples = m_chunks[std::size_t(c)].samples;
        samples.reserve(std::size_t(kMaxChunk));
        for (std::int64_t k = 0; k < size; ++k, ++line) {
            const QStringView text = lines.line(line);
            samples.push_back(sampleOf(m_reader.read(text), text));
        }
        m_chunks[std::size_t(c)].slotCount = slotsIn(samples.data(), samples.data() + samples.size());
    }
    m_prefix.clear();
    updateStarts(0);
    setLimits(m_limits);
    for (Chunk &chunk : m_chunks)
        chunk.stale = true;
    m_dirtyFrom = 0;
}

template <typename S>
typename BasicSelectionCache<S>::EditPlan
BasicSelectionCache<S>::planEdit(std::int64_t firstLine, std::int64_t oldLineCount, std::int64_t newLineCount,
                                 std::uint64_t revision)
{
    m_revision = revision;
    firstLine = std::max<std::int64_t>(firstLine, 0);
    oldLineCount = std::max<std::int64_t>(oldLineCount, 0);
    newLineCount = std::max<std::int64_t>(newLineCount, 0);
    // Lines replaced beyond the known end were empty ones (an editor's last
    // empty line is not a line of the text the cache was built from).
    const std::int64_t oldLines = std::max(m_lineCount, firstLine + oldLineCount);
    const std::int64_t delta = newLineCount - oldLineCount;
    m_lineCount = oldLines + delta;

    EditPlan plan;
    if (m_count == 0 || m_firstStored > m_endLine)
        return plan;
    // Every line at or past the end of both the old and the new text is empty
    // before and after the edit, so only the stored part and what the edit
    // makes real need looking at.
    const std::int64_t reach =
        std::min<std::int64_t>(m_endLine + 1, std::max(oldLines, m_lineCount)) - m_firstStored;
    const std::int64_t window = std::max(m_stored, reach);
    if (window == 0)
        return plan;
    if (window > m_stored) {
        // Lines that the edit makes real past the stored part: store them
        // first as the empty lines they were.
        const std::vector<Sample> empties(std::size_t(window - m_stored));
        splice(m_stored, 0, empties.data(), std::int64_t(empties.size()));
    }

    // New line i takes the content of old line i − delta when i is past the
    // replaced lines; what the stored range held of those lines is kept, the
    // rest is parsed.
    const std::int64_t first = m_firstStored;
    const std::int64_t endLine = first + window;
    const std::int64_t p = std::clamp(firstLine - first, std::int64_t(0), window);
    const std::int64_t tailFirst = std::max(firstLine + newLineCount, first);
    const std::int64_t keepFirst = std::max(tailFirst - delta, first); // old lines
    const std::int64_t keepEnd = std::min(endLine - delta, endLine);
    if (keepFirst < keepEnd) {
        plan.runs[0] = {first + p, keepFirst + delta};
        plan.at[0] = p;
        plan.erase[0] = keepFirst - first - p;
        // After the first splice the kept lines sit delta further on.
        plan.runs[1] = {keepEnd + delta, endLine};
        plan.at[1] = keepEnd - first + delta;
        plan.erase[1] = endLine - keepEnd;
    } else {
        plan.runs[0] = {first + p, endLine};
        plan.at[0] = p;
        plan.erase[0] = window - p;
    }
    return plan;
}

template <typename S> void BasicSelectionCache<S>::applyEdit(const EditPlan &plan)
{
    const Sample *data = m_parsed.data();
    for (int r = 0; r < 2; ++r) {
        const std::int64_t count = plan.runs[r].size();
        splice(plan.at[r], plan.erase[r], data, count);
        data += count;
    }
    // A large paste should not keep its buffer for the rest of the run.
    if (m_parsed.capacity() > std::size_t(16 * kMaxChunk))
        m_parsed = {};
}

template <typename S> std::size_t BasicSelectionCache<S>::chunkAt(std::int64_t pos) const
{
    // m_starts ends with m_stored; a position at the very end is in the last chunk.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end() - 1, pos);
    return std::size_t(it - m_starts.begin()) - 1;
}

template <typename S>
void BasicSelectionCache<S>::splice(std::int64_t pos, std::int64_t erase, const Sample *data,
                                    std::int64_t count)
{
    if (erase == 0 && count == 0)
        return;
    if (m_chunks.empty()) {
        m_joined.assign(data, data + count);
        replaceChunks(0, 0, count);
        return;
    }
    std::size_t ci = chunkAt(pos);
    std::size_t cj = erase > 0 ? chunkAt(pos + erase - 1) : ci;
    const auto sizeOf = [&](std::size_t c) { return std::int64_t(m_chunks[c].samples.size()); };
    std::int64_t total = count - erase;
    for (std::size_t c = ci; c <= cj; ++c)
        total += sizeOf(c);

    if (ci == cj && total <= kMaxChunk && (total >= kMinChunk || (m_chunks.size() == 1 && total > 0))) {
        // Within one chunk: edit it in place, no allocation for a typed character.
        std::vector<Sample> &samples = m_chunks[ci].samples;
        const auto at = samples.begin() + (pos - m_starts[ci]);
        const Sample *erased = samples.data() + (pos - m_starts[ci]);
        m_chunks[ci].slotCount += slotsIn(data, data + count) - slotsIn(erased, erased + erase);
        if (count == erase) {
            std::copy(data, data + count, at);
        } else {
            const auto rest = samples.erase(at, at + erase);
            samples.insert(rest, data, data + count);
        }
        m_chunks[ci].stale = true;
        m_stored += count - erase;
        if (count != erase)
            updateStarts(ci + 1);
        m_dirtyFrom = std::min(m_dirtyFrom, ci);
        return;
    }

    // Take in a neighbour rather than leave a small chunk behind.
    if (total < kMinChunk) {
        if (cj + 1 < m_chunks.size())
            total += sizeOf(++cj);
        else if (ci > 0)
            total += sizeOf(--ci);
    }
    m_joined.clear();
    m_joined.reserve(std::size_t(total));
    const std::int64_t eraseEnd = pos + erase;
    for (std::size_t c = ci; c <= cj; ++c) {
        const std::vector<Sample> &s = m_chunks[c].samples;
        const std::int64_t n = std::clamp(pos - m_starts[c], std::int64_t(0), sizeOf(c));
        m_joined.insert(m_joined.end(), s.begin(), s.begin() + n);
    }
    m_joined.insert(m_joined.end(), data, data + count);
    for (std::size_t c = ci; c <= cj; ++c) {
        const std::vector<Sample> &s = m_chunks[c].samples;
        const std::int64_t n = std::clamp(eraseEnd - m_starts[c], std::int64_t(0), sizeOf(c));
        m_joined.insert(m_joined.end(), s.begin() + n, s.end());
    }
    replaceChunks(ci, cj + 1, total);
}

// Replaces chunks [first, last) by m_joined cut into pieces of near-equal size.
template <typename S>
void BasicSelectionCache<S>::replaceChunks(std::size_t first, std::size_t last, std::int64_t total)
{
    const std::int64_t pieces = (total + kMaxChunk - 1) / kMaxChunk;
    std::vector<Chunk> fresh(static_cast<std::size_t>(pieces));
    for (std::int64_t c = 0; c < pieces; ++c) {
        const auto from = m_joined.begin() + (total * c) / pieces;
        const auto to = m_joined.begin() + (total * (c + 1)) / pieces;
        fresh[std::size_t(c)].samples.reserve(std::size_t(kMaxChunk));
        fresh[std::size_t(c)].samples.assign(from, to);
        const Sample *piece = m_joined.data() + (total * c) / pieces;
        fresh[std::size_t(c)].slotCount = slotsIn(piece, piece + (to - from));
    }
    std::int64_t removed = 0;
    for (std::size_t c = first; c < last; ++c)
        removed += std::int64_t(m_chunks[c].samples.size());
    m_stored += total - removed;
    m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(first), m_chunks.begin() + std::ptrdiff_t(last));
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(first), std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    m_joined.clear();
    if (m_joined.capacity() > std::size_t(16 * kMaxChunk))
        m_joined = {};
    updateStarts(first);
    m_dirtyFrom = std::min(m_dirtyFrom, first);
}

template <typename S> void BasicSelectionCache<S>::updateStarts(std::size_t from)
{
    const std::size_t n = m_chunks.size();
    m_starts.resize(n + 1);
    m_prefix.resize(n + 1);
    m_slots.resize(n + 1);
    m_beatTime.resize(n + 1);
    if (from == 0)
        m_starts[0] = 0;
    from = std::max<std::size_t>(from, 1);
    for (std::size_t c = from; c <= n; ++c)
        m_starts[c] = m_starts[c - 1] + std::int64_t(m_chunks[c - 1].samples.size());
}

template <typename S> void BasicSelectionCache<S>::setLimits(const FilterLimits &limits)
{
    m_limits = limits;
    m_accept = ChannelAcceptance(limits, m_layout);
}

template <typename S>
typename BasicSelectionCache<S>::Sums BasicSelectionCache<S>::partial(const Chunk &chunk, std::int64_t from,
                                                                      std::int64_t to) const
{
    Sums s;
    const Sample *p = chunk.samples.data();
    const ChannelAcceptance &a = m_accept;
    // Channels past the first three only when the layout has them.
    bool more = false;
    for (int k = 0; k < a.channelCount; ++k)
        more |= a.channels[std::size_t(k)] >= 3;
    for (std::int64_t k = from; k < to; ++k) {
        const Sample &x = p[k];
        for (int c = 0; c < 3; ++c)
            takeSample(s, x, c);
    }
    if (more) {
        for (std::int64_t k = from; k < to; ++k) {
            for (int c = 3; c < kStored; ++c)
                takeSample(s, p[k], c);
        }
    }
    return s;
}

template <typename S> void BasicSelectionCache<S>::refreshSums()
{
    const std::size_t n = m_chunks.size();
    if (m_dirtyFrom > n)
        return;
    if (m_dirtyFrom == 0) {
        m_prefix[0] = Sums{};
        m_slots[0] = 0;
        m_beatTime[0] = m_layout.startDelayMs;
    }
    for (std::size_t c = m_dirtyFrom; c < n; ++c) {
        Chunk &chunk = m_chunks[c];
        if (chunk.stale) {
            chunk.totals = m_layout.beatToBeat ? beatPartial(chunk, 0, chunk.samples.size(), chunk.beatMs)
                                               : partial(chunk, 0, std::int64_t(chunk.samples.size()));
            chunk.stale = false;
        }
        // Only the channels the layout has: the others stay 0 from the reset on.
        m_slots[c + 1] = m_slots[c] + chunk.slotCount;
        const Sums &before = m_prefix[c];
        Sums &after = m_prefix[c + 1];
        for (int k = 0; k < m_accept.channelCount; ++k) {
            const std::size_t ch = std::size_t(m_accept.channels[std::size_t(k)]);
            after.sum[ch] = before.sum[ch] + chunk.totals.sum[ch];
            after.count[ch] = before.count[ch] + chunk.totals.count[ch];
        }
        if (m_layout.beatToBeat) {
            after.beatRateSum = before.beatRateSum + chunk.totals.beatRateSum;
            m_beatTime[c + 1] = m_beatTime[c] + chunk.beatMs;
        }
    }
    m_dirtyFrom = n + 1;
}

// Sums of the samples of the time slots before `slot`; the sums must be fresh.
// Blank samples add nothing, so the sums up to any position between two slots
// are the same.
template <typename S>
typename BasicSelectionCache<S>::Sums BasicSelectionCache<S>::prefixOfSlot(std::int64_t slot) const
{
    if (slot >= m_slots.back())
        return m_prefix.back();
    // The chunk that holds the slot: m_slots[c] <= slot < m_slots[c + 1].
    const std::size_t c =
        std::size_t(std::upper_bound(m_slots.begin(), m_slots.end(), slot) - m_slots.begin()) - 1;
    const Chunk &chunk = m_chunks[c];
    std::int64_t need = slot - m_slots[c];
    std::int64_t offset = need;
    if (chunk.slotCount != std::int64_t(chunk.samples.size())) {
        offset = 0;
        for (const Sample &x : chunk.samples) {
            if (!x.isBlank() && need-- == 0)
                break;
            ++offset;
        }
    }
    return prefix(c, offset);
}

// Sums of chunk c's samples before `offset` and of all chunks before it.
template <typename S>
typename BasicSelectionCache<S>::Sums BasicSelectionCache<S>::prefix(std::size_t c, std::int64_t offset) const
{
    const Chunk &chunk = m_chunks[c];
    const std::int64_t size = std::int64_t(chunk.samples.size());
    // Sum the shorter side of the chunk.
    Sums s;
    if (offset * 2 <= size) {
        const Sums part = partial(chunk, 0, offset);
        for (std::size_t ch = 0; ch < std::size_t(kChannelCount); ++ch) {
            s.sum[ch] = m_prefix[c].sum[ch] + part.sum[ch];
            s.count[ch] = m_prefix[c].count[ch] + part.count[ch];
        }
    } else {
        const Sums part = partial(chunk, offset, size);
        for (std::size_t ch = 0; ch < std::size_t(kChannelCount); ++ch) {
            s.sum[ch] = m_prefix[c + 1].sum[ch] - part.sum[ch];
            s.count[ch] = m_prefix[c + 1].count[ch] - part.count[ch];
        }
    }
    return s;
}

// The beat sums of samples [from, to) of a chunk, and the sum of their beats' intervals.
template <typename S>
typename BasicSelectionCache<S>::Sums BasicSelectionCache<S>::beatPartial(const Chunk &chunk,
                                                                          std::size_t from, std::size_t to,
                                                                          std::int64_t &ms) const
{
    Sums s;
    ms = 0;
    for (std::size_t k = from; k < to; ++k) {
        const SampleValues v = valuesOf(chunk.samples[k]);
        if (!Sums::isBeat(v))
            continue;
        ms += v.heartRate;
        s.addBeat(v, m_accept);
    }
    return s;
}

// The sums of the beats at or before `ms` (from the start); the sums must be fresh.
template <typename S>
typename BasicSelectionCache<S>::Sums BasicSelectionCache<S>::beatsUpTo(std::int64_t ms) const
{
    // The last chunk that begins before ms; its beats lie after its start time.
    const auto chunksEnd = m_beatTime.begin() + std::ptrdiff_t(m_chunks.size());
    const std::ptrdiff_t after = std::lower_bound(m_beatTime.begin(), chunksEnd, ms) - m_beatTime.begin();
    if (after == 0)
        return {};
    const std::size_t c = std::size_t(after - 1);
    const std::vector<Sample> &samples = m_chunks[c].samples;
    // The first sample past ms, found by the times alone; then the sums of the shorter side.
    std::int64_t time = m_beatTime[c];
    std::size_t k = 0;
    for (; k < samples.size(); ++k) {
        const Sample &x = samples[k];
        const bool beat = (x.flags & SampleValues::HasHeartRate) && x.value[0] > 0;
        if (!beat)
            continue;
        if (time + x.value[0] > ms)
            break;
        time += x.value[0];
    }
    std::int64_t unused = 0;
    Sums s;
    if (k * 2 <= samples.size()) {
        s = m_prefix[c];
        s += beatPartial(m_chunks[c], 0, k, unused);
    } else {
        s = m_prefix[c + 1];
        s -= beatPartial(m_chunks[c], k, samples.size(), unused);
    }
    return s;
}

template <typename S>
SelectionValues BasicSelectionCache<S>::average(std::int32_t Interval, double ClockOffset, double bottomMin,
                                                double bottomMax, const FilterLimits &limits)
{
    if (limits != m_limits) {
        setLimits(limits);
        for (Chunk &chunk : m_chunks)
            chunk.stale = true;
        m_dirtyFrom = 0;
    }
    const double low = bottomMin - ClockOffset;
    const double high = bottomMax - ClockOffset;
    Sums sums;
    if (m_layout.beatToBeat) {
        // Lines before line 0 and past the stored part are empty: no beats.
        // The beats in the range, both ends included: those up to high less
        // those up to low − 1 ms.
        const std::int64_t lowMs = boundMs(low);
        const std::int64_t highMs = boundMs(high);
        if (m_stored > 0 && highMs >= lowMs) {
            refreshSums();
            sums = beatsUpTo(highMs);
            sums -= beatsUpTo(lowMs - 1);
        }
        return sums.averages(m_accept, high - low);
    }
    if (m_stored == 0)
        return sums.averages(m_accept, high - low);
    // Lines before line 0 and past the stored part are empty: no time slots.
    refreshSums();
    const SampleRange range = visibleSamples(m_slots.back(), Interval, low, high);
    if (range.first < range.last) {
        const Sums from = prefixOfSlot(range.first);
        const Sums to = prefixOfSlot(range.last);
        for (std::size_t ch = 0; ch < std::size_t(kChannelCount); ++ch) {
            sums.sum[ch] = to.sum[ch] - from.sum[ch];
            sums.count[ch] = to.count[ch] - from.count[ch];
        }
    }
    return sums.averages(m_accept, high - low);
}

template <typename S> std::size_t BasicSelectionCache<S>::memoryBytes() const
{
    std::size_t bytes = m_chunks.capacity() * sizeof(Chunk) + m_starts.capacity() * sizeof(std::int64_t) +
                        m_prefix.capacity() * sizeof(Sums) +
                        (m_parsed.capacity() + m_joined.capacity()) * sizeof(Sample);
    for (const Chunk &chunk : m_chunks)
        bytes += chunk.samples.capacity() * sizeof(Sample);
    return bytes;
}

template class BasicSelectionCache<CachedSample<3>>;
template class BasicSelectionCache<CachedSample<kChannelCount>>;

} // namespace zorvan
