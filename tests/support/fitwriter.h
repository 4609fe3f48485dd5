#pragma once

// Builds FIT files byte by byte for tests and benchmarks: a file header of 12
// or 14 bytes, definition messages in either byte order with or without
// developer fields, data messages with normal or compressed-timestamp
// headers, and the file CRC. It knows only the protocol's layout, not which
// messages mean what; the tests say that with the field numbers they use.
// It also notes where each data message ends, so a test can tell how many
// whole messages a cut-off file keeps.
#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zorvan::testing_support {

// Base type bytes of the protocol.
namespace fit {
constexpr std::uint8_t kEnum = 0x00, kSint8 = 0x01, kUint8 = 0x02, kSint16 = 0x83, kUint16 = 0x84, kSint32 = 0x85,
                       kUint32 = 0x86, kString = 0x07, kFloat32 = 0x88, kUint8z = 0x0A, kByte = 0x0D;
constexpr std::uint32_t kTimeOfUnixSecond(std::uint32_t unixSeconds) { return unixSeconds - 631065600u; }
} // namespace fit

class FitWriter
{
public:
    enum class ByteOrder { Little, Big };
    enum class HeaderKind { Twelve, FourteenWithCrc, FourteenWithoutCrc };

    struct Field
    {
        std::uint8_t number;
        std::uint8_t size;
        std::uint8_t baseType;
    };
    struct DeveloperField
    {
        std::uint8_t number;
        std::uint8_t size;
        std::uint8_t index;
    };
    // The value of one field: one element, or several for an array. Each
    // element takes the size of the base type (the whole field for bytes).
    struct Value
    {
        Value(std::uint64_t one) : elements{one} {}
        Value(std::initializer_list<std::uint64_t> many) : elements(many) {}
        std::vector<std::uint64_t> elements;
    };

    explicit FitWriter(HeaderKind header = HeaderKind::FourteenWithCrc) : m_header(header) {}

    void define(int local, std::uint16_t global, std::vector<Field> fields, ByteOrder order = ByteOrder::Little,
                std::vector<DeveloperField> developer = {})
    {
        const bool hasDeveloper = !developer.empty();
        m_data.push_back(char(0x40 | (hasDeveloper ? 0x20 : 0) | (local & 0xF)));
        m_data.push_back(char(0));
        m_data.push_back(char(order == ByteOrder::Big ? 1 : 0));
        putNumber(global, 2, order);
        m_data.push_back(char(fields.size()));
        for (const Field &f : fields) {
            m_data.push_back(char(f.number));
            m_data.push_back(char(f.size));
            m_data.push_back(char(f.baseType));
        }
        if (hasDeveloper) {
            m_data.push_back(char(developer.size()));
            for (const DeveloperField &f : developer) {
                m_data.push_back(char(f.number));
                m_data.push_back(char(f.size));
                m_data.push_back(char(f.index));
            }
        }
        m_locals[local & 0xF] = {fields, developer, order};
    }

    // A data message of local type `local` with one value per field, in order.
    void data(int local, std::vector<Value> values) { message(char(local & 0xF), local, values); }

    // The same under a compressed-timestamp header: local types 0-3, a 5-bit time offset.
    void compressed(int local, int timeOffset, std::vector<Value> values)
    {
        message(char(0x80 | ((local & 0x3) << 5) | (timeOffset & 0x1F)), local, values);
    }

    void rawBytes(const QByteArray &bytes) { m_data += bytes; }

    // Where each data message so far ends, counted from the start of the file.
    const std::vector<qsizetype> &messageEnds() const { return m_ends; }
    qsizetype headerSize() const { return m_header == HeaderKind::Twelve ? 12 : 14; }

    QByteArray file() const
    {
        QByteArray out;
        out.push_back(char(headerSize()));
        out.push_back(char(0x20)); // protocol 2.0
        out.push_back(char(0x54)); // profile 21.00, low byte first
        out.push_back(char(0x08));
        const std::uint32_t size = std::uint32_t(m_data.size());
        for (int i = 0; i < 4; ++i)
            out.push_back(char((size >> (8 * i)) & 0xFF));
        out += ".FIT";
        if (m_header != HeaderKind::Twelve) {
            const std::uint16_t crc = m_header == HeaderKind::FourteenWithCrc ? crcOf(out) : 0;
            out.push_back(char(crc & 0xFF));
            out.push_back(char(crc >> 8));
        }
        out += m_data;
        const std::uint16_t crc = crcOf(out);
        out.push_back(char(crc & 0xFF));
        out.push_back(char(crc >> 8));
        return out;
    }

    // The protocol's CRC, worked bit by bit.
    static std::uint16_t crcOf(const QByteArray &bytes)
    {
        unsigned crc = 0;
        for (const char c : bytes) {
            crc ^= std::uint8_t(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        }
        return std::uint16_t(crc);
    }

private:
    struct Local
    {
        std::vector<Field> fields;
        std::vector<DeveloperField> developer;
        ByteOrder order = ByteOrder::Little;
    };

    static int elementSize(std::uint8_t baseType)
    {
        switch (baseType & 0x1F) {
        case 3: case 4: case 11: return 2;
        case 5: case 6: case 8: case 12: return 4;
        case 9: case 14: case 15: case 16: return 8;
        default: return 1;
        }
    }

    void putNumber(std::uint64_t value, int size, ByteOrder order)
    {
        for (int i = 0; i < size; ++i) {
            const int shift = order == ByteOrder::Big ? 8 * (size - 1 - i) : 8 * i;
            m_data.push_back(char((value >> shift) & 0xFF));
        }
    }

    void message(char header, int local, const std::vector<Value> &values)
    {
        const Local &def = m_locals[local & 0xF];
        m_data.push_back(header);
        for (std::size_t i = 0; i < def.fields.size(); ++i) {
            const Field &f = def.fields[i];
            const int element = elementSize(f.baseType);
            int written = 0;
            if (i < values.size()) {
                for (const std::uint64_t v : values[i].elements) {
                    if (written + element > f.size)
                        break;
                    putNumber(v, element, def.order);
                    written += element;
                }
            }
            for (; written < f.size; ++written)
                m_data.push_back(char(0xFF));
        }
        for (const DeveloperField &f : def.developer)
            m_data += QByteArray(f.size, char(0xA5));
        m_ends.push_back(headerSize() + m_data.size());
    }

    HeaderKind m_header;
    QByteArray m_data;
    Local m_locals[16];
    std::vector<qsizetype> m_ends;
};

} // namespace zorvan::testing_support
