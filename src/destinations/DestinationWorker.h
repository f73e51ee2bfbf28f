// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"
#include "destinations/DestinationClock.h"
#include "destinations/DestinationState.h"
#include "events/HttpGet.h"
#include "events/RetrySchedule.h"

#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class TextFileWrites;
struct DestinationRequest;

// The destinations' side of the worker thread: one state machine per destination, a timer for
// its wake-ups and the request under way, carried by this thread's event loop so that a silent
// destination holds up no other. Text files are written off this thread, one thread per file
// (TextFileWrites), so that nothing here waits for a file system. Every call comes from the thread
// the worker lives in.
class DestinationWorker : public QObject {
    Q_OBJECT
public:
    // The rules' waits and the retries' run on `clock`; the requests' time-outs on the system's.
    DestinationWorker(const RetrySchedule& schedule, const HttpTimeouts& timeouts,
                      std::shared_ptr<DestinationClock> clock = DestinationClock::system(),
                      QObject* parent = nullptr);
    ~DestinationWorker() override;

    // Destinations that stay keep their state; a removed one's request is dropped. One that is
    // new, changed in its settings, switched on or whose password has just come gets the song on
    // the air through its rules; one whose password is still being read gets nothing until it
    // comes.
    void setDestinations(const QList<Destination>& destinations);
    // The song on the air, until stop(), in its two texts: the event receiver's title (which the
    // kind that copies its request sends) and the song's own (which every kind's rules match).
    void song(const QString& receiverTitle, const QString& ownTitle);
    // The adaptor stopped: waiting titles are dropped and requests under way are ended.
    void stop();
    // The song's own title, through the destination's rules.
    void test(const QString& id, const QString& ownTitle);

signals:
    void resultChanged(const QString& id, const DestinationResult& result);
    // A line for the log of the day, with the destination's name in front.
    void logLine(const QString& line);
    // A request ended: Delivered, Failing (tried again) or Error (not tried again).
    void requestEnded(const QString& id, DestinationResult::State outcome);

private:
    struct Entry;

    // The entry's timer gives its state machine `input` when it fires, at the clock's time then.
    void onTimeout(ClockTimer& timer, const QString& id, void (DestinationState::*input)());
    // Before each input of a destination's state: the time it happens at.
    void tick(Entry& entry);
    void drive(Entry& entry);
    void send(Entry& entry, const QString& title);
    void sendHttp(Entry& entry, const DestinationRequest& request);
    void sendRaw(Entry& entry, const DestinationRequest& request);
    void sendFile(Entry& entry, const DestinationRequest& request);
    // Answers the request `serial` of the destination `id` from the event loop, so that the
    // state machine never gets its reply while it is still handing out outputs.
    void replyLater(const QString& id, quint64 serial, const DestinationState::Outcome& outcome);
    void reply(const QString& id, quint64 serial, const DestinationState::Outcome& outcome);
    void drop(Entry& entry); // the request under way, without a reply
    // The request under way ends without an answer; the state machine is told why.
    void abandon(Entry& entry, const ShownText& why);
    QNetworkAccessManager& network();

    RetrySchedule m_schedule;
    HttpTimeouts m_timeouts;
    std::shared_ptr<DestinationClock> m_clock;
    std::map<QString, std::unique_ptr<Entry>> m_entries;
    QNetworkAccessManager* m_network = nullptr; // made for the first HTTP destination's request
    TextFileWrites* m_files = nullptr;
    quint64 m_lastSerial = 0;
    std::optional<DestinationState::Title> m_onAir; // the last song() since the last stop()
};
