// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/WildcardPattern.h"
#include "events/ShownText.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// A destination's skip rules: titles it must not get (jingles, ads, station IDs). Each pattern is
// a wildcard ("*jingle*", "ID - *": `*` any run of characters, `?` one, everything else literal,
// "/" included) that must match the whole title, or a regular expression written between slashes
// ("/^(ad|id)\b/") that may match anywhere in it. Both ignore case.
//
// Every title is decided in bounded time: a pattern has at most DestinationLimits::PatternChars
// characters, the rules look at a title's first MatchedTitleChars characters, a wildcard costs
// O(n·m) at worst (WildcardPattern), and an expression gives up after MatchLimit steps of its
// engine. An expression that gives up counts as a match: a rule is there to keep titles back,
// and a title it could not judge is more likely the one it was written for (an ad's long text)
// than a song; the caller says that it gave up.
//
// Rules are numbered from 1, as the dialog lists them.
class SkipRules {
public:
    // The characters of a title the rules see; a longer one (no playout writes such a song
    // title) is matched as if it ended there.
    static constexpr int MatchedTitleChars = 1000;
    // The steps an expression's engine may take for one title before it gives up.
    static constexpr int MatchLimit = 100000;

    // Why a pattern does not parse.
    struct Fault {
        int rule = 0;     // its number, from 1
        int position = 0; // characters before the fault in the pattern as written: a cursor there
        ShownText reason; // "missing closing parenthesis", "the pattern is empty"
        // "Rule 2: missing closing parenthesis at position 7" (the position left out when the
        // whole pattern is at fault, as an empty one is); text() is its English.
        ShownText shown() const;
        QString text() const { return shown().text; }
    };

    // What the rules made of a title.
    struct Match {
        int rule = 0;        // the first rule that matches it; 0: none does
        bool gaveUp = false; // that rule is an expression that gave up on the title
        explicit operator bool() const { return rule > 0; }
    };

    SkipRules() = default;

    // The rules of `patterns`, or the first pattern's fault that does not parse (in `fault`).
    static std::optional<SkipRules> parse(const QStringList& patterns, Fault* fault = nullptr);
    // One pattern's fault, for a dialog that refuses it before it is added as rule `rule`.
    static std::optional<Fault> check(const QString& pattern, int rule);

    Match match(const QString& title) const;
    bool isEmpty() const { return m_rules.isEmpty(); }
    qsizetype size() const { return m_rules.size(); }

private:
    QList<std::variant<WildcardPattern, QRegularExpression>> m_rules;
};
