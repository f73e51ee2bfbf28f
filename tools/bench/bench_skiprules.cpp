// SPDX-License-Identifier: GPL-3.0-or-later
// What one title's skip rules cost the destinations' thread: a station's few rules, a full list
// of ordinary ones, and the worst patterns known (those the fuzzer finds slowest, at the longest
// a pattern may be), alone and as a full list, against the longest title the rules look at.
//
//   velumar-bench-skiprules [--batches N]
//
// Prints "key value" lines: the median time of one title's decision, in microseconds.
#include "BenchSupport.h"

#include "destinations/DestinationLimits.h"
#include "destinations/SkipRules.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int g_batches = 21;

void figure(const char* key, const QStringList& patterns, const QString& title) {
    const std::optional<SkipRules> rules = SkipRules::parse(patterns);
    if (!rules) {
        std::fprintf(stderr, "%s: the rules do not parse\n", key);
        std::exit(1);
    }
    std::vector<double> times;
    SkipRules::Match match;
    // Enough titles per batch to be measured, fewer for the slow lists.
    const int titles = std::max(1, int(2000 / patterns.size()));
    for (int batch = 0; batch < g_batches; ++batch) {
        const bench::Clock::time_point start = bench::Clock::now();
        for (int i = 0; i < titles; ++i)
            match = rules->match(title);
        times.push_back(bench::msBetween(start, bench::Clock::now()) * 1000.0 / titles);
    }
    std::printf("%s_us %.2f (rule %d%s)\n", key, bench::median(times), match.rule,
                match.gaveUp ? ", gave up" : "");
}

QStringList times(int count, const QString& pattern) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << pattern;
    return list;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--batches") == 0)
            g_batches = std::stoi(argv[i + 1]);
    }
    const int most = DestinationLimits::SkipRules;
    const int longest = DestinationLimits::PatternChars;
    const QString song = QStringLiteral("Nina Vale - Harbour Lights");
    const QString as = QString(SkipRules::MatchedTitleChars, u'a');

    figure("station_rules", {"*jingle*", "ID - *", "/^(ad|promo)\\b/"}, song);
    QStringList ads;
    for (int i = 0; i < most; ++i)
        ads << QStringLiteral("AD - Garage Nord %1*").arg(i);
    figure("full_list_of_ads", ads, song);
    QStringList words;
    for (int i = 0; i < most; ++i)
        words << QStringLiteral("*jingle %1*").arg(i);
    figure("full_list_of_stars", words, song);

    // A wildcard: a long part between stars that almost matches at every place of the title.
    const QString wildcard = u'*' + QString(longest - 3, u'a') + QStringLiteral("b*");
    figure("worst_wildcard", {wildcard}, as);
    figure("full_list_of_worst_wildcards", times(most, wildcard), as);
    // An expression: nested repeats that try every split of the title before failing.
    const QString expression = QStringLiteral("/^(?:.*a.*a.*a.*a.*a.*b.*)$/");
    figure("worst_expression", {expression}, u'b' + as);
    // The first that gives up counts as a match: the rest are not tried.
    figure("full_list_of_expressions_that_give_up", times(most, expression), u'b' + as);
    std::printf("most_rules %d\nlongest_pattern %d\nlongest_title_seen %d\nmatch_limit %d\n", most,
                longest, SkipRules::MatchedTitleChars, SkipRules::MatchLimit);
    return 0;
}
