// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/SystemdNotify.h"

#include "events/EventLog.h"

#include <QTimer>

#include <systemd/sd-daemon.h>

#include <algorithm>
#include <ctime>

SystemdNotify::SystemdNotify(QObject* parent) : QObject(parent) {
    uint64_t intervalUs = 0;
    if (sd_watchdog_enabled(0, &intervalUs) <= 0 || intervalUs == 0)
        return;
    m_watchdog = new QTimer(this);
    // Precise: a coarse timer may come 5 % late, and the pings' margin is the other half.
    m_watchdog->setTimerType(Qt::PreciseTimer);
    const uint64_t halfMs = intervalUs / 2000;
    m_watchdog->setInterval(int(std::clamp<uint64_t>(halfMs, 1, 24 * 3600 * 1000)));
    connect(m_watchdog, &QTimer::timeout, this, [] { send("WATCHDOG=1"); });
    m_watchdog->start();
}

void SystemdNotify::ready() {
    send("READY=1");
}

void SystemdNotify::reloading() {
    // A manager of Type=notify-reload wants the time the reload began, on its own clock.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const quint64 microseconds = quint64(now.tv_sec) * 1000000 + quint64(now.tv_nsec) / 1000;
    send("RELOADING=1\nMONOTONIC_USEC=" + QByteArray::number(microseconds));
}

void SystemdNotify::stopping() {
    send("STOPPING=1");
}

void SystemdNotify::status(const QString& text) {
    // One line: a line break in a receiver's answer would be read as a further assignment.
    const QString line = EventLog::lineText(text);
    if (m_statusSent && line == m_status)
        return;
    m_status = line;
    m_statusSent = true;
    send("STATUS=" + line.toUtf8());
}

void SystemdNotify::alive() {
    if (!m_watchdog)
        return;
    send("WATCHDOG=1");
    // The next ping is due half an interval from now, whatever the timer had left.
    m_watchdog->start();
}

void SystemdNotify::send(const QByteArray& state) {
    // Not a format: a status text with a % in it goes as it is. A failure (no manager listens)
    // is nothing to act on.
    [[maybe_unused]] const int sent = sd_notify(0, state.constData());
}
