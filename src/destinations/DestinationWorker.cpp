// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationWorker.h"

#include "destinations/DestinationRequest.h"
#include "destinations/HttpTransport.h"
#include "destinations/NowPlaying.h"
#include "destinations/RawHttpTransport.h"
#include "destinations/TextFileWrites.h"
#include "events/SongSender.h"
#include "events/SongText.h"

#include <QNetworkAccessManager>
#include <QTimer>

using Outcome = DestinationState::Outcome;

namespace {

Outcome delivered() {
    return {Outcome::Kind::Delivered, ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Delivered"))};
}

// The window receiver's rules: no byte back is worth another try, an answer without "OK" is not.
// A request that ran out of time is tried again even when bytes came: a receiver that trickles
// them has not answered.
Outcome outcomeOf(const HttpResult& result) {
    if (result.failure == HttpFailure::None && ReplyAccepted(result.text))
        return delivered();
    if (result.noConnection() || result.failure == HttpFailure::TimedOut)
        return {Outcome::Kind::Retry,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "No receiver (%1)"),
                               {shownFailure(result.failure)})};
    // The receiver's own words, as they came.
    if (result.failure == HttpFailure::None)
        return {Outcome::Kind::Fail,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "The receiver answered \"%1\""),
                               {result.text.left(200)})};
    if (result.status != 0)
        return {
            Outcome::Kind::Fail,
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "The receiver answered HTTP %1 (%2)"),
                           {QString::number(result.status), shownFailure(result.failure)})};
    return {Outcome::Kind::Fail,
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "The request failed (%1)"),
                           {shownFailure(result.failure)})};
}

Outcome outcomeOf(const TextFileWrite& written) {
    switch (written.kind) {
    case TextFileWrite::Kind::Written:
        break;
    case TextFileWrite::Kind::Busy:
        return {Outcome::Kind::Retry, written.error};
    case TextFileWrite::Kind::Refused:
        return {Outcome::Kind::Fail, written.error};
    }
    return delivered();
}

// What counts as a change of a destination's settings: anything but its name.
bool sameSettings(Destination a, const Destination& b) {
    a.name = b.name;
    return a == b;
}

// A wake-up the state machine asked for: in `ms` milliseconds, or none when `ms` is negative.
void arm(ClockTimer& timer, int ms) {
    if (ms < 0)
        timer.stop();
    else
        timer.start(ms);
}

} // namespace

struct DestinationWorker::Entry {
    Entry(const RetrySchedule& schedule, DestinationClock& clock)
        : state(schedule), wake(clock.timer()), due(clock.timer()) {
        fileDeadline.setSingleShot(true);
    }

    Destination destination;
    DestinationState state;
    std::unique_ptr<ClockTimer> wake; // the next retry
    std::unique_ptr<ClockTimer> due;  // a title's time after its delay, the interval's end
    quint64 serial = 0;               // the request under way; 0: none
    std::unique_ptr<HttpTransport> http;
    std::unique_ptr<RawHttpTransport> raw;
    QTimer fileDeadline; // a text file's write that has not ended in time
    NowPlaying songs;    // what went out, with when it first did: {time}, a now-playing file
};

DestinationWorker::DestinationWorker(const RetrySchedule& schedule, const HttpTimeouts& timeouts,
                                     std::shared_ptr<DestinationClock> clock, QObject* parent)
    : QObject(parent), m_schedule(schedule), m_timeouts(timeouts), m_clock(std::move(clock)),
      m_files(new TextFileWrites(this)) {}

DestinationWorker::~DestinationWorker() {
    // The thread's loop has ended: what is under way is dropped and deleted now, not later.
    for (auto& [id, entry] : m_entries)
        drop(*entry);
    m_entries.clear();
    delete m_network;
}

