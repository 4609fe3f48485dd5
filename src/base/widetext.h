#pragma once

#include <QByteArrayView>

// Text stored as UTF-16 or UTF-32 (as some editors save "Unicode" text), which is no
// 8-bit text: every character takes two or four bytes. Told by the byte-order mark or,
// without one, by the zero bytes that every ASCII character at the start then carries.
namespace zorvan {

enum class WideText
{
    None, // 8-bit text, or anything else
    Utf16,
    Utf32,
};

// What `bytes` (a whole file or its start) hold.
WideText wideTextOf(QByteArrayView bytes);

} // namespace zorvan
