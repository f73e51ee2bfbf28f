// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"
#include "destinations/DestinationClock.h"
#include "events/HttpGet.h"
#include "events/RetrySchedule.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class EventLog;

// The extra destinations, seen from the window's thread. Requests go out from a worker thread with
// an event loop of its own, made when the first destination is switched on, so that no
// destination holds up another, the window or the window receiver's blocking request; a station
// without extra destinations starts neither the thread nor TLS.
class DestinationHub : public QObject {
    Q_OBJECT
public:
    explicit DestinationHub(QObject* parent = nullptr);
    // Returns within about EndWaitMs whatever the destinations are doing.
    ~DestinationHub() override;

    static constexpr int EndWaitMs = 2000;

    // The list as the dialog or the settings give it; results of destinations that stay are kept.
    // A destination that is new, changed, switched on, or whose password has just come
    // (passwordPending gone) gets the song on the air through its rules; one whose password is
    // still being read gets nothing until then; one switched off sends nothing more.
    void setDestinations(const QList<Destination>& destinations);
    QList<Destination> destinations() const;

    // A song read while the adaptor runs, in its two texts: the event receiver's title (every "&"
    // made "e") for the kind that copies the receiver's request, the song's own title for every
    // other. Each switched-on destination that has not taken it yet gets it, through its rules.
    // It is the song on the air until stop().
    void song(const QString& receiverTitle, const QString& ownTitle);
    // One text for every kind (a title without "&", as tests give).
    void song(const QString& title);
    // The adaptor stopped: waiting titles are dropped and requests under way are ended.
    void stop();
    // The dialog's Test: this destination gets the song's own title `ownTitle` through its rules,
    // taken or not, switched on or off. What came of it (delivered, skipped or replaced by a rule,
    // waiting until a time, failed) comes back in resultChanged. Off, or while the adaptor is
    // stopped, it is one attempt, never tried again.
    void test(const QString& id, const QString& ownTitle);

    DestinationResult result(const QString& id) const;
    int switchedOn() const;
    int failing() const;

    // Tests shorten the waits, before the first destination is switched on: the retries' and the
    // requests' time-outs.
    void setSchedule(const RetrySchedule& schedule);
    void setTimeouts(const HttpTimeouts& timeouts);
    // The clock of the rules' waits and the retries: tests move their own.
    void setClock(std::shared_ptr<DestinationClock> clock);
    // Each destination's lines go to this log, with its name.
    void setLog(EventLog* log);

signals:
    void resultChanged(const QString& id, const DestinationResult& result);
    // switchedOn() or failing() changed.
    void summaryChanged(int switchedOn, int failing);
    // A line of a destination's, with its name, as it goes to the log set with setLog().
    void logLine(const QString& line);
    // A request of the destination's ended: Delivered, Failing (tried again) or Error (not tried
    // again). For the figures of monitoring.
    void requestEnded(const QString& id, DestinationResult::State outcome);
    // setDestinations() took a new list, from whichever caller: the settings, a reload, the dialog.
    void destinationsChanged(const QList<Destination>& destinations);

private:
    class Private;
    void startWorker();
    void received(const QString& id, const DestinationResult& result);
    void updateSummary();
    std::unique_ptr<Private> d;
};
