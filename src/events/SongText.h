// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// From the bytes of the current song file to the text shown in the window and the title sent.
namespace SongText {

// A title is a few kilobytes at most. Only the start of the file is its text, so that a runaway
// file of gigabytes neither fills memory nor holds the window while it is read.
inline constexpr qsizetype MaxFileBytes = 1024 * 1024;

// How much of the file to read: the bound, and the three bytes that can still belong to a UTF-8
// sequence begun before it, so that whether the bound cuts a sequence can be seen.
inline constexpr qsizetype FileBytesToRead = MaxFileBytes + 3;

// The file's text bytes, given at most the first FileBytesToRead bytes of the file. A file that
// ended within the bound is whole and comes back as it is. Of a longer one, the first
// MaxFileBytes, less the UTF-16 high surrogate or the UTF-8 sequence the bound would cut in two.
QByteArray withinBound(const QByteArray& head);

// Files without a byte-order mark are decoded in the machine's 8-bit (ANSI) code page, unless
// they are UTF-8: on Windows the system's own (GetACP), elsewhere, where the system has none,
// this one.
inline constexpr int AnsiCodePage = 1252;

// The 8-bit code page (AnsiCodePage_posix.cpp, AnsiCodePage_windows.cpp). Never fails: bytes the
// code page leaves undefined become the C1 control of the same number (the system's mapping on
// Windows).
QString decodeAnsi(QByteArrayView bytes);

// Byte-order marks decide (UTF-16 LE, UTF-16 BE, UTF-8, the mark dropped). Without a mark, bytes
// that are strict UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF, no cut sequence)
// and hold at least one sequence of more than one byte are UTF-8; all others are the 8-bit code
// page. Never fails: malformed UTF-8 after its mark, a lone UTF-16 surrogate and an odd last
// byte of UTF-16 each become U+FFFD.
QString decode(const QByteArray& bytes);

// Every line break made CR LF: CR LF stays, a lone CR or a lone LF becomes CR LF.
QString withCrLf(const QString& text);

// The text up to its first NUL character.
QString cutAtNul(const QString& text);

// What the song text box shows for the file's bytes: decoded, line breaks made CR LF, cut at NUL.
QString memoText(const QByteArray& bytes);

// The title taken from the box's text: every CR LF pair removed, then every "&" made "e". The
// event receiver's: its query string goes out unescaped.
QString titleFrom(const QString& memoText);

// The song's own title, for destinations that escape what they send: every CR LF pair removed,
// "&" kept. titleFrom() is this with every "&" made "e".
QString ownTitleFrom(const QString& memoText);

// The event receiver's title of a song's own title.
QString receiverTitle(const QString& ownTitle);

// The file name shown in the reader's reports: the part after the last "\", "/" or ":".
QString fileNameOf(const QString& path);

} // namespace SongText
