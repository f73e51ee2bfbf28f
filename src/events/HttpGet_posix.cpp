// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpGet.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

SocketWait waitForSocket(qintptr descriptor, int ms) {
    pollfd entry{static_cast<int>(descriptor), POLLIN, 0};
    const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    int ready = 0;
    do { // a signal cuts the wait short: wait on for what is left
        ready = ::poll(&entry, 1, static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return SocketWait::Broken;
    if (ready == 0)
        return SocketWait::TimedOut;
    // A reset leaves ECONNRESET (EPIPE after the peer's FIN) as the socket's pending error;
    // reading it clears it, so Qt then sees the bytes still queued and an ordinary end.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_ERROR, &error, &length) != 0 ||
        error != 0)
        return SocketWait::Broken;
    return SocketWait::Readable;
}
