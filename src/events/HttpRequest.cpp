#include "events/HttpRequest.h"

#include <QList>
#include <QStringView>

namespace {

constexpr quint16 DefaultHttpPort = 80;

// Typographic punctuation that song titles carry, and its plain ASCII look-alike.
char punctuationFallback(char32_t c) {
    switch (c) {
    case 0x00A0: // no-break space
        return ' ';
    case 0x2018: // left single quotation mark
    case 0x2019: // right single quotation mark
    case 0x201A: // single low-9 quotation mark
    case 0x201B: // single high-reversed-9 quotation mark
    case 0x2032: // prime
        return '\'';
    case 0x201C: // left double quotation mark
    case 0x201D: // right double quotation mark
    case 0x201E: // double low-9 quotation mark
    case 0x201F: // double high-reversed-9 quotation mark
    case 0x2033: // double prime
        return '"';
    default:
        break;
    }
    if (c >= 0x2010 && c <= 0x2015) // hyphens and dashes
        return '-';
    return 0;
}

bool isCombiningMark(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The one ASCII byte sent for a character outside ASCII.
char bestFit(char32_t c) {
    if (const char fallback = punctuationFallback(c))
        return fallback;
    if (QChar::isSurrogate(c))
        return '?'; // a lone surrogate: no character at all
    // "é" decomposes to "e" + U+0301: the base letter is what a reader of ASCII expects.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    const auto ucs4 = decomposed.toUcs4();
    if (ucs4.isEmpty() || ucs4.front() > 0x7F)
        return '?';
    for (qsizetype i = 1; i < ucs4.size(); ++i) {
        if (!isCombiningMark(ucs4.at(i)))
            return '?'; // more than one base character: it would not fit in one byte
    }
    return static_cast<char>(ucs4.front());
}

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

QByteArray toWireBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            bytes += static_cast<char>(c.unicode());
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i; // a surrogate pair is one character and gives one byte
        }
        bytes += bestFit(code);
    }
    return bytes;
}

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
