// SPDX-License-Identifier: GPL-3.0-or-later
#include "metrics/Metrics.h"

#include "events/HttpGet.h"
#include "events/SongSender.h"

#include <utility>

namespace {

// Unix seconds with milliseconds; 0 stands for "never".
QByteArray seconds(const std::optional<qint64>& ms) {
    if (!ms)
        return "0";
    return QByteArray::number(double(*ms) / 1000.0, 'f', 3);
}

// Sets field to value and tells whether it changed.
template <typename T, typename U> bool update(T& field, U&& value) {
    if (field == value)
        return false;
    field = std::forward<U>(value);
    return true;
}

class Text {
public:
    void family(const char* name, const char* type, const char* help) {
        m_bytes += QByteArrayLiteral("# HELP ") + name + ' ' + help + '\n';
        m_bytes += QByteArrayLiteral("# TYPE ") + name + ' ' + type + '\n';
    }
    void sample(const char* name, const QByteArray& labels, const QByteArray& value) {
        m_bytes += name;
        if (!labels.isEmpty())
            m_bytes += '{' + labels + '}';
        m_bytes += ' ' + value + '\n';
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray label(const char* name, const QString& value) {
    return QByteArray(name) + "=\"" + Metrics::escapeLabel(value).toUtf8() + '"';
}

} // namespace

Metrics::Metrics(QObject* parent) : QObject(parent) {}

QString Metrics::escapeLabel(const QString& value) {
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'"')
            escaped += QStringLiteral("\\\"");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else
            escaped += c;
    }
    return escaped;
}

void Metrics::setRunning(bool running, qint64 nowMs) {
    if (running == m_running)
        return;
    m_running = running;
    if (running)
        m_runningSinceMs = nowMs;
    emit changed();
}

void Metrics::songChanged(qint64 nowMs) {
    ++m_songChanges;
    m_lastSongChangeMs = nowMs;
    emit changed();
}

void Metrics::receiverReplied(ReceiverResult result, qint64 nowMs) {
    switch (result) {
    case ReceiverResult::Accepted:
        ++m_accepted;
        m_lastAcceptedMs = nowMs;
        break;
    case ReceiverResult::Declined:
        ++m_declined;
        break;
    case ReceiverResult::NoAnswer:
        ++m_noAnswer;
        break;
    }
    emit changed();
}

Metrics::ReceiverResult Metrics::resultOf(const HttpResult& result) {
    // As the delivery core tells them: an "OK" anywhere is accepted, whatever else came.
    if (ReplyAccepted(result.text))
        return ReceiverResult::Accepted;
    if (result.noConnection())
        return ReceiverResult::NoAnswer;
    return ReceiverResult::Declined;
}

void Metrics::setRetryWaiting(int titles) {
    if (update(m_retryWaiting, titles))
        emit changed();
}

Metrics::Figures* Metrics::find(const QString& id) {
    for (Figures& figures : m_destinations) {
        if (figures.id == id)
            return &figures;
    }
    return nullptr;
}

void Metrics::setDestinations(const QList<::Destination>& destinations) {
    QList<Figures> next;
    next.reserve(destinations.size());
    for (const ::Destination& destination : destinations) {
        Figures figures;
        if (const Figures* known = find(destination.id))
            figures = *known;
        figures.id = destination.id;
        figures.name = destination.name;
        figures.enabled = destination.enabled;
        next.append(figures);
    }
    const bool same =
        next.size() == m_destinations.size() &&
        std::equal(next.cbegin(), next.cend(), m_destinations.cbegin(),
                   [](const Figures& a, const Figures& b) {
                       return a.id == b.id && a.name == b.name && a.enabled == b.enabled;
                   });
    m_destinations = std::move(next);
    if (!same)
        emit changed();
}

void Metrics::destinationState(const QString& id, DestinationResult::State state) {
    DestinationResult result;
    result.state = state;
    Figures* figures = find(id);
    if (figures && update(figures->failing, result.failing()))
        emit changed();
}

void Metrics::destinationRequest(const QString& id, DestinationResult::State outcome,
                                 qint64 nowMs) {
    using State = DestinationResult::State;
    Figures* figures = find(id);
    if (!figures)
        return;
    switch (outcome) {
    case State::Delivered:
        ++figures->delivered;
        figures->lastDeliveryMs = nowMs;
        break;
    case State::Failing:
        ++figures->failed;
        break;
    default:
        ++figures->refused;
        break;
    }
    emit changed();
}

