#pragma once

#include "events/HostLookup.h"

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

// One GET of the URL: the decoded reply body, or "ERROR: Connection failed!" on any failure.
// Blocks the calling thread; never throws. A host name is found through `lookup`; a literal
// address needs none.
QString HttpGet(const QString& url, const HttpTimeouts& timeouts = HttpTimeouts{},
                const HostLookup& lookup = systemHostLookup,
                const SocketWaits& waits = systemSocketWaits());
