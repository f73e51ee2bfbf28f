// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/SkipRules.h"

#include <algorithm>

namespace {

bool isRegex(const QString& pattern) {
    return pattern.size() >= 2 && pattern.startsWith(u'/') && pattern.endsWith(u'/');
}

// A wildcard as an expression of its own: only `*` and `?` are special, and the whole title must
// match, line breaks and all.
QString wildcardExpression(const QString& pattern) {
    QString out;
    out.reserve(pattern.size() * 2);
    for (const QChar c : pattern) {
        if (c == u'*')
            out += QStringLiteral(".*");
        else if (c == u'?')
            out += u'.';
        else if (c == QChar(u'\0'))
            out += QStringLiteral("\\x{0}"); // "\\0" would take a digit after it along
        else if (c.unicode() < 0x80 && !c.isLetterOrNumber())
            out += u'\\' + QString(c);
        else
            out += c;
    }
    return QRegularExpression::anchoredPattern(out);
}

} // namespace

QString SkipRules::Fault::text() const {
    if (position < 0)
        return QStringLiteral("Rule %1: %2").arg(rule).arg(reason);
    return QStringLiteral("Rule %1: %2 at position %3").arg(rule).arg(reason).arg(position);
}

namespace {

// The rule's expression, or its fault.
std::optional<QRegularExpression> compile(const QString& pattern, int rule,
                                          SkipRules::Fault* fault) {
    const bool regex = isRegex(pattern);
    const QString body = regex ? pattern.mid(1, pattern.size() - 2) : pattern;
    if (body.isEmpty()) {
        // An empty expression matches every title, an empty wildcard none: both are slips.
        if (fault)
            *fault = {rule, -1, QStringLiteral("the pattern is empty")};
        return std::nullopt;
    }
    // Each code point is one character (a surrogate pair is not two), and `.` takes line breaks.
    QRegularExpression expression(regex ? body : wildcardExpression(body),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::DotMatchesEverythingOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid()) {
        if (fault) {
            // The offset counts within the expression; the user sees it after its slash.
            const int offset =
                int(std::clamp<qsizetype>(expression.patternErrorOffset(), 0, body.size()));
            *fault = {rule, offset + (regex ? 1 : 0), expression.errorString()};
        }
        return std::nullopt;
    }
    expression.optimize();
    return expression;
}

} // namespace

std::optional<SkipRules> SkipRules::parse(const QStringList& patterns, Fault* fault) {
    SkipRules rules;
    rules.m_rules.reserve(patterns.size());
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        auto expression = compile(patterns[i], int(i + 1), fault);
        if (!expression)
            return std::nullopt;
        rules.m_rules.append(std::move(*expression));
    }
    return rules;
}

std::optional<SkipRules::Fault> SkipRules::check(const QString& pattern, int rule) {
    Fault fault;
    if (compile(pattern, rule, &fault))
        return std::nullopt;
    return fault;
}

int SkipRules::match(const QString& title) const {
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        if (m_rules[i].match(title).hasMatch())
            return int(i + 1);
    }
    return 0;
}
