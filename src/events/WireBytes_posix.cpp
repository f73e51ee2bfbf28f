// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/WireBytes.h"

#include <QList>

namespace {

// Typographic punctuation that song titles carry, and its plain ASCII look-alike.
char punctuationFallback(char32_t c) {
    switch (c) {
    case 0x00A0: // no-break space
        return ' ';
    case 0x2018: // left single quotation mark
    case 0x2019: // right single quotation mark
    case 0x201A: // single low-9 quotation mark
    case 0x201B: // single high-reversed-9 quotation mark
    case 0x2032: // prime
        return '\'';
    case 0x201C: // left double quotation mark
    case 0x201D: // right double quotation mark
    case 0x201E: // double low-9 quotation mark
    case 0x201F: // double high-reversed-9 quotation mark
    case 0x2033: // double prime
        return '"';
    default:
        break;
    }
    if (c >= 0x2010 && c <= 0x2015) // hyphens and dashes
        return '-';
    return 0;
}

bool isCombiningMark(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The one ASCII byte sent for a character outside ASCII.
char bestFit(char32_t c) {
    if (const char fallback = punctuationFallback(c))
        return fallback;
    if (QChar::isSurrogate(c))
        return '?'; // a lone surrogate: no character at all
    // "é" decomposes to "e" + U+0301: the base letter is what a reader of ASCII expects.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    const auto ucs4 = decomposed.toUcs4();
    if (ucs4.isEmpty() || ucs4.front() > 0x7F)
        return '?';
    for (qsizetype i = 1; i < ucs4.size(); ++i) {
        if (!isCombiningMark(ucs4.at(i)))
            return '?'; // more than one base character: it would not fit in one byte
    }
    return static_cast<char>(ucs4.front());
}

} // namespace

QByteArray toWireBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            bytes += static_cast<char>(c.unicode());
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i; // a surrogate pair is one character and gives one byte
        }
        bytes += bestFit(code);
    }
    return bytes;
}
