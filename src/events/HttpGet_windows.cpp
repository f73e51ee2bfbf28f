// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpGet.h"

#include <winsock2.h>

SocketWait waitForSocket(qintptr descriptor, int ms) {
    const auto socket = static_cast<SOCKET>(descriptor);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    timeval timeout{ms / 1000, (ms % 1000) * 1000};
    // Winsock 2's select has no interrupted call (WSAEINTR belongs to Winsock 1.1's blocking
    // hooks): an error is the socket's or the network's. A 0 that comes before the time is up
    // is the caller's to wait out.
    const int ready = ::select(0, &readable, nullptr, nullptr, &timeout);
    if (ready == SOCKET_ERROR)
        return SocketWait::Broken;
    if (ready == 0)
        return SocketWait::TimedOut;
    // A reset may show as the socket's pending error, or only to the next receive: both are
    // asked before Qt reads, since Qt reports a reset as an ordinary close. Bytes that arrived
    // before the reset, as far as the system still holds them, are seen first; the reset shows
    // once they are read. A peek that finds nothing to read is an early wake: the caller waits
    // again.
    int pending = 0;
    int length = sizeof pending;
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &length) !=
            0 ||
        pending != 0)
        return SocketWait::Broken;
    char byte = 0;
    if (::recv(socket, &byte, 1, MSG_PEEK) == SOCKET_ERROR) {
        const int error = ::WSAGetLastError();
        if (error != WSAEWOULDBLOCK && error != WSAEMSGSIZE)
            return SocketWait::Broken;
    }
    return SocketWait::Readable;
}
