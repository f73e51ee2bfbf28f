// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ManualClock.h"

#include <QMutexLocker>

#include <optional>

class ManualTimer : public ClockTimer {
public:
    explicit ManualTimer(ManualClock& clock) : m_clock(clock) {
        const QMutexLocker lock(&m_clock.m_mutex);
        m_clock.m_timers.insert(this);
    }
    ~ManualTimer() override {
        // Once out of the set, no new check is posted; ~QObject drops those already posted.
        const QMutexLocker lock(&m_clock.m_mutex);
        m_clock.m_timers.remove(this);
    }
    void start(qint64 ms) override {
        {
            const QMutexLocker lock(&m_clock.m_mutex);
            m_due = m_clock.m_now + std::max<qint64>(ms, 0);
        }
        post(); // a wait of 0 fires without the clock moving
    }
    void stop() override {
        const QMutexLocker lock(&m_clock.m_mutex);
        m_due.reset();
    }
    // From any thread, with the clock's lock held or not: the check runs in the timer's thread.
    void post() {
        QMetaObject::invokeMethod(
            this, [this] { check(); }, Qt::QueuedConnection);
    }

private:
    void check() {
        {
            const QMutexLocker lock(&m_clock.m_mutex);
            if (!m_due || *m_due > m_clock.m_now)
                return;
            m_due.reset();
        }
        emit timeout();
    }

    ManualClock& m_clock;
    std::optional<qint64> m_due; // guarded by the clock's lock
};

ManualClock::ManualClock(const QDateTime& wallStart) : m_wallStart(wallStart) {}

qint64 ManualClock::now() const {
    const QMutexLocker lock(&m_mutex);
    return m_now;
}

QDateTime ManualClock::wallTime() const {
    const QMutexLocker lock(&m_mutex);
    return m_wallStart.addMSecs(m_now);
}

std::unique_ptr<ClockTimer> ManualClock::timer() {
    return std::make_unique<ManualTimer>(*this);
}

void ManualClock::advance(qint64 ms) {
    const QMutexLocker lock(&m_mutex);
    m_now += ms;
    for (ManualTimer* timer : std::as_const(m_timers))
        timer->post();
}
