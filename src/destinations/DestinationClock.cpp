// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationClock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

class SystemTimer : public ClockTimer {
public:
    SystemTimer() {
        m_timer.setSingleShot(true);
        // Waits of seconds to an hour: a precise timer keeps them from ending early.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
    }
    void start(qint64 ms) override {
        m_timer.start(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

class SystemClock : public DestinationClock {
public:
    SystemClock() { m_elapsed.start(); }
    qint64 now() const override { return m_elapsed.elapsed(); }
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }
    std::unique_ptr<ClockTimer> timer() override { return std::make_unique<SystemTimer>(); }

private:
    QElapsedTimer m_elapsed; // monotonic; read-only once started
};

} // namespace

std::shared_ptr<DestinationClock> DestinationClock::system() {
    static const std::shared_ptr<DestinationClock> clock = std::make_shared<SystemClock>();
    return clock;
}
