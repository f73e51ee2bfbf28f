// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <optional>

struct HttpResult;

// The program's figures for a station's monitoring, in Prometheus's text format (0.0.4), which
// node_exporter's and windows_exporter's textfile collectors read. Only counts, states and times
// go in: a destination is labelled by its id and its name (the user's text, escaped), never by its
// address, its user or its password. Times are Unix seconds, given by the caller so that tests
// choose them.
class Metrics : public QObject {
    Q_OBJECT
public:
    enum class ReceiverResult { Accepted, Declined, NoAnswer };

    explicit Metrics(QObject* parent = nullptr);

    // The adaptor runs, or its start waits for the receiver or the song file.
    void setRunning(bool running, qint64 nowMs);
    // The running adaptor read a new title.
    void songChanged(qint64 nowMs);
    void receiverReplied(ReceiverResult result, qint64 nowMs);
    // How a reply counts: "OK" in it, no byte of a reply, or anything else.
    static ReceiverResult resultOf(const HttpResult& result);
    // Titles that found no receiver and wait for their next attempt.
    void setRetryWaiting(int titles);

    // The destinations as the hub has them: those that stay keep their counts.
    void setDestinations(const QList<Destination>& destinations);
    // Its last result's state: Failing and Error count as failing.
    void destinationState(const QString& id, DestinationResult::State state);
    // A request ended: Delivered, Failing (tried again) or Error (refused for its setup).
    void destinationRequest(const QString& id, DestinationResult::State outcome, qint64 nowMs);
    // One of its skip rules gave up on a title (an expression past its match limit).
    void ruleGaveUp(const QString& id);

    QByteArray render() const;

    // Label values and help texts as the format asks.
    static QString escapeLabel(const QString& value);

signals:
    // A figure changed (not emitted when a setter leaves it as it was).
    void changed();

private:
    struct Figures {
        QString id;
        QString name;
        bool enabled = false;
        bool failing = false;
        quint64 delivered = 0;
        quint64 failed = 0;
        quint64 refused = 0;
        quint64 rulesGaveUp = 0;
        std::optional<qint64> lastDeliveryMs;
    };
    Figures* find(const QString& id);

    bool m_running = false;
    std::optional<qint64> m_runningSinceMs;
    quint64 m_songChanges = 0;
    std::optional<qint64> m_lastSongChangeMs;
    quint64 m_accepted = 0;
    quint64 m_declined = 0;
    quint64 m_noAnswer = 0;
    std::optional<qint64> m_lastAcceptedMs;
    int m_retryWaiting = 0;
    QList<Figures> m_destinations;
};
