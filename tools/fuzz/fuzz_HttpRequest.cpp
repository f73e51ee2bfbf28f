// SPDX-License-Identifier: GPL-3.0-or-later
// The URL to request builder against arbitrary URL texts: whatever the user types into the host
// box, the bytes on the wire are one request line and four headers, one byte per character.
#include "events/HttpRequest.h"
#include "events/WireBytes.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    // One byte per character (a surrogate pair is one character), never above ASCII.
    const QByteArray wire = toWireBytes(url);
    if (wire.size() != url.toUcs4().size())
        std::abort();
    for (const char c : wire) {
        if (static_cast<unsigned char>(c) > 0x7F)
            std::abort();
    }

    const std::optional<HttpRequest> request = buildHttpRequest(url);
    if (!request)
        return 0;
    const QByteArray& bytes = request->bytes;
    if (request->host.isEmpty() || request->port == 0 || !bytes.startsWith("GET /") ||
        !bytes.endsWith("\r\n\r\n"))
        std::abort();
    // Exactly five lines before the empty one: nothing in the URL can add a header.
    if (bytes.count("\r\n") != 6 || bytes.count('\n') != 6 || bytes.count('\r') != 6 ||
        bytes.indexOf("\r\n\r\n") != bytes.size() - 4)
        std::abort();
    const QByteArray requestLine = bytes.left(bytes.indexOf("\r\n"));
    if (!requestLine.endsWith(" HTTP/1.1"))
        std::abort();
    if (!bytes.contains("\r\nAccept: text/html, */*\r\nAccept-Encoding: identity\r\n"
                        "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n\r\n"))
        std::abort();
    return 0;
}