void Metrics::ruleGaveUp(const QString& id) {
    if (Figures* figures = find(id)) {
        ++figures->rulesGaveUp;
        emit changed();
    }
}

QByteArray Metrics::render() const {
    Text text;
    text.family("velumar_build_info", "gauge", "The program's version, in its label; always 1.");
    text.sample("velumar_build_info", label("version", QStringLiteral(VELUMAR_VERSION)), "1");

    text.family("velumar_adaptor_running", "gauge",
                "1 while the adaptor runs or its start waits for the receiver or the song file.");
    text.sample("velumar_adaptor_running", {}, m_running ? "1" : "0");
    text.family("velumar_adaptor_start_timestamp_seconds", "gauge",
                "When the adaptor last began to run (0: not yet).");
    text.sample("velumar_adaptor_start_timestamp_seconds", {}, seconds(m_runningSinceMs));

    text.family("velumar_song_changes_total", "counter",
                "New titles the running adaptor read from the song file.");
    text.sample("velumar_song_changes_total", {}, QByteArray::number(m_songChanges));
    text.family("velumar_last_song_change_timestamp_seconds", "gauge",
                "When the running adaptor last read a new title (0: not yet).");
    text.sample("velumar_last_song_change_timestamp_seconds", {}, seconds(m_lastSongChangeMs));

    text.family("velumar_receiver_requests_total", "counter",
                "Requests to the event receiver, by result: accepted (its reply holds OK), "
                "declined (any other reply), no_answer (no reply came).");
    text.sample("velumar_receiver_requests_total", R"(result="accepted")",
                QByteArray::number(m_accepted));
    text.sample("velumar_receiver_requests_total", R"(result="declined")",
                QByteArray::number(m_declined));
    text.sample("velumar_receiver_requests_total", R"(result="no_answer")",
                QByteArray::number(m_noAnswer));
    text.family("velumar_receiver_last_accepted_timestamp_seconds", "gauge",
                "When the event receiver last accepted a request (0: not yet).");
    text.sample("velumar_receiver_last_accepted_timestamp_seconds", {}, seconds(m_lastAcceptedMs));
    text.family("velumar_receiver_retry_waiting_titles", "gauge",
                "Titles that found no event receiver and wait for their next attempt.");
    text.sample("velumar_receiver_retry_waiting_titles", {}, QByteArray::number(m_retryWaiting));

    if (m_destinations.isEmpty())
        return text.bytes();
    const auto each = [&](const char* name, const auto& value) {
        for (const Figures& figures : m_destinations)
            text.sample(name, label("id", figures.id) + ',' + label("name", figures.name),
                        value(figures));
    };
    text.family("velumar_destination_enabled", "gauge", "1 while the destination is switched on.");
    each("velumar_destination_enabled",
         [](const Figures& figures) { return QByteArray(figures.enabled ? "1" : "0"); });
    text.family("velumar_destination_up", "gauge",
                "0 while the destination's last request failed, else 1.");
    each("velumar_destination_up",
         [](const Figures& figures) { return QByteArray(figures.failing ? "0" : "1"); });
    text.family("velumar_destination_requests_total", "counter",
                "Requests to the destination, by result: delivered, failed (tried again), "
                "refused (not tried again: its setup).");
    for (const Figures& figures : m_destinations) {
        const QByteArray labels =
            label("id", figures.id) + ',' + label("name", figures.name) + ",result=";
        text.sample("velumar_destination_requests_total", labels + "\"delivered\"",
                    QByteArray::number(figures.delivered));
        text.sample("velumar_destination_requests_total", labels + "\"failed\"",
                    QByteArray::number(figures.failed));
        text.sample("velumar_destination_requests_total", labels + "\"refused\"",
                    QByteArray::number(figures.refused));
    }
    text.family("velumar_destination_rule_gave_up_total", "counter",
                "Titles on which one of the destination's skip rules gave up (an expression "
                "past its match limit); each counted as a match.");
    each("velumar_destination_rule_gave_up_total",
         [](const Figures& figures) { return QByteArray::number(figures.rulesGaveUp); });
    text.family("velumar_destination_last_delivery_timestamp_seconds", "gauge",
                "When the destination last took a title (0: not yet).");
    each("velumar_destination_last_delivery_timestamp_seconds",
         [](const Figures& figures) { return seconds(figures.lastDeliveryMs); });
    return text.bytes();
}
