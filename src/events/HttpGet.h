#pragma once

#include <QString>

// How long a request may block the window at most.
struct HttpTimeouts {
    int connectMs = 5000;  // connect (a host name's lookup is left to the resolver's own limits)
    int silenceMs = 10000; // longest wait for the next bytes of the reply
    int totalMs = 20000;   // the whole request
};

// One GET of the URL: the decoded reply body, or "ERROR: Connection failed!" on any failure.
// Blocks the calling thread; never throws.
QString HttpGet(const QString& url, const HttpTimeouts& timeouts = HttpTimeouts{});
