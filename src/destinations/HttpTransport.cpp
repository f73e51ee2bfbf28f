// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslError>
#endif

using Outcome = DestinationState::Outcome;

namespace {

// Shoutcast 1 answers its admin.cgi only to a browser's name; the others do not mind.
const QByteArray UserAgent = "Mozilla/5.0 (compatible; Velumar)";

// Enough to take any reply a server sends to a title; Qt reads no further ahead than this.
constexpr qint64 ReadBufferBytes = 64 * 1024;

QUrl originOf(const QUrl& url) {
    QUrl origin;
    origin.setScheme(url.scheme().toLower());
    origin.setHost(url.host().toLower());
    origin.setPort(url.port(origin.scheme() == QLatin1String("https") ? 443 : 80));
    return origin;
}

// Where a redirect leads, for a text: its scheme, host and port alone. Its path and query, where
// a server may have put anything (the password too), are not shown.
QString where(const QUrl& url) {
    QUrl shown;
    shown.setScheme(url.scheme().toLower());
    shown.setHost(url.host());
    shown.setPort(url.port());
    return shown.toString();
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// 2xx delivers; a refused password or another 4xx will not change by itself; a server error or
// a missing peer may.
Outcome outcomeOf(QNetworkReply& reply, const QString& certificateProblem) {
    if (!certificateProblem.isEmpty())
        return {Outcome::Kind::Fail,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Certificate error: %1"),
                               {certificateProblem})};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0) {
        const QString reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        const QString http = QStringLiteral("HTTP %1%2")
                                 .arg(status)
                                 .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
        if (status >= 200 && status < 300)
            return {Outcome::Kind::Delivered,
                    ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Delivered"))};
        // The server's status line is shown as it came.
        if (status == 401 || status == 403)
            return {
                Outcome::Kind::Fail,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Wrong user name or password (%1)"),
                               {http})};
        if (status >= 500)
            return {Outcome::Kind::Retry,
                    ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Server error (%1)"), {http})};
        return {Outcome::Kind::Fail,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Refused (%1)"), {http})};
    }
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return {Outcome::Kind::Retry,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Connection refused"))};
    case QNetworkReply::HostNotFoundError:
        return {Outcome::Kind::Retry,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Host not found"))};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // what the transfer time-out ends with
        return {Outcome::Kind::Retry,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "No answer in time"))};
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

QString seconds(int ms) {
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace

HttpTransport::HttpTransport(QNetworkAccessManager& network, const DestinationRequest& request,
                             const QString& caFile, const HttpTimeouts& timeouts, QObject* parent)
    : QObject(parent), m_network(network), m_request(request), m_caFile(caFile),
      m_timeouts(timeouts), m_secrets(secretForms(request.user, request.password)) {
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // Bytes may still be coming, a few at a time: the request has had its time.
        finish({Outcome::Kind::Retry,
                ShownText::own(
                    QT_TRANSLATE_NOOP("StatusText", "No answer in time (none complete within %1)"),
                    {seconds(m_timeouts.totalMs)})});
    });
}

HttpTransport::~HttpTransport() {
    abort();
}

void HttpTransport::start() {
    // Strict: the bytes built are the bytes sent, with no percent-encoding made anew.
    const QUrl url = QUrl::fromEncoded(m_request.url, QUrl::StrictMode);
    m_origin = originOf(url);
    m_post = m_request.kind == DestinationRequest::Kind::HttpPost;
    m_deadline.start(m_timeouts.totalMs);
    send(url);
}

void HttpTransport::abort() {
    m_done = true;
    m_deadline.stop();
    dropReply();
}

void HttpTransport::dropReply() {
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpTransport::send(const QUrl& url) {
    QNetworkRequest request(url);
    // Silence between bytes; the whole request has m_deadline.
    request.setTransferTimeout(std::min(m_timeouts.silenceMs, m_timeouts.totalMs));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    const bool sameOrigin = originOf(url) == m_origin;
    if (m_post && !m_request.contentType.isEmpty())
        request.setRawHeader("Content-Type", m_request.contentType);
    // The lines go to their own origin alone; a redirect elsewhere is not followed (redirect()).
    for (const DestinationRequest::Header& header : m_request.headers) {
        // A GET after a redirect carries no body, so nothing to name the type of.
        if (!m_post && header.name.compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        if (sameOrigin)
            request.setRawHeader(header.name, header.value);
    }
    // Basic with a user name only ("Basic :key" is no credential any server asks for), and only
    // to the origin it was set up for.
    if (!m_request.user.isEmpty() && sameOrigin) {
        // Sent with the first request: stream servers answer 401 without a challenge to retry.
        request.setRawHeader(
            "Authorization",
            "Basic " +
                (m_request.user + QLatin1Char(':') + m_request.password).toUtf8().toBase64());
    }
    if (!m_caFile.isEmpty()) {
#if QT_CONFIG(ssl)
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!tls.addCaCertificates(m_caFile)) {
            finishLater({Outcome::Kind::Fail,
                         ShownText::own(QT_TRANSLATE_NOOP("StatusText", "No certificate in \"%1\""),
                                        {m_caFile})});
            return;
        }
        request.setSslConfiguration(tls);
#else
        finishLater({Outcome::Kind::Fail,
                     ShownText::own(QT_TRANSLATE_NOOP("StatusText", "This build has no TLS"))});
        return;
#endif
    }

    QNetworkReply* reply =
        m_post ? m_network.post(request, m_request.body) : m_network.get(request);
    m_reply = reply;
    m_bodyBytes = 0;
    reply->setReadBufferSize(ReadBufferBytes);
#if QT_CONFIG(ssl)
    // Never ignored: the request ends with the certificate's problem named.
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts += error.errorString();
        texts.removeDuplicates();
        m_certificateProblem = texts.join(QStringLiteral("; "));
    });
#endif
    connect(reply, &QNetworkReply::readyRead, this, &HttpTransport::readBody);
    connect(reply, &QNetworkReply::finished, this, &HttpTransport::replyFinished);
}

void HttpTransport::readBody() {
    if (!m_reply)
        return;
    // Only the status counts: the body is read to keep the connection going, and dropped.
    m_bodyBytes += m_reply->readAll().size();
    if (m_bodyBytes > MaxReplyBytes)
        finish({Outcome::Kind::Fail,
                ShownText::own(
                    QT_TRANSLATE_NOOP("StatusText",
                                      "The server's answer passed %1 MiB, not read further"),
                    {QString::number(MaxReplyBytes / (1024 * 1024))})});
}

void HttpTransport::replyFinished() {
    QNetworkReply* reply = m_reply.data();
    if (!reply || m_done)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(status) && m_certificateProblem.isEmpty() && reply->hasRawHeader("Location")) {
        const QUrl to = reply->url().resolved(
            QUrl::fromEncoded(reply->rawHeader("Location").trimmed(), QUrl::TolerantMode));
        redirect(to, status);
        return;
    }
    finish(outcomeOf(*reply, m_certificateProblem));
}

