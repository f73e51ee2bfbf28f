#pragma once

#include "events/HostLookup.h"

#include <QString>
#include <QtGlobal>

// How long a request may block the window at most.
struct HttpTimeouts {
    int connectMs = 5000;  // look up the host name and connect
    int silenceMs = 10000; // longest wait for the next bytes of the reply
    int totalMs = 20000;   // the whole request
};

// One GET of the URL: the decoded reply body, or "ERROR: Connection failed!" on any failure.
// Blocks the calling thread; never throws. A host name is found through `lookup`; a literal
// address needs none.
QString HttpGet(const QString& url, const HttpTimeouts& timeouts = HttpTimeouts{},
                const HostLookup& lookup = systemHostLookup);

// The platform's side of waiting for a reply (HttpGet_posix.cpp). Qt reports a reset connection
// as a normal close, so the wait looks at the socket's pending error before Qt reads it.
enum class SocketWait {
    Readable, // bytes or the peer's normal close are waiting to be read
    Broken,   // the connection was reset or failed; bytes sent before that may still wait
    TimedOut,
};
SocketWait waitForSocket(qintptr descriptor, int ms);
