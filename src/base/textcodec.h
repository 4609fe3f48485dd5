#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The 8-bit text codec for HRM files: Windows-1252, with the five bytes that code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) mapped to the C1 control
// characters of the same value. Every byte sequence therefore decodes to a string
// that encodes back to the very same bytes. Characters that have no byte in this
// code page encode as '?'.
//
// decode8Bit, encode8BitLines and firstUnencodable run in a vector form (SSE2,
// in a build with ZORVAN_SIMD) over runs of plain ASCII and fall back to the
// character loop elsewhere; each has a plain twin (...Plain) that gives the
// same result, for tests and for a build without ZORVAN_SIMD.
namespace zorvan {

QString decode8Bit(QByteArrayView bytes);
QString decode8BitPlain(QByteArrayView bytes);
QByteArray encode8Bit(QStringView text);

class TextLines;
// `prefix` as it is, then every line followed by CR LF, whatever break it
// had, in one buffer: the bytes of a file as it is saved.
QByteArray encode8BitLines(const TextLines &lines, QByteArrayView prefix = {});
QByteArray encode8BitLinesPlain(const TextLines &lines, QByteArrayView prefix = {});

// Whether this build has the vector forms.
bool codecVectorFormsBuilt();

// The UTF-8 byte-order mark (EF BB BF) that some editors and tools put before
// the first line of a text file. In an 8-bit text it would read as three
// characters ("ï»¿") of the first line; it belongs to no line, so readers
// take the text after it and a save writes it back in front.
inline constexpr QByteArrayView Utf8ByteOrderMark{"\xEF\xBB\xBF", 3};
inline bool startsWithByteOrderMark(QByteArrayView bytes) { return bytes.startsWith(Utf8ByteOrderMark); }
// The bytes after a leading byte-order mark (all of them when there is none).
inline QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return startsWithByteOrderMark(bytes) ? bytes.sliced(Utf8ByteOrderMark.size()) : bytes;
}

// The index of the first character of `text` that has no byte in this code
// page, or -1 when every one has.
qsizetype firstUnencodable(QStringView text);
qsizetype firstUnencodablePlain(QStringView text);

} // namespace zorvan
