#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit text codec for HRM files: Windows-1252, with the five bytes that code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) mapped to the C1 control
// characters of the same value. Every byte sequence therefore decodes to a string
// that encodes back to the very same bytes. Characters that have no byte in this
// code page encode as '?'.
namespace zorvan {

QString decode8Bit(const QByteArray &bytes);
QByteArray encode8Bit(QStringView text);

class TextLines;
// Every line followed by CR LF, whatever break it had, in one buffer: the
// bytes of a file as it is saved.
QByteArray encode8BitLines(const TextLines &lines);

// The index of the first character of `text` that has no byte in this code
// page, or -1 when every one has.
qsizetype firstUnencodable(QStringView text);

} // namespace zorvan
