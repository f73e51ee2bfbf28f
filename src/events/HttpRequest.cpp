// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpRequest.h"

#include "events/WireBytes.h"

#include <QList>
#include <QStringView>

namespace {

constexpr quint16 DefaultHttpPort = 80;

bool isBlankOrControl(QChar c) {
    return c.unicode() <= 32 || c.category() == QChar::Other_Control || c.isSpace();
}

// A scheme is a letter followed by letters, digits, "+", "-" or ".". Anything else means the
// "://" found belongs to the query (a bare host with an address in the title), not to the URL.
bool isSchemeName(QStringView scheme) {
    if (scheme.isEmpty() || !scheme.front().isLetter() || scheme.front().unicode() > 0x7F)
        return false;
    for (QChar c : scheme) {
        const bool ok =
            (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'+' || c == u'-' || c == u'.';
        if (!ok)
            return false;
    }
    return true;
}

// The number in the port text, or nullopt when the text is not a number.
std::optional<qulonglong> portNumber(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;
    qulonglong value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 0xFFFFFFFFULL)
            value = 0xFFFFFFFFULL; // far out of range either way; keep it from wrapping
    }
    return value;
}

// Line breaks in the target would end the request line early and let the title write headers.
QString escapeLineBreaks(const QString& target) {
    QString escaped;
    escaped.reserve(target.size());
    for (QChar c : target) {
        if (c == u'\r')
            escaped += QLatin1String("%0D");
        else if (c == u'\n')
            escaped += QLatin1String("%0A");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

std::optional<HttpRequest> buildHttpRequest(const QString& url) {
    QString text = url;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));

    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return std::nullopt;
    const QString scheme = text.left(schemeEnd);
    if (!isSchemeName(scheme))
        return std::nullopt;
    if (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return std::nullopt; // no encrypted transport
    const bool isHttp = scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;

    const QString rest = text.mid(schemeEnd + 3);
    const qsizetype queryStart = rest.indexOf(QLatin1Char('?'));
    const QString beforeQuery = queryStart < 0 ? rest : rest.left(queryStart);

    const qsizetype pathStart = beforeQuery.indexOf(QLatin1Char('/'));
    QString authority = pathStart < 0 ? beforeQuery : beforeQuery.left(pathStart);
    const QString path = pathStart < 0 ? QStringLiteral("/") : beforeQuery.mid(pathStart);

    // User name and password are never sent.
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        authority = authority.mid(at + 1);

    HttpRequest request;
    QString portText;
    bool hasPort = false;
    if (authority.startsWith(QLatin1Char('['))) {
        const qsizetype close = authority.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        request.host = authority.mid(1, close - 1);
        request.ipv6 = true;
        const QString afterHost = authority.mid(close + 1);
        if (!afterHost.isEmpty()) {
            if (!afterHost.startsWith(QLatin1Char(':')))
                return std::nullopt;
            hasPort = true;
            portText = afterHost.mid(1);
        }
    } else {
        const qsizetype colon = authority.indexOf(QLatin1Char(':'));
        request.host = colon < 0 ? authority : authority.left(colon);
        if (colon >= 0) {
            hasPort = true;
            portText = authority.mid(colon + 1);
        }
    }

    // A blank or a line break here would split the Host header; there is no host to reach anyway.
    if (request.host.isEmpty())
        return std::nullopt;
    for (QChar c : request.host + portText) {
        if (isBlankOrControl(c))
            return std::nullopt;
    }

    qulonglong port = DefaultHttpPort;
    if (hasPort) {
        port = portNumber(portText).value_or(DefaultHttpPort);
    } else if (!isHttp) {
        return std::nullopt; // no default port for a scheme we do not know
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    request.port = static_cast<quint16>(port);

    QString target = path;
    if (queryStart >= 0)
        target += QLatin1Char('?') + rest.mid(queryStart + 1);

    QString hostHeader = request.host;
    if (hasPort && portText != QLatin1String("80"))
        hostHeader += QLatin1Char(':') + portText;

    const QString head = QLatin1String("GET ") + escapeLineBreaks(target) +
                         QLatin1String(" HTTP/1.1\r\n") + QLatin1String("Host: ") + hostHeader +
                         QLatin1String("\r\n"
                                       "Accept: text/html, */*\r\n"
                                       "Accept-Encoding: identity\r\n"
                                       "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
                                       "\r\n");
    request.bytes = toWireBytes(head);
    return request;
}
