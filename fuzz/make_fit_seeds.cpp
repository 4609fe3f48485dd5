// Writes the seeds of fuzz_fit into the folder given: small FIT files made
// with the test support's writer, one for each way the decoder branches.
#include "support/fitwriter.h"

#include <QFile>
#include <QString>

#include <cstdio>

using zorvan::testing_support::FitWriter;
namespace fit = zorvan::testing_support::fit;

namespace {

void save(const QString &folder, const char *name, const QByteArray &bytes)
{
    QFile file(folder + u'/' + QString::fromLatin1(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", name);
}

FitWriter ride(FitWriter::ByteOrder order, FitWriter::HeaderKind header)
{
    FitWriter w(header);
    w.define(0, 20,
             {{253, 4, fit::kUint32}, {0, 4, fit::kSint32}, {1, 4, fit::kSint32}, {2, 2, fit::kUint16},
              {3, 1, fit::kUint8}, {4, 1, fit::kUint8}, {5, 4, fit::kUint32}, {6, 2, fit::kUint16},
              {7, 2, fit::kUint16}, {13, 1, fit::kSint8}, {73, 4, fit::kUint32}, {78, 4, fit::kUint32}},
             order, {{0, 2, 0}});
    w.define(1, 21, {{253, 4, fit::kUint32}, {0, 1, fit::kEnum}, {1, 1, fit::kEnum}}, order);
    w.define(2, 19, {{253, 4, fit::kUint32}, {2, 4, fit::kUint32}, {7, 4, fit::kUint32}, {8, 4, fit::kUint32},
                     {9, 4, fit::kUint32}, {25, 1, fit::kEnum}}, order);
    w.define(3, 18, {{2, 4, fit::kUint32}, {5, 1, fit::kEnum}, {8, 4, fit::kUint32}, {9, 4, fit::kUint32}}, order);
    w.define(4, 78, {{0, 8, fit::kUint16}}, order);
    w.define(5, 20, {{3, 1, fit::kUint8}, {8, 3, fit::kByte}}, order);
    const std::uint32_t start = 1'000'000'000;
    w.data(1, {start, 0, 0});
    for (std::uint32_t k = 0; k < 6; ++k) {
        w.data(0, {start + 3 * k, 0x22000000u + k, 0x05000000u + k, 3000 + k, 120 + k, 80, 500 * k, 4000, 200, 21,
                   4100, 3005});
        w.compressed(5, int((start + 3 * k + 1) & 0x1F), {121, {0x10, 0x21, 0x43}});
        w.data(4, {{800, 805, 0xFFFF, 790}});
    }
    w.data(1, {start + 20, 0, 4});
    w.data(2, {start + 20, start, 20000, 18000, 2500, 2});
    w.data(3, {start, 2, 18000, 2500});
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray little = ride(FitWriter::ByteOrder::Little, FitWriter::HeaderKind::FourteenWithCrc).file();
    const QByteArray big = ride(FitWriter::ByteOrder::Big, FitWriter::HeaderKind::Twelve).file();
    save(folder, "little.fit", little);
    save(folder, "big.fit", big);
    save(folder, "chained.fit", little + big);
    save(folder, "cut.fit", little.left(little.size() * 2 / 3));
    return 0;
}
