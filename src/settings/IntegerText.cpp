// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IntegerText.h"

#include <limits>
#include <type_traits>

namespace {

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Accumulates in the unsigned type so that overflow is detected before it happens and the
// final two's-complement conversion is well defined.
template <typename T> std::optional<T> parseInteger(const QString& text) {
    using U = std::make_unsigned_t<T>;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == n)
        return std::nullopt;

    U value = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int digit = hexDigit(text[i].unicode());
            if (digit < 0 || value > (std::numeric_limits<U>::max() >> 4))
                return std::nullopt;
            value = static_cast<U>(value * 16 + static_cast<U>(digit));
        }
    } else {
        const U limit = static_cast<U>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            const U digit = static_cast<U>(c - u'0');
            if (value > (limit - digit) / 10)
                return std::nullopt;
            value = static_cast<U>(value * 10 + digit);
        }
    }
    return static_cast<T>(negative ? static_cast<U>(U(0) - value) : value);
}

} // namespace

std::optional<qint32> parseInt32(const QString& text) {
    return parseInteger<qint32>(text);
}

std::optional<qint64> parseInt64(const QString& text) {
    return parseInteger<qint64>(text);
}
