// The sample reader: its fast path, its full reader, the field cutter and
// textToInt must agree on every line; the fast line readers and their plain
// twins must agree with it, and so must the runs of device lines with theirs.
#include "analysis/fastlines.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/samples.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The oracle: field `index` cut from the line as the format defines it, the
// text between the index-th tab and the next (with FirstThreeWithoutTab, field
// 0 of a line without a tab is its first three characters).
std::optional<QStringView> fieldText(QStringView line, int index, zorvan::FirstFieldCut cut)
{
    if (index < 0)
        return std::nullopt;
    qsizetype start = 0;
    for (int field = 0; field < index; ++field) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0)
            return std::nullopt;
        start = tab + 1;
    }
    const qsizetype tab = line.indexOf(u'\t', start);
    if (index == 0 && tab < 0 && cut == zorvan::FirstFieldCut::FirstThreeWithoutTab && line.size() > 3)
        return line.left(3);
    return tab < 0 ? line.mid(start) : line.mid(start, tab - start);
}

// The oracle of a device recording: separators are runs of blanks and tabs;
// a run of t tabs ends t fields (one when it holds only blanks), except that
// blanks at the start or the end of the line separate nothing.
std::optional<QStringView> deviceFieldText(QStringView line, int index)
{
    if (index < 0)
        return std::nullopt;
    const auto isGap = [](QChar c) { return c == u' ' || c == u'\t'; };
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n && line[i] == u' ')
        ++i;
    int field = 0;
    qsizetype start = i;
    while (i < n) {
        if (!isGap(line[i])) {
            ++i;
            continue;
        }
        const qsizetype end = i;
        int tabs = 0;
        for (; i < n && isGap(line[i]); ++i)
            tabs += line[i] == u'\t';
        if (i == n && tabs == 0)
            return field == index ? std::optional(line.mid(start, end - start)) : std::nullopt;
        if (field == index)
            return line.mid(start, end - start);
        const int ended = std::max(tabs, 1);
        if (index < field + ended)
            return QStringView(); // an empty field between two tabs
        field += ended;
        start = i;
    }
    return field == index ? std::optional(line.mid(start)) : std::nullopt;
}

void check(QStringView line, const zorvan::SampleLayout &layout, zorvan::FirstFieldCut cut)
{
    const zorvan::SampleReader reader(layout, cut);
    const zorvan::SampleRead v = reader.read(line);
    const zorvan::SampleRead wide = reader.readFully(line);
    if (wide.flags != v.flags || wide.onlyNumbers != v.onlyNumbers || wide.blankSeparated != v.blankSeparated)
        std::abort();
    for (int ch = 0; ch < zorvan::kChannelCount; ++ch) {
        if (wide.value(ch) != v.value(ch))
            std::abort();
        // The first column a channel is in is the one it is read from.
        const int field = layout.fields[std::size_t(ch)];
        bool first = true;
        for (int other = 0; other < ch; ++other)
            first &= layout.fields[std::size_t(other)] != field;
        if (!first || field >= zorvan::SampleLayout::kMaxColumns)
            continue;
        const auto text = layout.isDevice() ? deviceFieldText(line, field) : fieldText(line, field, reader.cut());
        const auto expected = text ? zorvan::textToInt(*text) : std::nullopt;
        if (expected.has_value() != v.has(zorvan::Channel(ch)) || (expected && *expected != v.value(ch)))
            std::abort();
    }
    if (v.onlyNumbers && line.contains(u"HRData"))
        std::abort();
}

void checkFastReaders(QStringView line, const char16_t *readable)
{
    using namespace zorvan::fastlines;
    const char16_t *b = line.utf16();
    const char16_t *e = b + line.size();
    const auto fast = readPlainSample(b, e, readable);
    const auto plain = readPlainSamplePlain(b, e);
    if (fast && (!plain || fast->flags != plain->flags || fast->heartRate != plain->heartRate
                 || fast->speed != plain->speed || fast->cadence != plain->cadence))
        std::abort();
    DeviceLine a, d;
    const bool took = readDeviceLine(b, e, readable, 5, a);
    if (took != readDeviceLinePlain(b, e, 5, d) || (took && a.has != d.has))
        std::abort();
    for (int f = 0; took && f <= 5; ++f) {
        if (((a.has >> f) & 1) && a.values[f] != d.values[f])
            std::abort();
    }
}

