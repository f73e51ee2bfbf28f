// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/SkipRules.h"

#include "destinations/DestinationLimits.h"

#include <algorithm>

namespace {

bool isRegex(const QString& pattern) {
    return pattern.size() >= 2 && pattern.startsWith(u'/') && pattern.endsWith(u'/');
}

// Lowers the engine's own limit (ten million steps, some 20 ms for one title) for each match.
const QString LimitSetting = QStringLiteral("(*LIMIT_MATCH=%1)").arg(SkipRules::MatchLimit);

// Where an expression's own leading settings ("(*UCP)", "(*CR)") lift our limit or take away what
// keeps the engine fast (its compiler, its optimizations: "(*NO_JIT)" is ten times slower at the
// limit); -1: none does.
qsizetype engineSettingAt(const QString& body) {
    qsizetype at = 0;
    while (body.mid(at).startsWith(QStringLiteral("(*"))) {
        if (body.mid(at).startsWith(QStringLiteral("(*LIMIT_")) ||
            body.mid(at).startsWith(QStringLiteral("(*NO_")))
            return at;
        const qsizetype close = body.indexOf(u')', at);
        if (close < 0)
            break;
        at = close + 1;
    }
    return -1;
}

// The first unit of `text` that is half a surrogate pair; -1: none is.
qsizetype loneSurrogateAt(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

// What the rules see of a title: its first MatchedTitleChars (a surrogate pair kept whole), with
// half a pair, which the expressions' engine refuses, as U+FFFD.
QString subjectOf(const QString& title) {
    qsizetype length = std::min<qsizetype>(title.size(), SkipRules::MatchedTitleChars);
    if (length > 0 && length < title.size() && title.at(length - 1).isHighSurrogate() &&
        title.at(length).isLowSurrogate())
        --length;
    const QString subject = title.left(length);
    if (loneSurrogateAt(subject) < 0)
        return subject;
    const QList<uint> codePoints = subject.toUcs4(); // half a pair as U+FFFD
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size());
}

} // namespace

ShownText SkipRules::Fault::shown() const {
    if (position < 0)
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Rule %1: %2"),
                              {QString::number(rule), reason});
    return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Rule %1: %2 at position %3"),
                          {QString::number(rule), reason, QString::number(position)});
}

namespace {

using Rule = std::variant<WildcardPattern, QRegularExpression>;

// The rule, or its fault.
std::optional<Rule> compile(const QString& pattern, int rule, SkipRules::Fault* fault) {
    const auto refuse = [&](int position, const ShownText& reason) -> std::optional<Rule> {
        if (fault)
            *fault = {rule, position, reason};
        return std::nullopt;
    };
    const bool regex = isRegex(pattern);
    const QString body = regex ? pattern.mid(1, pattern.size() - 2) : pattern;
    // An empty expression matches every title, an empty wildcard none: both are slips.
    if (body.isEmpty())
        return refuse(-1, ShownText::own(QT_TRANSLATE_NOOP("StatusText", "the pattern is empty")));
    if (pattern.size() > DestinationLimits::PatternChars)
        return refuse(DestinationLimits::PatternChars,
                      ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                       "the pattern is longer than %1 characters"),
                                     {QString::number(DestinationLimits::PatternChars)}));
    const int offset = regex ? 1 : 0; // the user sees the expression after its slash
    if (const qsizetype at = loneSurrogateAt(body); at >= 0)
        return refuse(int(at) + offset,
                      ShownText::own(QT_TRANSLATE_NOOP("StatusText", "half a surrogate pair")));
    if (!regex)
        return WildcardPattern(body);
    if (const qsizetype at = engineSettingAt(body); at >= 0)
        return refuse(
            int(at) + offset,
            ShownText::own(QT_TRANSLATE_NOOP(
                "StatusText", "settings of the engine's limits and speed are not allowed")));
    // Each code point is one character (a surrogate pair is not two), and `.` takes line breaks.
    QRegularExpression expression(LimitSetting + body,
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::DotMatchesEverythingOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid()) {
        // The offset counts within the expression, after the limit put before it.
        const qsizetype at = expression.patternErrorOffset() - LimitSetting.size();
        // The engine's own words, as it gives them.
        return refuse(int(std::clamp<qsizetype>(at, 0, body.size())) + offset,
                      ShownText(expression.errorString()));
    }
    expression.optimize();
    return expression;
}

} // namespace

std::optional<SkipRules> SkipRules::parse(const QStringList& patterns, Fault* fault) {
    SkipRules rules;
    rules.m_rules.reserve(patterns.size());
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        std::optional<Rule> rule = compile(patterns[i], int(i + 1), fault);
        if (!rule)
            return std::nullopt;
        rules.m_rules.append(std::move(*rule));
    }
    return rules;
}

std::optional<SkipRules::Fault> SkipRules::check(const QString& pattern, int rule) {
    Fault fault;
    if (compile(pattern, rule, &fault))
        return std::nullopt;
    return fault;
}

SkipRules::Match SkipRules::match(const QString& title) const {
    if (m_rules.isEmpty())
        return {};
    const QString subject = subjectOf(title);
    std::optional<WildcardPattern::Folded> folded; // once, for the first wildcard
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        const int rule = int(i + 1);
        if (const auto* wildcard = std::get_if<WildcardPattern>(&m_rules[i])) {
            if (!folded)
                folded = WildcardPattern::fold(subject);
            if (wildcard->matches(*folded))
                return {rule, false};
            continue;
        }
        // A valid expression's match is invalid only when the engine failed: its limit.
        const QRegularExpressionMatch found =
            std::get<QRegularExpression>(m_rules[i]).match(subject);
        if (!found.isValid())
            return {rule, true};
        if (found.hasMatch())
            return {rule, false};
    }
    return {};
}
