// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QTimer;

// What the service tells the service manager that started it, over systemd's notification
// protocol: ready, reloading, stopping, the status line, and the watchdog's pings. Without a
// notification socket (started by hand, or by another manager) every call does nothing, and a
// socket that cannot be written to changes nothing of the service's work.
class SystemdNotify : public QObject {
    Q_OBJECT
public:
    // Starts the watchdog's pings when the manager asked for them: from this thread's event loop,
    // at half the interval it gives, so a loop that hangs stops them.
    explicit SystemdNotify(QObject* parent = nullptr);

    // Started, or a reload is over: the settings are read and the adaptor runs or waits.
    void ready();
    // A reload begins; ready() ends it.
    void reloading();
    // The service ends.
    void stopping();
    // The status line's text, sent when it differs from the last one sent: one line, bounded,
    // without credentials.
    void status(const QString& text);
    // One ping now: the loop is alive, and may be held up to a request's time-out from here.
    void alive();

private:
    static void send(const QByteArray& state);

    QTimer* m_watchdog = nullptr;
    QString m_status;
    bool m_statusSent = false;
};
