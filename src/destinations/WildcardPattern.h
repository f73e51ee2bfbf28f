// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <string>
#include <vector>

// A skip rule's wildcard: `*` any run of characters (none included), `?` one character, every
// other character itself, matched against the whole title without regard to case.
//
// Characters are code points (a surrogate pair is one) compared after Unicode's simple case
// folding, as a caseless Unicode expression compares them: "Ä" is "ä", the Kelvin sign is "k",
// final sigma is sigma. Line breaks and NUL are characters like any other.
//
// No backtracking: the parts between the stars are found leftmost first, each after the one
// before, which is all a star needs. A title of n characters costs O(n·m) comparisons at worst
// for a pattern of m, whatever the pattern.
class WildcardPattern {
public:
    // A title, folded once for all the wildcards of a list.
    using Folded = std::u32string;
    static Folded fold(QStringView text);

    explicit WildcardPattern(QStringView pattern);
    bool matches(const Folded& title) const;

private:
    std::vector<Folded> m_parts; // between the stars, `?` as AnyOne; one part without a star
    bool m_star = false;
};
