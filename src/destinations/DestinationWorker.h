// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"
#include "destinations/DestinationState.h"
#include "events/HttpGet.h"
#include "events/RetrySchedule.h"

#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
struct DestinationRequest;

// The destinations' side of the worker thread: one state machine per destination, a timer for
// its wake-ups and the request under way, carried by this thread's event loop so that a silent
// destination holds up no other. Every call comes from the thread the worker lives in.
class DestinationWorker : public QObject {
    Q_OBJECT
public:
    DestinationWorker(const RetrySchedule& schedule, const HttpTimeouts& timeouts,
                      QObject* parent = nullptr);
    ~DestinationWorker() override;

    // Destinations that stay keep their state; a removed one's request is dropped.
    void setDestinations(const QList<Destination>& destinations);
    void song(const QString& title);
    void stop();
    void test(const QString& id, const QString& title);

signals:
    void resultChanged(const QString& id, const DestinationResult& result);
    // A line for the log of the day, with the destination's name in front.
    void logLine(const QString& line);

private:
    struct Entry;

    void drive(Entry& entry);
    void send(Entry& entry, const QString& title);
    void sendHttp(Entry& entry, const DestinationRequest& request);
    void sendRaw(Entry& entry, const DestinationRequest& request);
    // Answers the request `serial` of the destination `id` from the event loop, so that the
    // state machine never gets its reply while it is still handing out outputs.
    void replyLater(const QString& id, quint64 serial, const DestinationState::Outcome& outcome);
    void reply(const QString& id, quint64 serial, const DestinationState::Outcome& outcome);
    void drop(Entry& entry); // the request under way, without a reply
    QNetworkAccessManager& network();

    RetrySchedule m_schedule;
    HttpTimeouts m_timeouts;
    std::map<QString, std::unique_ptr<Entry>> m_entries;
    QNetworkAccessManager* m_network = nullptr; // made for the first HTTP destination's request
    quint64 m_lastSerial = 0;
};
