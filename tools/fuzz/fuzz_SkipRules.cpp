// SPDX-License-Identifier: GPL-3.0-or-later
// Skip patterns as a user types them, against titles: a list either parses or names its first bad
// rule with a position inside that pattern; a single pattern's check agrees with the list's parse;
// a match names a rule of the list; a wildcard without * or ? matches its own text, in any case.
// The input is patterns, one a line, then a line "--" and the title.
#include "destinations/SkipRules.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf(QStringLiteral("\n--\n"));
    const QString list = split < 0 ? input : input.left(split);
    const QString title = split < 0 ? input : input.mid(split + 4);
    const QStringList patterns = list.split(u'\n');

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
    const int rule = rules->match(title);
    if (rule < 0 || rule > patterns.size())
        std::abort();
    // A wildcard without wildcards is the title itself, in any case.
    const QString& first = patterns.front();
    const bool literal = !first.contains(u'*') && !first.contains(u'?') &&
                         !(first.size() >= 2 && first.startsWith(u'/') && first.endsWith(u'/'));
    if (literal && rules->match(first.toUpper()) != 1 &&
        first.toUpper().toLower() == first.toLower())
        std::abort();
    return 0;
}
