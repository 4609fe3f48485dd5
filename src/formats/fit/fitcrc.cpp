#include "formats/fit/fitcrc.h"

#include <array>

namespace zorvan {

namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so that eight
// bytes are taken at once ("slicing by eight"): the CRC's two bytes are
// folded into the first two, each of the eight then looks up its own table.
using Tables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr Tables makeTables()
{
    Tables t{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        t[0][byte] = std::uint16_t(crc);
    }
    for (std::size_t k = 1; k < t.size(); ++k) {
        for (unsigned byte = 0; byte < 256; ++byte)
            t[k][byte] = std::uint16_t((t[k - 1][byte] >> 8) ^ t[0][t[k - 1][byte] & 0xFF]);
    }
    return t;
}

constexpr Tables kTables = makeTables();

} // namespace

std::uint16_t fitCrc(const std::uint8_t *data, std::size_t size, std::uint16_t crc)
{
    const auto &t = kTables;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint8_t *p = data + i;
        const unsigned first = (crc ^ p[0]) & 0xFF;
        const unsigned second = ((crc >> 8) ^ p[1]) & 0xFF;
        crc = std::uint16_t(t[7][first] ^ t[6][second] ^ t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]]
                            ^ t[1][p[6]] ^ t[0][p[7]]);
    }
    for (; i < size; ++i)
        crc = std::uint16_t((crc >> 8) ^ t[0][(crc ^ data[i]) & 0xFF]);
    return crc;
}

} // namespace zorvan
