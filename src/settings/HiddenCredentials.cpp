// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HiddenCredentials.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>

namespace {

const QString Mask = QStringLiteral("***");

// Where an address ends: a blank, or the start of its path, query or fragment.
bool endsAnAddress(QChar c) {
    return c.isSpace() || c == u'/' || c == u'?' || c == u'#';
}

// Where a user name may begin at i: after "://", or at the start of an attribute's value
// ('=', blanks, a quote); -1 when none begins there.
qsizetype userInfoStart(QStringView text, qsizetype i) {
    if (text.mid(i).startsWith(u"://"))
        return i + 3;
    if (text[i] != u'=')
        return -1;
    qsizetype j = i + 1;
    while (j < text.size() && text[j].isSpace())
        ++j;
    return j < text.size() && (text[j] == u'"' || text[j] == u'\'') ? j + 1 : -1;
}

// Where the value of an attribute that opens with quote q at `from` ends: at the first quote of
// its kind that another attribute or the tag's end follows, so that a stray quote inside a broken
// password hides the rest of it too; the end of the text when none does.
qsizetype quotedValueEnd(QStringView text, qsizetype from, QChar q) {
    static const QRegularExpression after(
        QStringLiteral("^(?:\\s+[A-Za-z_][\\w.:-]*\\s*=|\\s*/?>|\\s*$)"));
    for (qsizetype j = text.indexOf(q, from); j >= 0; j = text.indexOf(q, j + 1)) {
        if (after.match(text.sliced(j + 1)).hasMatch())
            return j;
    }
    return text.size();
}

// The value of every Password attribute, as a settings file written by hand may hold it.
HiddenCredentials hidePasswordAttributes(const QString& text) {
    static const QRegularExpression attribute(
        QStringLiteral("(?:^|[\\s<])password\\s*=\\s*([\"'])"),
        QRegularExpression::CaseInsensitiveOption);
    HiddenCredentials result;
    qsizetype copied = 0;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = attribute.match(text, from);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedEnd(1);
        const qsizetype end = quotedValueEnd(text, start, text[start - 1]);
        if (end > start) {
            result.hidden.append(text.mid(start, end - start));
            result.text += QStringView(text).mid(copied, start - copied);
            result.text += Mask;
            copied = end;
        }
        from = qMax(end, start);
    }
    result.text += QStringView(text).mid(copied);
    return result;
}

HiddenCredentials hideAddressCredentials(const QString& text);

} // namespace

HiddenCredentials hideCredentials(const QString& text) {
    HiddenCredentials passwords = hidePasswordAttributes(text);
    HiddenCredentials result = hideAddressCredentials(passwords.text);
    result.hidden += passwords.hidden;
    return result;
}

namespace {

// One pass over the text, so that a file of many megabytes on one line costs no more than
// reading it: the end of an address and its last "@" are looked up once for all the starts that
// share them.
HiddenCredentials hideAddressCredentials(const QString& text) {
    const QStringView view(text);
    HiddenCredentials result;
    qsizetype copied = 0;
    qsizetype end = -1; // where the address last looked at ends
    qsizetype at = -1;  // and its last "@" (-1: none)
    for (qsizetype i = 0; i < view.size(); ++i) {
        const qsizetype start = userInfoStart(view, i);
        if (start < 0)
            continue;
        if (start > end) {
            end = start;
            while (end < view.size() && !endsAnAddress(view[end]))
                ++end;
            const qsizetype found = view.sliced(start, end - start).lastIndexOf(u'@');
            at = found < 0 ? -1 : start + found;
        }
        if (at < start)
            continue;
        result.hidden.append(text.mid(start, at - start));
        result.text += view.mid(copied, start - copied);
        result.text += Mask;
        copied = at;
        i = end - 1;
    }
    result.text += view.mid(copied);
    return result;
}

} // namespace

QString hidePieces(const QString& message, const QStringList& hidden) {
    if (hidden.isEmpty())
        return message;
    static const QRegularExpression word(QStringLiteral("[^\\s'\"]+"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(message)) {
        const QString piece = match.captured(0);
        const bool secret = std::any_of(hidden.begin(), hidden.end(),
                                        [&](const QString& h) { return h.contains(piece); });
        result += message.mid(from, match.capturedStart(0) - from) + (secret ? Mask : piece);
        from = match.capturedEnd(0);
    }
    return result + message.mid(from);
}