// The run of device lines and its plain twin from every line a run may start
// at, with the channels in the layout's columns: the same lines taken, the
// same cells, altitudes and counts.
void checkDeviceRuns(const zorvan::TextLines &lines, const zorvan::SampleLayout &layout, std::uint8_t limits)
{
    using namespace zorvan;
    if (!lines.narrowTable())
        return;
    fastlines::DeviceRun setup;
    setup.table = lines.narrowTable();
    setup.text = reinterpret_cast<const char16_t *>(lines.text().constData());
    setup.readable = setup.text + lines.text().size();
    setup.lineCount = lines.size();
    for (int ch = 0; ch < kChannelCount; ++ch) {
        setup.column[ch] = layout.fields[std::size_t(ch)];
        setup.lastField = std::max(setup.lastField, setup.column[ch]);
        // Some channels drawn only in a narrow band, so that runs also stop there.
        setup.drawn[ch] = (limits >> ch) & 1 ? fastlines::Between{20, 300} : fastlines::Between{-1, 65536};
    }
    // Now and then a column read past the channels, or the last channel's column not read.
    if (limits & 0x40)
        setup.lastField = std::min(setup.lastField + 1, SampleLayout::kMaxColumns - 1);
    else if (limits & 0x80)
        --setup.lastField;
    if (setup.lastField < 0)
        return;
    for (int z = 0; z < 3; ++z)
        setup.zones[z] = {50 * z, 50 * z + 70};
    setup.cadenceBelow = {-1, 60}, setup.cadenceAbove = {100, 65536};
    setup.speedBelow = {-1, 100}, setup.speedAbove = {400, 65536};
    const std::size_t n = std::size_t(lines.size()) + 1;
    std::vector<std::int32_t> hrA(n, -1), hrB(n, -1), altA(n, -1), altB(n, -1);
    std::vector<std::uint16_t> sumsA(kChannelCount * n, 7), sumsB(kChannelCount * n, 7);
    fastlines::DeviceRun a = setup, b = setup;
    a.hrPoints = hrA.data(), b.hrPoints = hrB.data();
    a.altitudes = altA.data(), b.altitudes = altB.data();
    for (int ch = 0; ch < kChannelCount; ++ch) {
        a.sums[ch] = sumsA.data() + std::size_t(ch) * n;
        b.sums[ch] = sumsB.data() + std::size_t(ch) * n;
    }
    std::int32_t pointA = 1, pointB = 1;
    for (qsizetype c = 0; c < lines.size(); ++c) {
        const qsizetype end = fastlines::takeDeviceRun(a, c, pointA);
        if (end != fastlines::takeDeviceRunPlain(b, c, pointB))
            std::abort();
        c = end;
    }
    if (pointA != pointB || hrA != hrB || sumsA != sumsB || altA != altB || a.altitudeCount != b.altitudeCount
        || a.hasLastAltitude != b.hasLastAltitude || a.lastAltitude != b.lastAltitude)
        std::abort();
    for (int k = 0; k < 7; ++k) {
        if (a.counts[k] != b.counts[k])
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    zorvan::SampleLayout layout;
    if (data[0] & 0x80)
        layout.kind = zorvan::RecordingKind::Device;
    for (int ch = 0; ch < zorvan::kChannelCount; ++ch)
        layout.fields[std::size_t(ch)] = int(((data[1] | data[2] << 8) >> (3 * ch)) & 7) - 1;
    const zorvan::TextLines lines(
        zorvan::decode8Bit(QByteArray(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3))));
    const char16_t *readable = reinterpret_cast<const char16_t *>(lines.text().constData()) + lines.text().size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        check(lines.line(i), layout, zorvan::FirstFieldCut::WholeLine);
        check(lines.line(i), layout, zorvan::FirstFieldCut::FirstThreeWithoutTab);
        checkFastReaders(lines.line(i), readable);
    }
    checkDeviceRuns(lines, layout, data[0]);
    return 0;
}
