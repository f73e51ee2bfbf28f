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

} // namespace

// One pass over the text, so that a file of many megabytes on one line costs no more than
// reading it: the end of an address and its last "@" are looked up once for all the starts that
// share them.
HiddenCredentials hideCredentials(const QString& text) {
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
