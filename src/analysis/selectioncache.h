#pragma once

#include "analysis/filterlimits.h"
#include "analysis/selection.h"
#include "base/textlines.h"
#include "formats/hrm/samples.h"

#include <QStringView>

#include <cstdint>
#include <vector>

// The averages of the "Selection" box, kept up to date while the editor's text
// is typed in, so that a refresh costs no work proportional to the file.
//
// The sample range is a range of line indices, [SampleStartLine, ScanEndLine],
// fixed by the last rebuild; the text under those indices changes with every
// edit. A line inserted above the range shifts the content down (the last line
// of the range drops out), a removal pulls lines from beyond ScanEndLine in, and
// an index past the end of the text reads as an empty line. average() gives
// exactly what averageSelection() gives over the current text.
//
// Storage: the parsed values of the range's lines (16 bytes a line for heart
// rate, speed and cadence, 24 with further channels) in chunks of
// at most 1024 lines, so that inserting or removing lines moves one chunk, not
// the table; per chunk the 64-bit sums and counts of the accepted values, and
// prefix sums over the chunks. Only lines that exist are stored: a range that
// runs past the text costs nothing for its empty tail. Sums are brought up to
// date lazily, from the first changed chunk on, when a refresh asks; a change
// of the filter limits recomputes them without parsing anything.
//
// The cache is keyed by a revision number that the owner passes with reset()
// and every change; matches() tells whether the cache describes a given
// revision and range, so that a missed change shows up as a reset instead of a
// wrong average.
//
// A blank line is no sample: the k-th line of the range that is not blank
// (k from 1) lies k × Interval after the start, as in the curves. Chunks
// count their time slots, so a refresh finds a slot's chunk by binary search.
//
// R-R recordings: a beat's time depends on every interval before it. Chunks
// sum their beats' intervals too, so a refresh finds the chunk of a bound's
// beat by binary search over those times and walks within it alone.
//
// Line terms of an edit, from QTextDocument::contentsChange(position, removed,
// added): firstLine = the block holding `position`, newLineCount = the block
// holding `position + added` (the last block when that lies past the end) −
// firstLine + 1, oldLineCount = newLineCount − (blockCount now − blockCount
// before). Overstated counts only cost parsing.
namespace zorvan {

// The parsed values of one line as the cache stores them: the first N
// channels (in Channel order, file units) and the flags; a blank line (and a
// line past the text) is no sample and takes no time slot.
inline constexpr std::uint8_t kBlankSample = 0x80;
template <int N> struct CachedSample
{
    static constexpr int kChannels = N;
    std::int32_t value[N] = {};
    std::uint8_t flags = kBlankSample; // bit c: value[c] was there and converted
    bool isBlank() const { return flags & kBlankSample; }
};

// The cache over samples of type S (CachedSample<N>); SelectionCache below
// picks the narrow form for files with no channel past the first three.
template <typename S> class BasicSelectionCache
{
  public:
    // Parses lines SampleStartLine .. ScanEndLine of `lines`, the text the
    // rebuild read.
    void reset(const TextLines &lines, std::int32_t SampleStartLine, std::int32_t ScanEndLine,
               std::uint64_t revision = 0, const SampleLayout &layout = {});

    // Lines firstLine .. firstLine + oldLineCount − 1 of the text were replaced
    // by newLineCount lines, now at firstLine .. firstLine + newLineCount − 1.
    // lineText(i) returns the current text of line i (a QString or a
    // QStringView that stays valid until the next call); it is called only for
    // lines that come into the range with new content, each once and in
    // increasing order. Negative arguments are taken as 0.
    template <typename LineText>
    void linesChanged(std::int64_t firstLine, std::int64_t oldLineCount, std::int64_t newLineCount,
                      LineText &&lineText, std::uint64_t revision)
    {
        const EditPlan plan = planEdit(firstLine, oldLineCount, newLineCount, revision);
        m_parsed.clear();
        m_parsed.reserve(std::size_t(plan.runs[0].size() + plan.runs[1].size()));
        for (const LineRun &run : plan.runs) {
            for (std::int64_t i = run.first; i < run.last; ++i) {
                if (i < 0 || i >= m_lineCount) {
                    m_parsed.push_back(Sample{});
                    continue;
                }
                const auto text = lineText(i);
                const QStringView view(text);
                m_parsed.push_back(sampleOf(m_reader.read(view), view));
            }
        }
        applyEdit(plan);
    }

    // The averages over the visible range [bottomMin, bottomMax] (day fractions,
    // ClockOffset included), with values outside `limits` left out.
    SelectionValues average(std::int32_t Interval, double ClockOffset, double bottomMin, double bottomMax,
                            const FilterLimits &limits);

    // Whether the cache was built or last changed at `revision` over this range.
    bool matches(std::uint64_t revision, std::int32_t SampleStartLine, std::int32_t ScanEndLine) const
    {
        return revision == m_revision && SampleStartLine == m_startLine && ScanEndLine == m_endLine;
    }
    std::uint64_t revision() const { return m_revision; }
    // Lines of the text as the cache has followed it (lines past it read empty).
    std::int64_t lineCount() const { return m_lineCount; }
    std::size_t memoryBytes() const;

  private:
    using Sample = S;
    static constexpr int kStored = S::kChannels;
    using Sums = ChannelSums;
    struct Chunk
    {
        std::vector<Sample> samples;
        Sums totals;                // for m_limits, valid unless stale
        std::int64_t slotCount = 0; // samples that are not blank, kept up to date by every edit
        std::int64_t beatMs = 0;    // R-R: the intervals of the chunk's beats, valid unless stale
        bool stale = true;
    };
    struct LineRun
    {
        std::int64_t first = 0, last = 0;
        std::int64_t size() const { return last - first; }
    };
    // Where an edit's new samples go: the runs of lines to parse, in order, and
    // for each the stored positions it replaces.
    struct EditPlan
    {
        LineRun runs[2];
        std::int64_t at[2] = {0, 0};
        std::int64_t erase[2] = {0, 0};
    };

    static Sample sampleOf(const SampleValues &v, QStringView line)
    {
        Sample s;
        for (int c = 0; c < kStored; ++c)
            s.value[c] = v.value(c);
        s.flags = v.flags != 0 || !isBlankLine(line) ? v.flags : kBlankSample;
        return s;
    }
    static SampleValues valuesOf(const Sample &s)
    {
        SampleValues v;
        for (int c = 0; c < kStored; ++c)
            v.*kSampleMembers[c] = s.value[c];
        v.flags = std::uint8_t(s.flags & ~kBlankSample);
        return v;
    }

    EditPlan planEdit(std::int64_t firstLine, std::int64_t oldLineCount, std::int64_t newLineCount,
                      std::uint64_t revision);
    void applyEdit(const EditPlan &plan);
    void splice(std::int64_t pos, std::int64_t erase, const Sample *data, std::int64_t count);
    void replaceChunks(std::size_t first, std::size_t last, std::int64_t total);
    void updateStarts(std::size_t from);
    std::size_t chunkAt(std::int64_t pos) const;
    void setLimits(const FilterLimits &limits);
    void refreshSums();
    Sums partial(const Chunk &chunk, std::int64_t from, std::int64_t to) const;
    // Time slots among samples [begin, end): those that are not blank.
    static std::int64_t slotsIn(const Sample *begin, const Sample *end)
    {
        std::int64_t n = 0;
        for (const Sample *p = begin; p != end; ++p)
            n += !p->isBlank();
        return n;
    }
    // Without branches: samples pass or fail the limits in no order a
    // processor could predict.
    [[gnu::always_inline]] void takeSample(Sums &s, const Sample &x, int c) const
    {
        const std::size_t i = std::size_t(c);
        const bool take =
            ((x.flags >> c) & 1) && m_accept.low[i] <= x.value[c] && x.value[c] < m_accept.high[i];
        s.sum[i] += take ? x.value[c] : 0;
        s.count[i] += take;
    }
    Sums prefix(std::size_t chunk, std::int64_t offset) const;
    Sums prefixOfSlot(std::int64_t slot) const;
    Sums beatPartial(const Chunk &chunk, std::size_t from, std::size_t to, std::int64_t &ms) const;
    Sums beatsUpTo(std::int64_t ms) const;

    std::uint64_t m_revision = 0;
    std::int32_t m_startLine = 0;
    std::int32_t m_endLine = -1;
    SampleLayout m_layout;
    SampleReader m_reader;
    std::int64_t m_lineCount = 0;   // lines of the text
    std::int64_t m_count = 0;       // samples of the range, ScanEndLine − SampleStartLine + 1
    std::int64_t m_firstStored = 0; // line of stored sample 0
    std::int64_t m_stored = 0;      // stored samples; the rest of the range is empty

    FilterLimits m_limits;
    ChannelAcceptance m_accept;

    std::vector<Chunk> m_chunks;
    std::vector<std::int64_t> m_starts; // stored position of each chunk, then m_stored
    std::vector<Sums> m_prefix;         // sums of the chunks before each chunk
    std::vector<std::int64_t> m_slots;  // time slots of the chunks before each chunk
    std::vector<std::int64_t> m_beatTime; // R-R: the time (ms) before each chunk's first beat
    std::size_t m_dirtyFrom = 0;        // first chunk whose prefix is out of date

    std::vector<Sample> m_parsed; // reused buffers of an edit
    std::vector<Sample> m_joined;
};

extern template class BasicSelectionCache<CachedSample<3>>;
extern template class BasicSelectionCache<CachedSample<kChannelCount>>;

// The cache as the window uses it: 16 bytes a line for files of heart rate,
// speed and cadence alone, 24 for files with further channels.
class SelectionCache
{
  public:
    void reset(const TextLines &lines, std::int32_t SampleStartLine, std::int32_t ScanEndLine,
               std::uint64_t revision = 0, const SampleLayout &layout = {})
    {
        // The narrow cache holds the first three channels; any further one needs the wide one.
        m_wideLayout = false;
        for (int ch = 3; ch < kChannelCount; ++ch)
            m_wideLayout = m_wideLayout || layout.has(Channel(ch));
        if (m_wideLayout) {
            m_narrow = {};
            m_wide.reset(lines, SampleStartLine, ScanEndLine, revision, layout);
        } else {
            m_wide = {};
            m_narrow.reset(lines, SampleStartLine, ScanEndLine, revision, layout);
        }
    }
    template <typename LineText>
    void linesChanged(std::int64_t firstLine, std::int64_t oldLineCount, std::int64_t newLineCount,
                      LineText &&lineText, std::uint64_t revision)
    {
        if (m_wideLayout)
            m_wide.linesChanged(firstLine, oldLineCount, newLineCount, lineText, revision);
        else
            m_narrow.linesChanged(firstLine, oldLineCount, newLineCount, lineText, revision);
    }
    SelectionValues average(std::int32_t Interval, double ClockOffset, double bottomMin, double bottomMax,
                            const FilterLimits &limits)
    {
        return m_wideLayout ? m_wide.average(Interval, ClockOffset, bottomMin, bottomMax, limits)
                            : m_narrow.average(Interval, ClockOffset, bottomMin, bottomMax, limits);
    }
    bool matches(std::uint64_t revision, std::int32_t SampleStartLine, std::int32_t ScanEndLine) const
    {
        return m_wideLayout ? m_wide.matches(revision, SampleStartLine, ScanEndLine)
                            : m_narrow.matches(revision, SampleStartLine, ScanEndLine);
    }
    std::uint64_t revision() const { return m_wideLayout ? m_wide.revision() : m_narrow.revision(); }
    std::int64_t lineCount() const { return m_wideLayout ? m_wide.lineCount() : m_narrow.lineCount(); }
    std::size_t memoryBytes() const { return m_narrow.memoryBytes() + m_wide.memoryBytes(); }

  private:
    bool m_wideLayout = false;
    BasicSelectionCache<CachedSample<3>> m_narrow;
    BasicSelectionCache<CachedSample<kChannelCount>> m_wide;
};

} // namespace zorvan
