// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's one operating-system call. Windows needs a FakeReceiver_windows.cpp twin:
// the same SO_LINGER setting through Winsock's setsockopt on the SOCKET.
#include "FakeReceiver.h"

#include <QTcpSocket>

#include <sys/socket.h>

void FakeReceiver::resetConnection(QTcpSocket& socket) {
    // With a linger time of zero, closing the socket sends RST instead of FIN.
    const linger abortive{1, 0};
    ::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                 sizeof abortive);
    socket.abort();
}
