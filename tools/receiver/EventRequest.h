// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// One request as the demo receiver understands it: the request line and the event's fields.
struct EventRequest {
    QByteArray requestLine; // without its line end
    QByteArray target;      // between "GET " and " HTTP/1.x", raw spaces included
    QByteArray title;
    QByteArray songType;
    QByteArray duration;
    // Every other key of the query (artist, album, ...), in the order sent.
    QList<QPair<QByteArray, QByteArray>> otherFields;
};

// Longest request head (request line and headers) the receiver reads before giving up.
constexpr qsizetype MaxRequestHeadBytes = 64 * 1024;

// The offset just behind the empty line that ends the request head, or -1 while it is incomplete.
qsizetype requestHeadEnd(const QByteArray& bytes);

// Parses a request head. Event senders put raw spaces into the target
// ("GET /?title=Artist - Song&songtype=S HTTP/1.1"), so the line is cut at its first "GET "
// and its last " HTTP/1.", never at every space. nullopt when the line is not a GET of that form.
std::optional<EventRequest> parseEventRequest(const QByteArray& head);

// The whole reply: status line, headers, body. Senders count a body holding "OK" as accepted.
QByteArray okReply(const QByteArray& body = "OK");
QByteArray badRequestReply();
