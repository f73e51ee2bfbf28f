#include "events/HttpGet.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

SocketWait waitForSocket(qintptr descriptor, int ms) {
    pollfd entry{static_cast<int>(descriptor), POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, ms);
    } while (ready < 0 && errno == EINTR); // a signal may cut the wait short; rare enough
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
