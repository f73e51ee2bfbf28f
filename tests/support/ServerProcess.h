// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>

// Waits up to about 20 s until a server the test started accepts connections on the loopback
// port; false at once when the server has stopped.
inline bool waitUntilAccepting(const QProcess& server, quint16 port) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(100))
            return true;
        if (server.state() == QProcess::NotRunning)
            return false;
        QTest::qWait(100);
    }
    return false;
}
