#pragma once

#include <cstddef>
#include <cstdint>

// The 16-bit CRC of FIT files (reflected polynomial 0xA001, start 0). A
// header or a file followed by its own CRC, low byte first, gives 0.
namespace zorvan {

std::uint16_t fitCrc(const std::uint8_t *data, std::size_t size, std::uint16_t crc = 0);

} // namespace zorvan
