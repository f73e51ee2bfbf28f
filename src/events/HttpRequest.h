// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// From a URL text to the bytes of one GET request, as the receiver expects them.
struct HttpRequest {
    QString host;      // as written in the authority, without the brackets of an IPv6 address
    bool ipv6 = false; // the host was written in square brackets
    quint16 port = 80;
    QByteArray bytes; // request line, the four headers, the empty line
};

// nullopt when the URL cannot be sent: no "://", text before it that is no scheme name (the
// "://" then belongs to the query), an "https" scheme, an unknown scheme without a port, an empty
// host, an unclosed "[", a port outside 1..65535, or a host part holding a blank or a control
// character. A CR or LF in the request target is sent as %0D / %0A; nothing else is escaped.
std::optional<HttpRequest> buildHttpRequest(const QString& url);
