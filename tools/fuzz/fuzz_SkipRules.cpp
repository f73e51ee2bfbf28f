// SPDX-License-Identifier: GPL-3.0-or-later
// Skip patterns as a user types them, against titles: a list either parses or names its first bad
// rule with a position inside that pattern; a single pattern's check agrees with the list's parse;
// a match names a rule of the list; a wildcard without * or ? matches its own text, in any case.
// Each short wildcard decides as a plain dynamic-programming matcher does, and as the expression
// it once was translated into does wherever that one does not give up. No list of rules takes
// long over a title.
// The input is patterns, one a line, then a line "--" and the title.
#include "destinations/DestinationLimits.h"
#include "destinations/SkipRules.h"

#include <QChar>
#include <QElapsedTimer>
#include <QList>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Code points, each folded as a caseless Unicode expression compares them.
std::vector<char32_t> folded(const QString& text) {
    std::vector<char32_t> out;
    for (const char32_t c : text.toUcs4())
        out.push_back(QChar::toCaseFolded(c));
    return out;
}

// The whole title against the wildcard, every split tried: match[i][j] is whether the first i
// characters of the pattern match the first j of the title.
bool referenceMatch(const QString& pattern, const QString& title) {
    const std::vector<char32_t> p = folded(pattern);
    const std::vector<char32_t> t = folded(title);
    std::vector<std::vector<bool>> match(p.size() + 1, std::vector<bool>(t.size() + 1, false));
    match[0][0] = true;
    for (std::size_t i = 1; i <= p.size(); ++i) {
        for (std::size_t j = 0; j <= t.size(); ++j) {
            if (p[i - 1] == U'*')
                match[i][j] = match[i - 1][j] || (j > 0 && match[i][j - 1]);
            else if (j > 0)
                match[i][j] = match[i - 1][j - 1] && (p[i - 1] == U'?' || p[i - 1] == t[j - 1]);
        }
    }
    return match[p.size()][t.size()];
}

// The wildcard as an expression, as it was matched before it had a matcher of its own.
std::optional<bool> expressionMatch(const QString& pattern, const QString& title) {
    QString out;
    for (const QChar c : pattern) {
        if (c == u'*')
            out += QStringLiteral(".*");
        else if (c == u'?')
            out += u'.';
        else if (c == QChar(u'\0'))
            out += QStringLiteral("\\x{0}");
        else if (c.unicode() < 0x80 && !c.isLetterOrNumber())
            out += u'\\' + QString(c);
        else
            out += c;
    }
    const QRegularExpression expression(QRegularExpression::anchoredPattern(out),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch found = expression.match(title);
    if (!found.isValid())
        return std::nullopt; // it gave up, or the text was no valid UTF-16
    return found.hasMatch();
}

bool isWildcard(const QString& pattern) {
    return !(pattern.size() >= 2 && pattern.startsWith(u'/') && pattern.endsWith(u'/'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf(QStringLiteral("\n--\n"));
    const QString list = split < 0 ? input : input.left(split);
    const QString title = split < 0 ? input : input.mid(split + 4);
    // No more rules than a destination may have.
    const QStringList patterns = list.split(u'\n').mid(0, DestinationLimits::SkipRules);

    SkipRules::Fault fault;
    const std::optional<SkipRules> rules = SkipRules::parse(patterns, &fault);
    if (!rules) {
        if (fault.rule < 1 || fault.rule > patterns.size())
            std::abort();
        const QString& bad = patterns[fault.rule - 1];
        if (fault.position < -1 || fault.position > bad.size())
            std::abort();
        if (!fault.text().startsWith(QStringLiteral("Rule %1: ").arg(fault.rule)))
            std::abort();
        const std::optional<SkipRules::Fault> alone = SkipRules::check(bad, fault.rule);
        if (!alone || alone->text() != fault.text())
            std::abort();
        for (qsizetype i = 0; i + 1 < fault.rule; ++i) {
            if (SkipRules::check(patterns[i], int(i + 1)))
                std::abort(); // an earlier rule was bad: it should have been named
        }
        return 0;
    }
    if (rules->size() != patterns.size())
        std::abort();
    // Far above what a title may cost (milliseconds for a whole list, without sanitizers); an
    // engine that backtracks without end takes seconds or more.
    QElapsedTimer clock;
    clock.start();
    const SkipRules::Match match = rules->match(title);
    if (clock.elapsed() > 2000)
        std::abort();
    if (match.rule < 0 || match.rule > patterns.size())
        std::abort();
    if (match.gaveUp && isWildcard(patterns[match.rule - 1]))
        std::abort(); // a wildcard always decides
    // A wildcard without wildcards is the title itself, in any case.
    const QString& first = patterns.front();
    const bool literal = !first.contains(u'*') && !first.contains(u'?') && isWildcard(first);
    if (literal && rules->match(first.toUpper()).rule != 1 &&
        first.toUpper().toLower() == first.toLower())
        std::abort();
    // Each short wildcard alone decides as every split tried would, and as it once did.
    if (title.size() > 64)
        return 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(patterns.size(), 8); ++i) {
        const QString& pattern = patterns[i];
        if (!isWildcard(pattern) || pattern.size() > 32)
            continue;
        const bool matches = SkipRules::parse({pattern})->match(title).rule == 1;
        if (matches != referenceMatch(pattern, title))
            std::abort();
        const std::optional<bool> before = expressionMatch(pattern, title);
        if (before && *before != matches)
            std::abort();
    }
    return 0;
}
