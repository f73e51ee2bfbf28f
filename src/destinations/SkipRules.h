// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// A destination's skip rules: titles it must not get (jingles, ads, station IDs). Each pattern is
// a wildcard ("*jingle*", "ID - *": `*` any run of characters, `?` one, everything else literal,
// "/" included) that must match the whole title, or a regular expression written between slashes
// ("/^(ad|id)\b/") that may match anywhere in it. Both ignore case.
//
// Rules are numbered from 1, as the dialog lists them.
class SkipRules {
public:
    // Why a pattern does not parse.
    struct Fault {
        int rule = 0;     // its number, from 1
        int position = 0; // characters before the fault in the pattern as written: a cursor there
        QString reason;   // "missing closing parenthesis", "is empty"
        // "Rule 2: missing closing parenthesis at position 7" (the position left out when the
        // whole pattern is at fault, as an empty one is).
        QString text() const;
    };

    SkipRules() = default;

    // The rules of `patterns`, or the first pattern's fault that does not parse (in `fault`).
    static std::optional<SkipRules> parse(const QStringList& patterns, Fault* fault = nullptr);
    // One pattern's fault, for a dialog that refuses it before it is added as rule `rule`.
    static std::optional<Fault> check(const QString& pattern, int rule);

    // The number of the first rule that `title` matches; 0: none does.
    int match(const QString& title) const;
    bool isEmpty() const { return m_rules.isEmpty(); }
    qsizetype size() const { return m_rules.size(); }

private:
    QList<QRegularExpression> m_rules;
};
