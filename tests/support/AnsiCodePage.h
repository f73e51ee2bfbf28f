// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTest>

// The 8-bit rows of the song file tests expect Windows-1252: the program's own table on Linux,
// and the ANSI code page of Western European Windows (Wine's prefix included). On a Windows
// whose ANSI code page is another one, those bytes rightly decode otherwise; such rows skip
// there instead of failing.

// The system's ANSI code page; 1252 where the program brings its own table.
unsigned systemAnsiCodePage();

// Whether bytes without a byte-order mark hold anything beyond ASCII, so that their text may
// depend on the 8-bit code page.
inline bool dependsOnAnsiCodePage(const QByteArray& bytes) {
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff") ||
        bytes.startsWith("\xef\xbb\xbf"))
        return false;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

#define SKIP_UNLESS_WINDOWS_1252(bytes)                                                            \
    do {                                                                                           \
        if (dependsOnAnsiCodePage(bytes) && systemAnsiCodePage() != 1252)                          \
            QSKIP(qPrintable(QStringLiteral("expects Windows-1252 for 8-bit bytes; the system's "  \
                                            "ANSI code page is %1")                                \
                                 .arg(systemAnsiCodePage())));                                     \
    } while (false)
