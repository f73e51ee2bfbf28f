// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/WildcardPattern.h"

#include <QChar>
#include <QList>

namespace {

// Above every code point: stands for `?`.
constexpr char32_t AnyOne = 0xFFFFFFFF;

// An isolated surrogate, which no text should hold, becomes U+FFFD, one character.
template <typename Each> void forEachCodePoint(QStringView text, Each each) {
    for (const char32_t c : text.toUcs4())
        each(c);
}

bool partAt(const WildcardPattern::Folded& title, std::size_t at,
            const WildcardPattern::Folded& part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] != AnyOne && part[i] != title[at + i])
            return false;
    }
    return true;
}

} // namespace

WildcardPattern::Folded WildcardPattern::fold(QStringView text) {
    Folded folded;
    folded.reserve(std::size_t(text.size()));
    forEachCodePoint(text, [&](char32_t c) { folded += QChar::toCaseFolded(c); });
    return folded;
}

WildcardPattern::WildcardPattern(QStringView pattern) {
    m_parts.emplace_back();
    forEachCodePoint(pattern, [&](char32_t c) {
        if (c == u'*') {
            m_star = true;
            // Stars in a row are one star.
            if (m_parts.size() == 1 || !m_parts.back().empty())
                m_parts.emplace_back();
        } else {
            m_parts.back() += c == u'?' ? AnyOne : QChar::toCaseFolded(c);
        }
    });
}

bool WildcardPattern::matches(const Folded& title) const {
    const Folded& first = m_parts.front();
    if (!m_star)
        return title.size() == first.size() && partAt(title, 0, first);
    // The first part begins the title and the last one ends it; the ones between are found in
    // what is left, each as early as it can be, which leaves the most room for the next.
    const Folded& last = m_parts.back();
    if (title.size() < first.size() + last.size())
        return false;
    const std::size_t end = title.size() - last.size();
    if (!partAt(title, 0, first) || !partAt(title, end, last))
        return false;
    std::size_t at = first.size();
    for (std::size_t i = 1; i + 1 < m_parts.size(); ++i) {
        const Folded& part = m_parts[i];
        while (at + part.size() <= end && !partAt(title, at, part))
            ++at;
        if (at + part.size() > end)
            return false;
        at += part.size();
    }
    return true;
}
