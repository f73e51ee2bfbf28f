// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationWorker.h"

#include "destinations/DestinationRequest.h"
#include "destinations/RawHttpTransport.h"
#include "destinations/TextFileWriter.h"
#include "events/EventLog.h"
#include "events/SongSender.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslError>
#endif

using Outcome = DestinationState::Outcome;

namespace {

// Shoutcast 1 answers its admin.cgi only to a browser's name; the others do not mind.
const QByteArray UserAgent = "Mozilla/5.0 (compatible; Velumar)";

Outcome delivered() {
    return {Outcome::Kind::Delivered, QStringLiteral("Delivered")};
}

// The window receiver's rules: no byte back is worth another try, an answer without "OK" is not.
Outcome outcomeOf(const HttpResult& result) {
    if (result.failure == HttpFailure::None && ReplyAccepted(result.text))
        return delivered();
    if (result.noConnection())
        return {Outcome::Kind::Retry,
                QStringLiteral("No receiver (%1)").arg(describeFailure(result.failure))};
    if (result.failure == HttpFailure::None)
        return {Outcome::Kind::Fail,
                QStringLiteral("The receiver answered \"%1\"").arg(result.text.left(200))};
    if (result.status != 0)
        return {Outcome::Kind::Fail, QStringLiteral("The receiver answered HTTP %1 (%2)")
                                         .arg(result.status)
                                         .arg(describeFailure(result.failure))};
    return {Outcome::Kind::Fail,
            QStringLiteral("The request failed (%1)").arg(describeFailure(result.failure))};
}

// 2xx delivers; a refused password or another 4xx will not change by itself; a server error or
// a missing peer may.
Outcome outcomeOf(QNetworkReply& reply, const QString& certificateProblem,
                  const QString& refusedRedirect) {
    if (!refusedRedirect.isEmpty())
        return {
            Outcome::Kind::Fail,
            QStringLiteral("Redirected to another scheme, not followed: %1").arg(refusedRedirect)};
    if (!certificateProblem.isEmpty())
        return {Outcome::Kind::Fail,
                QStringLiteral("Certificate error: %1").arg(certificateProblem)};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0) {
        const QString reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        const QString http = QStringLiteral("HTTP %1%2")
                                 .arg(status)
                                 .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
        if (status >= 200 && status < 300)
            return delivered();
        if (status == 401 || status == 403)
            return {Outcome::Kind::Fail,
                    QStringLiteral("Wrong user name or password (%1)").arg(http)};
        if (status >= 500)
            return {Outcome::Kind::Retry, QStringLiteral("Server error (%1)").arg(http)};
        return {Outcome::Kind::Fail, QStringLiteral("Refused (%1)").arg(http)};
    }
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return {Outcome::Kind::Retry, QStringLiteral("Connection refused")};
    case QNetworkReply::HostNotFoundError:
        return {Outcome::Kind::Retry, QStringLiteral("Host not found")};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // what the transfer time-out ends with
        return {Outcome::Kind::Retry, QStringLiteral("No answer in time")};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return {Outcome::Kind::Retry, reply.errorString()};
    default:
        return {Outcome::Kind::Fail, reply.errorString()};
    }
}

} // namespace

struct DestinationWorker::Entry {
    explicit Entry(const RetrySchedule& schedule) : state(schedule) { wake.setSingleShot(true); }

    Destination destination;
    DestinationState state;
    QTimer wake;
    quint64 serial = 0; // the request under way; 0: none
    QPointer<QNetworkReply> reply;
    std::unique_ptr<RawHttpTransport> raw;
};

DestinationWorker::DestinationWorker(const RetrySchedule& schedule, const HttpTimeouts& timeouts,
                                     QObject* parent)
    : QObject(parent), m_schedule(schedule), m_timeouts(timeouts) {}

DestinationWorker::~DestinationWorker() {
    // The thread's loop has ended: what is under way is dropped and deleted now, not later.
    for (auto& [id, entry] : m_entries) {
        if (QNetworkReply* reply = entry->reply.data()) {
            reply->disconnect(this);
            reply->abort();
        }
        if (entry->raw)
            entry->raw->abort();
    }
    m_entries.clear();
    delete m_network;
}

