// The song text decoder against arbitrary file bytes: never fails, the box's text has only
// CR LF line breaks and no NUL, and the title has no line break, no "&" and no NUL.
#include "events/SongText.h"

#include <QList>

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
    // Without a byte-order mark, one character per byte up to the first NUL.
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                        bytes.startsWith("\xEF\xBB\xBF");
    if (!marked && decoded.size() != bytes.size())
        std::abort();
    // The file name shown in reports never holds a separator.
    const QString name = SongText::fileNameOf(QString::fromLatin1(bytes));
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(u':'))
        std::abort();
    return 0;
}
