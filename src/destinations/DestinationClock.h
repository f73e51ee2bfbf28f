// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>

// A single-shot timer on a DestinationClock. It lives in the thread that made it and fires there.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Fires once `ms` from now on its clock; a timer started again forgets the earlier time.
    virtual void start(qint64 ms) = 0;
    virtual void stop() = 0;

signals:
    void timeout();
};

// Where the destinations take their time from: the time that orders their waits (monotonic, in
// ms), the time of day their results show, and timers. The system's clock in the programs; a
// test's own clock, which it moves, in the tests of delays and intervals, so that nothing waits
// for real seconds. Safe to use from any thread.
class DestinationClock {
public:
    virtual ~DestinationClock() = default;
    virtual qint64 now() const = 0;
    virtual QDateTime wallTime() const = 0;
    // A timer of this clock's, for the calling thread.
    virtual std::unique_ptr<ClockTimer> timer() = 0;

    static std::shared_ptr<DestinationClock> system();
};