void DestinationWorker::setDestinations(const QList<Destination>& destinations) {
    QStringList kept;
    for (const Destination& destination : destinations) {
        kept += destination.id;
        std::unique_ptr<Entry>& slot = m_entries[destination.id];
        const bool added = !slot;
        if (added) {
            slot = std::make_unique<Entry>(m_schedule, *m_clock);
            const QString id = destination.id;
            onTimeout(*slot->wake, id, &DestinationState::wake);
            onTimeout(*slot->due, id, &DestinationState::due);
            connect(&slot->fileDeadline, &QTimer::timeout, this, [this, id] {
                if (const auto it = m_entries.find(id); it != m_entries.end())
                    reply(id, it->second->serial,
                          {Outcome::Kind::Retry,
                           ShownText::own(
                               QT_TRANSLATE_NOOP("StatusText",
                                                 "Writing the file did not end within %1 s"),
                               {QString::number(m_timeouts.totalMs / 1000.0)})});
            });
        }
        Entry& entry = *slot;
        const bool changed = added || !sameSettings(entry.destination, destination);
        entry.destination = destination;
        if (!changed)
            continue;
        // The state decides what the change stops, keeps or sends, and in which order.
        tick(entry);
        entry.state.setSettings(DestinationState::settingsOf(destination));
        if (added && m_onAir)
            entry.state.song(*m_onAir);
        drive(entry);
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (kept.contains(it->first)) {
            ++it;
            continue;
        }
        drop(*it->second);
        it = m_entries.erase(it);
    }
}

void DestinationWorker::song(const QString& receiverTitle, const QString& ownTitle) {
    m_onAir = DestinationState::Title{ownTitle, receiverTitle};
    // Switched off or not: a destination keeps the song on the air for when it is switched on.
    for (auto& [id, entry] : m_entries) {
        tick(*entry);
        entry->state.song(*m_onAir);
        drive(*entry);
    }
}

void DestinationWorker::stop() {
    m_onAir.reset();
    for (auto& [id, entry] : m_entries) {
        tick(*entry);
        entry->state.stop();
        if (entry->serial != 0)
            abandon(*entry,
                    ShownText::own(QT_TRANSLATE_NOOP("StatusText", "stopped before an answer")));
        drive(*entry);
    }
}

void DestinationWorker::test(const QString& id, const QString& ownTitle) {
    if (const auto it = m_entries.find(id); it != m_entries.end()) {
        Entry& entry = *it->second;
        tick(entry);
        entry.state.test({ownTitle, SongText::receiverTitle(ownTitle)});
        drive(entry);
    }
}

void DestinationWorker::onTimeout(ClockTimer& timer, const QString& id,
                                  void (DestinationState::*input)()) {
    connect(&timer, &ClockTimer::timeout, this, [this, id, input] {
        if (const auto it = m_entries.find(id); it != m_entries.end()) {
            tick(*it->second);
            (it->second->state.*input)();
            drive(*it->second);
        }
    });
}

void DestinationWorker::tick(Entry& entry) {
    entry.state.setNow(m_clock->now(), m_clock->wallTime());
}

void DestinationWorker::drive(Entry& entry) {
    using Kind = DestinationState::Output::Kind;
    // Whatever a server or the system put into a text, the password does not reach the dialog,
    // the log or the journal.
    const QStringList secrets = secretForms(entry.destination.user, entry.destination.password);
    while (const std::optional<DestinationState::Output> output = entry.state.next()) {
        switch (output->kind) {
        case Kind::Send:
            send(entry, output->text);
            break;
        case Kind::Result: {
            DestinationResult result = output->result;
            result.shown = result.shown.mapped(
                [&secrets](const QString& text) { return withoutSecrets(text, secrets); });
            emit resultChanged(entry.destination.id, result);
            break;
        }
        case Kind::Log:
            emit logLine(entry.destination.name + QStringLiteral(": ") +
                         withoutSecrets(output->text, secrets));
            break;
        case Kind::Wake:
            arm(*entry.wake, output->number);
            break;
        case Kind::Due:
            arm(*entry.due, output->number);
            break;
        }
    }
}

