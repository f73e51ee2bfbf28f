// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// When a request that found no receiver is tried again: soon, then at growing intervals, so that
// a receiver that times out holds the window only a small part of the time.
class RetrySchedule {
public:
    // The waits before the first, second, third retry and so on; the last one repeats.
    static inline const QList<int> DefaultDelaysMs{10000, 20000, 40000, 60000};

    RetrySchedule() = default;
    // Tests give short waits here.
    explicit RetrySchedule(const QList<int>& delaysMs) : m_delaysMs(delaysMs) {}

    // The wait before retry number `retry` (1 for the first).
    int delayMs(int retry) const {
        return m_delaysMs.value(qBound(0, retry - 1, int(m_delaysMs.size()) - 1), 0);
    }

private:
    QList<int> m_delaysMs = DefaultDelaysMs;
};
