#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

// The base types of the FIT protocol and how the bytes of one field element
// become a number: its size, whether it is signed or a float, and the value
// that marks it invalid. Inline, since the decoder calls them for every field
// it reads.
namespace zorvan::fitfields {

// The FIT base types by their number (the low 5 bits of the base type byte).
struct BaseType
{
    std::uint8_t size;
    bool isSigned;
    bool isFloat;
    bool isNumber;
    std::uint64_t invalid;
};

constexpr std::array<BaseType, 17> kBaseTypes{{
    {1, false, false, true, 0xFF},                  // enum
    {1, true, false, true, 0x7F},                   // sint8
    {1, false, false, true, 0xFF},                  // uint8
    {2, true, false, true, 0x7FFF},                 // sint16
    {2, false, false, true, 0xFFFF},                // uint16
    {4, true, false, true, 0x7FFFFFFF},             // sint32
    {4, false, false, true, 0xFFFFFFFF},            // uint32
    {1, false, false, false, 0x00},                 // string
    {4, false, true, true, 0xFFFFFFFF},             // float32
    {8, false, true, true, ~std::uint64_t(0)},      // float64
    {1, false, false, true, 0x00},                  // uint8z
    {2, false, false, true, 0x0000},                // uint16z
    {4, false, false, true, 0x00000000},            // uint32z
    {1, false, false, false, 0xFF},                 // byte
    {8, true, false, true, 0x7FFFFFFFFFFFFFFF},     // sint64
    {8, false, false, true, ~std::uint64_t(0)},     // uint64
    {8, false, false, true, 0},                     // uint64z
}};

inline const BaseType &baseTypeOf(std::uint8_t baseTypeByte)
{
    const unsigned number = baseTypeByte & 0x1F;
    return number < kBaseTypes.size() ? kBaseTypes[number] : kBaseTypes[13]; // unknown: bytes
}

inline std::uint64_t readUnsigned(const std::uint8_t *p, unsigned size, bool bigEndian)
{
    std::uint64_t value = 0;
    if (bigEndian) {
        for (unsigned i = 0; i < size; ++i)
            value = (value << 8) | p[i];
    } else {
        for (unsigned i = size; i-- > 0;)
            value = (value << 8) | p[i];
    }
    return value;
}

// One element of a field as a number, or false when it is the invalid value
// of its base type or not a number at all.
inline bool readNumber(const std::uint8_t *p, unsigned available, const BaseType &type, bool bigEndian, double &out)
{
    if (!type.isNumber || available < type.size)
        return false;
    const std::uint64_t raw = readUnsigned(p, type.size, bigEndian);
    if (raw == type.invalid)
        return false;
    if (type.isFloat) {
        if (type.size == 4) {
            float f;
            const std::uint32_t bits = std::uint32_t(raw);
            std::memcpy(&f, &bits, 4);
            out = f;
        } else {
            std::memcpy(&out, &raw, 8);
        }
        return std::isfinite(out);
    }
    if (type.isSigned) {
        const unsigned shift = 64 - 8 * type.size;
        out = double(std::int64_t(raw << shift) >> shift);
    } else {
        out = double(raw);
    }
    return true;
}

} // namespace zorvan::fitfields
