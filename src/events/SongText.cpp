// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongText.h"

namespace SongText {

namespace {

enum class Mark { None, Utf16Le, Utf16Be, Utf8 };

bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char m : mark)
        if (static_cast<unsigned char>(bytes[i++]) != m)
            return false;
    return true;
}

Mark markOf(QByteArrayView bytes) {
    if (startsWith(bytes, {0xFF, 0xFE}))
        return Mark::Utf16Le;
    if (startsWith(bytes, {0xFE, 0xFF}))
        return Mark::Utf16Be;
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return Mark::Utf8;
    return Mark::None;
}

unsigned char byteAt(QByteArrayView bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The code unit whose two bytes begin at `offset`.
char16_t utf16UnitAt(QByteArrayView bytes, qsizetype offset, bool littleEndian) {
    const unsigned a = byteAt(bytes, offset);
    const unsigned b = byteAt(bytes, offset + 1);
    return littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
}

// The length of the well-formed UTF-8 sequence that starts at `i`, or 0 when there is none:
// a stray continuation byte, C0, C1 or F5-FF, an overlong form, a surrogate, a code point
// above U+10FFFF, or a sequence cut by the end of the bytes.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype i) {
    const unsigned char lead = byteAt(bytes, i);
    if (lead < 0x80)
        return 1;
    // The second byte's range carries the rules against overlong forms (E0, F0), surrogates
    // (ED) and code points past U+10FFFF (F4).
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (length > bytes.size() - i)
        return 0;
    const unsigned char second = byteAt(bytes, i + 1);
    if (second < low || second > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if ((byteAt(bytes, i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Strict UTF-8 holding at least one sequence beyond ASCII; pure ASCII reads the same either way.
bool isUtf8BeyondAscii(QByteArrayView bytes) {
    bool beyondAscii = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8SequenceAt(bytes, i);
        if (length == 0)
            return false;
        beyondAscii = beyondAscii || length > 1;
        i += length;
    }
    return beyondAscii;
}

// By hand rather than through QStringDecoder so that lone surrogates and an odd last byte
// become U+FFFD instead of travelling on as broken UTF-16.
QString decodeUtf16(QByteArrayView bytes, bool littleEndian) {
    const qsizetype units = bytes.size() / 2;
    QString text;
    text.reserve(units + 1);
    auto unitAt = [&](qsizetype i) { return utf16UnitAt(bytes, 2 * i, littleEndian); };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unitAt(i);
        if (QChar::isHighSurrogate(u) && i + 1 < units && QChar::isLowSurrogate(unitAt(i + 1))) {
            text.append(QChar(u));
            text.append(QChar(unitAt(++i)));
        } else if (QChar::isSurrogate(u)) {
            text.append(QChar::ReplacementCharacter);
        } else {
            text.append(QChar(u));
        }
    }
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

// Where a bound at `end` cutting into UTF-16 stops instead: never after a high surrogate, whose
// low half would lie beyond it.
qsizetype utf16End(QByteArrayView head, qsizetype end, bool littleEndian) {
    return QChar::isHighSurrogate(utf16UnitAt(head, end - 2, littleEndian)) ? end - 2 : end;
}

// Where a bound at `end` cutting into UTF-8 stops instead: before a well-formed sequence that
// begins before it and ends after it. A lead byte whose sequence is not well formed even with
// the bytes after the bound is 8-bit text (or U+FFFD) either way and stays.
qsizetype utf8End(QByteArrayView head, qsizetype end, qsizetype textStart) {
    for (qsizetype i = end - 1; i >= textStart && i >= end - 3; --i) {
        if ((byteAt(head, i) & 0xC0) != 0x80)
            return utf8SequenceAt(head, i) > end - i ? i : end;
    }
    return end;
}

} // namespace

QByteArray withinBound(const QByteArray& head) {
    if (head.size() <= MaxFileBytes)
        return head;
    // The bound falls between two UTF-16 code units after a two-byte mark.
    static_assert(MaxFileBytes % 2 == 0);
    qsizetype end = MaxFileBytes;
    switch (markOf(head)) {
    case Mark::Utf16Le:
        end = utf16End(head, end, true);
        break;
    case Mark::Utf16Be:
        end = utf16End(head, end, false);
        break;
    case Mark::Utf8:
        end = utf8End(head, end, 3);
        break;
    case Mark::None:
        end = utf8End(head, end, 0);
        break;
    }
    return head.left(end);
}

QString decode(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    switch (markOf(view)) {
    case Mark::Utf16Le:
        return decodeUtf16(view.sliced(2), true);
    case Mark::Utf16Be:
        return decodeUtf16(view.sliced(2), false);
    case Mark::Utf8:
        return QString::fromUtf8(view.sliced(3));
    case Mark::None:
        break;
    }
    return isUtf8BeyondAscii(view) ? QString::fromUtf8(view) : decodeAnsi(view);
}

QString withCrLf(const QString& text) {
    // Copied in runs between the breaks that change: a file of one line, or with CR LF breaks
    // only, comes back shared and uncopied, even when it is very large.
    const QChar* const data = text.constData();
    const qsizetype n = text.size();
    QString out;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') {
            ++i; // CR LF stays
        } else if (c == u'\r' || c == u'\n') {
            if (out.isNull())
                out.reserve(n + n / 8 + 2);
            out.append(data + runStart, i - runStart);
            out.append(u"\r\n");
            runStart = i + 1;
        }
    }
    if (runStart == 0)
        return text;
    out.append(data + runStart, n - runStart);
    return out;
}

QString cutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString memoText(const QByteArray& bytes) {
    return cutAtNul(withCrLf(decode(bytes)));
}

namespace {

// One pass instead of a remove and a replace: the text may be a hundred megabytes.
QString withoutCrLf(const QString& memoText, QChar ampersand) {
    const QChar* const data = memoText.constData();
    const qsizetype n = memoText.size();
    QString title(n, Qt::Uninitialized);
    QChar* out = title.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        else
            *out++ = c == u'&' ? ampersand : c;
    }
    title.truncate(out - title.constData());
    return title;
}

} // namespace

QString titleFrom(const QString& memoText) {
    return withoutCrLf(memoText, QChar(u'e'));
}

QString ownTitleFrom(const QString& memoText) {
    return withoutCrLf(memoText, QChar(u'&'));
}

QString receiverTitle(const QString& ownTitle) {
    QString title = ownTitle;
    return title.replace(u'&', u'e');
}

QString fileNameOf(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == u'\\' || c == u'/' || c == u':')
            return path.mid(i + 1);
    }
    return path;
}

} // namespace SongText
