// SPDX-License-Identifier: GPL-3.0-or-later
// The song text decoder against arbitrary file bytes: never fails, the box's text has only
// CR LF line breaks and no NUL, the title has no line break, no "&" and no NUL, and a file
// without a mark is UTF-8 exactly when Qt's own decoder finds it well formed.
#include "events/SongText.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString decoded = SongText::decode(bytes);
    const QString memo = SongText::memoText(bytes);
    const QString title = SongText::titleFrom(memo);

    // Well-formed UTF-16: every surrogate is part of a pair.
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c.isHighSurrogate()) {
            if (i + 1 >= decoded.size() || !decoded[i + 1].isLowSurrogate())
                std::abort();
            ++i;
        } else if (c.isLowSurrogate()) {
            std::abort();
        }
    }
    if (memo.contains(QChar(u'\0')))
        std::abort();
    for (qsizetype i = 0; i < memo.size(); ++i) {
        if (memo[i] == u'\r' && (i + 1 >= memo.size() || memo[i + 1] != u'\n'))
            std::abort();
        if (memo[i] == u'\n' && (i == 0 || memo[i - 1] != u'\r'))
            std::abort();
    }
    if (title.contains(u'\r') || title.contains(u'\n') || title.contains(u'&') ||
        title.contains(QChar(u'\0')))
        std::abort();
    // Without a byte-order mark: UTF-8 when Qt's strict decoder gives the bytes back unchanged
    // and one of them is beyond ASCII, otherwise one character per byte.
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                        bytes.startsWith("\xEF\xBB\xBF");
    if (!marked) {
        const QString utf8 = QString::fromUtf8(bytes);
        const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
        if (beyondAscii && utf8.toUtf8() == bytes ? decoded != utf8
                                                  : decoded.size() != bytes.size())
            std::abort();
    }
    // The file name shown in reports never holds a separator.
    const QString name = SongText::fileNameOf(QString::fromLatin1(bytes));
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(u':'))
        std::abort();
    return 0;
}