void DestinationWorker::send(Entry& entry, const QString& title) {
    drop(entry); // one request at a time: a state machine that asks again is done with the last
    entry.serial = ++m_lastSerial;
    const QString& id = entry.destination.id;
    entry.songs.setHistoryLength(entry.destination.historyLength);
    entry.songs.start(title, m_clock->wallTime()); // a retry keeps its first time
    const DestinationRequest request = buildDestinationRequest(entry.destination, entry.songs);
    if (request.kind != DestinationRequest::Kind::Invalid)
        emit logLine(entry.destination.name + QStringLiteral(": sending to ") +
                     withoutSecrets(request.target(), secretForms(entry.destination.user,
                                                                  entry.destination.password)));
    switch (request.kind) {
    case DestinationRequest::Kind::Invalid:
        replyLater(id, entry.serial, {Outcome::Kind::Fail, request.error});
        break;
    case DestinationRequest::Kind::File:
        sendFile(entry, request);
        break;
    case DestinationRequest::Kind::RawEvent:
        sendRaw(entry, request);
        break;
    case DestinationRequest::Kind::HttpGet:
    case DestinationRequest::Kind::HttpPost:
        sendHttp(entry, request);
        break;
    }
}

void DestinationWorker::sendFile(Entry& entry, const DestinationRequest& request) {
    const QString id = entry.destination.id;
    const quint64 serial = entry.serial;
    // A write that hangs is tried again later, behind itself (TextFileWrites keeps one per file).
    entry.fileDeadline.start(m_timeouts.totalMs);
    m_files->write(request.filePath, request.bytes,
                   [this, id, serial](const TextFileWrite& written) {
                       reply(id, serial, outcomeOf(written));
                   });
}

void DestinationWorker::sendRaw(Entry& entry, const DestinationRequest& request) {
    entry.raw = std::make_unique<RawHttpTransport>(request.rawUrl, m_timeouts);
    const QString id = entry.destination.id;
    const quint64 serial = entry.serial;
    connect(entry.raw.get(), &RawHttpTransport::finished, this,
            [this, id, serial](const HttpResult& result) {
                replyLater(id, serial, outcomeOf(result));
            });
    entry.raw->start();
}

void DestinationWorker::sendHttp(Entry& entry, const DestinationRequest& request) {
    entry.http =
        std::make_unique<HttpTransport>(network(), request, entry.destination.caFile, m_timeouts);
    const QString id = entry.destination.id;
    const quint64 serial = entry.serial;
    connect(entry.http.get(), &HttpTransport::finished, this,
            [this, id, serial](const Outcome& outcome) { replyLater(id, serial, outcome); });
    entry.http->start();
}

void DestinationWorker::replyLater(const QString& id, quint64 serial, const Outcome& outcome) {
    QMetaObject::invokeMethod(
        this, [this, id, serial, outcome] { reply(id, serial, outcome); }, Qt::QueuedConnection);
}

void DestinationWorker::reply(const QString& id, quint64 serial, const Outcome& outcome) {
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || serial == 0 || it->second->serial != serial)
        return; // a request dropped since
    Entry& entry = *it->second;
    // Its finished() came through the event loop: the transport is off the stack.
    drop(entry);
    using State = DestinationResult::State;
    emit requestEnded(id, outcome.kind == Outcome::Kind::Delivered ? State::Delivered
                          : outcome.kind == Outcome::Kind::Retry   ? State::Failing
                                                                   : State::Error);
    tick(entry);
    entry.state.replied(outcome);
    drive(entry);
}

void DestinationWorker::drop(Entry& entry) {
    entry.serial = 0;
    entry.fileDeadline.stop();
    entry.http.reset(); // ends what is under way, without a signal
    if (entry.raw) {
        entry.raw->abort();
        entry.raw.reset();
    }
}

void DestinationWorker::abandon(Entry& entry, const ShownText& why) {
    drop(entry);
    tick(entry);
    entry.state.abandon(why);
    drive(entry);
}

QNetworkAccessManager& DestinationWorker::network() {
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}