void DestinationWorker::setDestinations(const QList<Destination>& destinations) {
    QStringList kept;
    for (const Destination& destination : destinations) {
        kept += destination.id;
        std::unique_ptr<Entry>& slot = m_entries[destination.id];
        if (!slot) {
            slot = std::make_unique<Entry>(m_schedule);
            const QString id = destination.id;
            connect(&slot->wake, &QTimer::timeout, this, [this, id] {
                if (const auto it = m_entries.find(id); it != m_entries.end()) {
                    it->second->state.wake();
                    drive(*it->second);
                }
            });
        }
        Entry& entry = *slot;
        const bool wasOn = entry.destination.enabled && !entry.destination.id.isEmpty();
        entry.destination = destination;
        if (wasOn && !destination.enabled) {
            // Off: nothing waits any more; a request under way ends as it ends.
            entry.state.stop();
            drive(entry);
        }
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

void DestinationWorker::song(const QString& title) {
    for (auto& [id, entry] : m_entries) {
        if (!entry->destination.enabled)
            continue;
        entry->state.title(title);
        drive(*entry);
    }
}

void DestinationWorker::stop() {
    for (auto& [id, entry] : m_entries) {
        entry->state.stop();
        drive(*entry);
    }
}

void DestinationWorker::test(const QString& id, const QString& title) {
    if (const auto it = m_entries.find(id); it != m_entries.end()) {
        it->second->state.title(title, true);
        drive(*it->second);
    }
}

void DestinationWorker::drive(Entry& entry) {
    using Kind = DestinationState::Output::Kind;
    while (const std::optional<DestinationState::Output> output = entry.state.next()) {
        switch (output->kind) {
        case Kind::Send:
            send(entry, output->text);
            break;
        case Kind::Result:
            emit resultChanged(entry.destination.id, output->result);
            break;
        case Kind::Log:
            emit logLine(entry.destination.name + QStringLiteral(": ") + output->text);
            break;
        case Kind::Wake:
            if (output->number < 0)
                entry.wake.stop();
            else
                entry.wake.start(output->number);
            break;
        }
    }
}

void DestinationWorker::send(Entry& entry, const QString& title) {
    drop(entry); // one request at a time: a state machine that asks again is done with the last
    entry.serial = ++m_lastSerial;
    const QString& id = entry.destination.id;
    const DestinationRequest request = buildDestinationRequest(entry.destination, title);
    if (request.kind != DestinationRequest::Kind::Invalid)
        emit logLine(entry.destination.name + QStringLiteral(": sending to ") + request.target());
    switch (request.kind) {
    case DestinationRequest::Kind::Invalid:
        replyLater(id, entry.serial, {Outcome::Kind::Fail, request.error});
        break;
    case DestinationRequest::Kind::File: {
        const TextFileWrite written = writeTextFile(request.filePath, request.bytes);
        switch (written.kind) {
        case TextFileWrite::Kind::Written:
            replyLater(id, entry.serial, delivered());
            break;
        case TextFileWrite::Kind::Busy:
            replyLater(id, entry.serial, {Outcome::Kind::Retry, written.error});
            break;
        case TextFileWrite::Kind::Refused:
            replyLater(id, entry.serial, {Outcome::Kind::Fail, written.error});
            break;
        }
        break;
    }
    case DestinationRequest::Kind::RawEvent:
        sendRaw(entry, request);
        break;
    case DestinationRequest::Kind::HttpGet:
        sendHttp(entry, request);
        break;
    }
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
    // Strict: the bytes built are the bytes sent, with no percent-encoding made anew.
    const QUrl url = QUrl::fromEncoded(request.url, QUrl::StrictMode);
    QNetworkRequest networkRequest(url);
    networkRequest.setTransferTimeout(m_timeouts.totalMs);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(5);
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    if (!request.user.isEmpty() || !request.password.isEmpty()) {
        // Sent with the first request: stream servers answer 401 without a challenge to retry.
        networkRequest.setRawHeader(
            "Authorization",
            "Basic " + (request.user + QLatin1Char(':') + request.password).toUtf8().toBase64());
    }
    if (!entry.destination.caFile.isEmpty()) {
#if QT_CONFIG(ssl)
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!tls.addCaCertificates(entry.destination.caFile)) {
            replyLater(entry.destination.id, entry.serial,
                       {Outcome::Kind::Fail,
                        QStringLiteral("No certificate in \"%1\"").arg(entry.destination.caFile)});
            return;
        }
        networkRequest.setSslConfiguration(tls);
#else
        replyLater(entry.destination.id, entry.serial,
                   {Outcome::Kind::Fail, QStringLiteral("This build has no TLS")});
        return;
#endif
    }

    QNetworkReply* reply = network().get(networkRequest);
    entry.reply = reply;
    const QString id = entry.destination.id;
    const quint64 serial = entry.serial;
    // Shared by the handlers below; the reply ends before the last of them is gone.
    struct Findings {
        QString certificateProblem;
        QString refusedRedirect;
    };
    const auto findings = std::make_shared<Findings>();
#if QT_CONFIG(ssl)
    // Never ignored: the request ends with the certificate's problem named.
    connect(reply, &QNetworkReply::sslErrors, this, [findings](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts += error.errorString();
        texts.removeDuplicates();
        findings->certificateProblem = texts.join(QStringLiteral("; "));
    });
#endif
    // Within the same scheme only: never from https down to http, nor up from http on a whim.
    const QString scheme = url.scheme().toLower();
    connect(reply, &QNetworkReply::redirected, this, [reply, findings, scheme](const QUrl& to) {
        if (to.scheme().toLower() == scheme) {
            emit reply->redirectAllowed();
            return;
        }
        findings->refusedRedirect = EventLog::withoutCredentials(to.toDisplayString());
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, serial, findings] {
        reply->deleteLater();
        replyLater(id, serial,
                   outcomeOf(*reply, findings->certificateProblem,
                             withoutPassValues(findings->refusedRedirect)));
    });
}

void DestinationWorker::replyLater(const QString& id, quint64 serial, const Outcome& outcome) {
    QMetaObject::invokeMethod(
        this, [this, id, serial, outcome] { reply(id, serial, outcome); }, Qt::QueuedConnection);
}

void DestinationWorker::reply(const QString& id, quint64 serial, const Outcome& outcome) {
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second->serial != serial)
        return; // a request dropped since
    Entry& entry = *it->second;
    entry.serial = 0;
    entry.reply.clear();
    entry.raw.reset(); // its finished() came through the event loop: it is off the stack
    entry.state.replied(outcome);
    drive(entry);
}

void DestinationWorker::drop(Entry& entry) {
    entry.serial = 0;
    if (QNetworkReply* reply = entry.reply.data()) {
        entry.reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (entry.raw) {
        entry.raw->abort();
        entry.raw.reset();
    }
}

QNetworkAccessManager& DestinationWorker::network() {
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}
