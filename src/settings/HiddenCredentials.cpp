// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HiddenCredentials.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString Mask = QStringLiteral("***");

} // namespace

HiddenCredentials hideCredentials(const QString& text) {
    static const QRegularExpression userInfo(QStringLiteral("(://|=\\s*[\"'])([^/?#\\s]*)@"));
    HiddenCredentials result;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = userInfo.match(text, from);
        if (!match.hasMatch()) {
            result.text += text.mid(from);
            return result;
        }
        result.hidden.append(match.captured(2));
        result.text += text.mid(from, match.capturedStart(2) - from) + Mask + u'@';
        from = match.capturedEnd(0);
    }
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