void HttpTransport::redirect(const QUrl& to, int status) {
    const QUrl from = m_reply ? m_reply->url() : QUrl();
    dropReply();
    const QString shown = where(to);
    if (++m_redirects > MaxRedirects) {
        finish(
            {Outcome::Kind::Fail,
             ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                              "More than %1 redirects, not followed further: %2"),
                            {QString::number(MaxRedirects), shown})});
        return;
    }
    const QString scheme = to.scheme().toLower();
    if (!to.isValid() || to.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        finish({Outcome::Kind::Fail,
                ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                 "Redirected to an address that is not http or "
                                                 "https, not followed: %1"),
                               {shown})});
        return;
    }
    if (from.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http")) {
        finish({Outcome::Kind::Fail,
                ShownText::own(
                    QT_TRANSLATE_NOOP("StatusText",
                                      "Redirected from https down to http, not followed: %1"),
                    {shown})});
        return;
    }
    if (originOf(to) != m_origin) {
        // In any of its forms, or in a mix of them once the address is decoded.
        const QString encoded = QString::fromUtf8(to.toEncoded());
        const QString decoded = QUrl::fromPercentEncoding(to.toEncoded());
        const bool carriesPassword =
            !m_request.password.isEmpty() &&
            (decoded.contains(m_request.password) ||
             std::any_of(m_secrets.cbegin(), m_secrets.cend(), [&](const QString& form) {
                 return encoded.contains(form, Qt::CaseInsensitive);
             }));
        if (m_request.needsCredentials || carriesPassword) {
            finish({Outcome::Kind::Fail,
                    ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                     "Redirected to another server, not followed "
                                                     "(the password goes only to %1): %2"),
                                   {m_origin.toString(), shown})});
            return;
        }
        // Any line may be a key under a name of its own, and the body is meant for the server
        // that takes those lines: the request is not sent elsewhere, with them or without.
        if (!m_request.headers.isEmpty()) {
            finish({Outcome::Kind::Fail,
                    ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                     "Redirected to another server, not followed "
                                                     "(the hook's header lines go only to %1): %2"),
                                   {m_origin.toString(), shown})});
            return;
        }
    }
    // 307 and 308 repeat the request as it was; the others ask for a GET of the new address.
    if (m_post && status != 307 && status != 308)
        m_post = false;
    send(to);
}

void HttpTransport::finish(const Outcome& outcome) {
    if (m_done)
        return;
    abort();
    emit finished(outcome);
}

void HttpTransport::finishLater(const Outcome& outcome) {
    QMetaObject::invokeMethod(
        this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
}
