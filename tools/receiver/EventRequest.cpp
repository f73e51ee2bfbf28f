// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventRequest.h"

namespace {

// The keys an event sender puts behind the title. A "&" followed by anything else belongs to the
// value before it: a DJ message may hold "&" as it stands.
bool isKnownKey(QByteArrayView key) {
    static constexpr const char* keys[] = {
        "title",   "artist", "album",   "label",   "copyright", "ISRC",     "composer", "albumyear",
        "trackno", "buycd",  "website", "picture", "filename",  "songtype", "duration"};
    for (const char* known : keys) {
        if (key == QByteArrayView(known))
            return true;
    }
    return false;
}

// The offset of the next "&key=" with a known key at or after from, or -1.
qsizetype nextFieldStart(const QByteArray& query, qsizetype from) {
    for (qsizetype amp = query.indexOf('&', from); amp >= 0; amp = query.indexOf('&', amp + 1)) {
        const qsizetype equals = query.indexOf('=', amp + 1);
        if (equals > amp && isKnownKey(QByteArrayView(query).sliced(amp + 1, equals - amp - 1)))
            return amp;
    }
    return -1;
}

QByteArray reply(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/plain; charset=us-ascii\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

qsizetype requestHeadEnd(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    return end < 0 ? -1 : end + 4;
}

std::optional<EventRequest> parseEventRequest(const QByteArray& head) {
    EventRequest request;
    const qsizetype lineEnd = head.indexOf("\r\n");
    request.requestLine = lineEnd < 0 ? head : head.left(lineEnd);

    const QByteArray& line = request.requestLine;
    const qsizetype version = line.lastIndexOf(" HTTP/1.");
    if (!line.startsWith("GET ") || version < 4 || version + 9 != line.size() ||
        (line.back() != '0' && line.back() != '1'))
        return std::nullopt;
    request.target = line.mid(4, version - 4);
    if (!request.target.startsWith('/'))
        return std::nullopt;

    const qsizetype question = request.target.indexOf('?');
    if (question < 0)
        return request; // a GET without a query: no fields
    const QByteArray query = request.target.mid(question + 1);

    qsizetype start = 0;
    while (start >= 0 && start < query.size()) {
        const qsizetype next = nextFieldStart(query, start);
        const qsizetype end = next < 0 ? query.size() : next;
        qsizetype equals = query.indexOf('=', start);
        if (equals < 0 || equals > end)
            equals = end; // a key without "=": an empty value
        const QByteArray key = query.mid(start, equals - start);
        const QByteArray value =
            equals < end ? query.mid(equals + 1, end - equals - 1) : QByteArray();
        if (key.isEmpty() && value.isEmpty())
            ; // "&&" or a leading "&": nothing sent
        else if (key == "title")
            request.title = value;
        else if (key == "songtype")
            request.songType = value;
        else if (key == "duration")
            request.duration = value;
        else
            request.otherFields.append({key, value});
        start = next < 0 ? -1 : next + 1;
    }
    return request;
}

QByteArray okReply(const QByteArray& body) {
    return reply("200 OK", body);
}

QByteArray badRequestReply() {
    return reply("400 Bad Request", "Bad Request");
}
