// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/AnsiEncode.h"

#include "events/WireBytes.h"

#include <QString>

#include <array>

namespace SongText {

namespace {

// Windows-1252's bytes 0x80-0x9F; the five it leaves undefined stand for the C1 control of the
// same number, as decodeAnsi reads them.
constexpr std::array<char16_t, 32> Cp1252High = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// The byte of c in Windows-1252, or 0 when it has none.
char cp1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Cp1252High.size(); ++i) {
        if (Cp1252High[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return 0;
}

} // namespace

QByteArray encodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (const char byte = cp1252Byte(c.unicode()); byte != 0 || c.unicode() == 0) {
            bytes += byte;
            continue;
        }
        // A surrogate pair is one character and takes one byte of best fit.
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        bytes += toWireBytes(text.mid(i, length).toString()).left(1);
        i += length - 1;
    }
    return bytes;
}

} // namespace SongText
