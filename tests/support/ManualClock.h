// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationClock.h"

#include <QMutex>
#include <QSet>

class ManualTimer;

// A clock that only the test moves. Timers that come due as it moves fire in their own thread's
// event loop, so a test waits for what they cause with QTRY_* as for anything else.
class ManualClock : public DestinationClock {
public:
    explicit ManualClock(const QDateTime& wallStart = QDateTime(QDate(2026, 5, 1), QTime(14, 0)));

    qint64 now() const override;
    QDateTime wallTime() const override;
    std::unique_ptr<ClockTimer> timer() override;

    void advance(qint64 ms);

private:
    friend class ManualTimer;
    mutable QMutex m_mutex;
    qint64 m_now = 0;
    QDateTime m_wallStart;
    QSet<ManualTimer*> m_timers;
};
