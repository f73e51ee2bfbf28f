// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's one operating-system call, through Winsock.
#include "FakeReceiver.h"

#include <QTcpSocket>

#include <winsock2.h>

void FakeReceiver::resetConnection(QTcpSocket& socket) {
    // With a linger time of zero, closing the socket sends RST instead of FIN.
    const linger abortive{1, 0};
    ::setsockopt(static_cast<SOCKET>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER,
                 reinterpret_cast<const char*>(&abortive), sizeof abortive);
    socket.abort();
}
