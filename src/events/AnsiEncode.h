// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

// From text to 8-bit bytes, the other way of SongText::decodeAnsi. What the code page lacks gets
// the wire's best fit (toWireBytes: the base letter of an accented one, a plain quote or dash,
// else "?"), one byte per character, so "Coração ‘Ω’" never grows or loses its length.
namespace SongText {

// Windows-1252 whatever the machine's code page: what a receiver that expects it reads.
QByteArray encodeWindows1252(QStringView text);

// The machine's 8-bit (ANSI) code page (AnsiEncode_posix.cpp, AnsiEncode_windows.cpp): on
// Windows the system's own (GetACP) with its best fit, elsewhere Windows-1252.
QByteArray encodeAnsi(QStringView text);

} // namespace SongText
