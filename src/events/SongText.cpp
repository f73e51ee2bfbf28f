#include "events/SongText.h"

#include <array>

namespace SongText {

namespace {

static_assert(AnsiCodePage == 1252, "the hand-written table below is Windows-1252");

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it leaves undefined
// (81, 8D, 8F, 90, 9D) map to the C1 control of the same number, so decoding never fails.
constexpr std::array<char16_t, 32> Cp1252High = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

QString decodeAnsi(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// By hand rather than through QStringDecoder so that lone surrogates and an odd last byte
// become U+FFFD instead of travelling on as broken UTF-16.
QString decodeUtf16(QByteArrayView bytes, bool littleEndian) {
    const qsizetype units = bytes.size() / 2;
    QString text;
    text.reserve(units + 1);
    auto unitAt = [&](qsizetype i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
    };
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

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char m : mark)
        if (static_cast<unsigned char>(bytes[i++]) != m)
            return false;
    return true;
}

} // namespace

QString decode(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16(view.sliced(2), true);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16(view.sliced(2), false);
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return QString::fromUtf8(view.sliced(3));
    return decodeAnsi(view);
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

QString titleFrom(const QString& memoText) {
    // One pass instead of a remove and a replace: the text may be a hundred megabytes.
    const QChar* const data = memoText.constData();
    const qsizetype n = memoText.size();
    QString title(n, Qt::Uninitialized);
    QChar* out = title.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        else
            *out++ = c == u'&' ? QChar(u'e') : c;
    }
    title.truncate(out - title.constData());
    return title;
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
