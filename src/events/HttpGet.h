// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/HostLookup.h"
#include "events/ShownText.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QTcpSocket;

// How long a request may block the window at most.
struct HttpTimeouts {
    int connectMs = 5000;  // look up the host name and connect
    int silenceMs = 10000; // longest wait for the next bytes of the reply
    int totalMs = 20000;   // the whole request
};

// The platform's side of waiting for a reply (HttpGet_posix.cpp). Qt reports a reset connection
// as a normal close, so the wait looks at the socket's pending error before Qt reads it.
enum class SocketWait {
    Readable, // bytes or the peer's normal close are waiting to be read
    Broken,   // the connection was reset or failed; bytes sent before that may still wait
    TimedOut,
};
SocketWait waitForSocket(qintptr descriptor, int ms);

// The blocking waits of a request. Qt warns that its waits may fail at random on Windows, so
// the request treats a wait that ends before its time without a failed or closed connection as
// a wait that ended early, and waits again for the time left. Tests replace them to end early.
struct SocketWaits {
    std::function<bool(QTcpSocket& socket, int ms)> connected;    // waitForConnected
    std::function<bool(QTcpSocket& socket, int ms)> bytesWritten; // waitForBytesWritten
    std::function<SocketWait(qintptr descriptor, int ms)> readable;
};
// Qt's waits and waitForSocket.
SocketWaits systemSocketWaits();

// How a request ended. Every failure gives the same reply text; the kind is kept for the log and
// to tell a receiver that could not be reached (worth trying again) from one that answered.
enum class HttpFailure {
    None,         // the reply was accepted
    NotSent,      // the URL cannot be sent, or the request could not be made at all
    NameNotFound, // the host name was not found, or its lookup did not answer in time
    Refused,      // nothing accepts connections on the port
    Unreachable,  // no route to the host, or another failure to connect
    TimedOut,     // no connection, or no complete reply, within the time-outs
    Reset,        // the connection broke
    Closed,       // the receiver closed the connection before its reply was complete
    Rejected,     // a reply came and was not accepted: its status, a redirect, its framing
};

struct HttpResult {
    QString text; // the reply text: the decoded body, or "ERROR: Connection failed!"
    HttpFailure failure = HttpFailure::None;
    bool answered = false; // bytes of a reply came back
    int status = 0;        // the final reply's status code, once its status line came

    // The receiver could not be reached: no byte of a reply came back. A request that timed out
    // after it was written may still have been taken by the receiver.
    bool noConnection() const;
    // The reply text as a person reads it: a failure's text is the program's own, a body is
    // the receiver's, shown as it came.
    ShownText shown() const;
};

// The kind of failure in a few words: "refused", "time-out", "reset", ... describeFailure() is
// the English, for the log.
ShownText shownFailure(HttpFailure failure);
QString describeFailure(HttpFailure failure);

// One GET of the URL and how it ended. Blocks the calling thread; never throws. A host name is
// found through `lookup`; a literal address needs none.
HttpResult HttpGetResult(const QString& url, const HttpTimeouts& timeouts = HttpTimeouts{},
                         const HostLookup& lookup = systemHostLookup,
                         const SocketWaits& waits = systemSocketWaits());

// One GET of the URL: the decoded reply body, or "ERROR: Connection failed!" on any failure.
QString HttpGet(const QString& url, const HttpTimeouts& timeouts = HttpTimeouts{},
                const HostLookup& lookup = systemHostLookup,
                const SocketWaits& waits = systemSocketWaits());
