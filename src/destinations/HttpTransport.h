// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationRequest.h"
#include "destinations/DestinationState.h"
#include "events/HttpGet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One GET or POST of a destination through Qt's client, bounded and careful with the credentials:
// - the whole request, redirects included, ends within `totalMs` (Qt's transfer time-out only
//   measures silence, so a server that sends a byte now and then would hold it for ever);
// - the reply's body is read as it comes and dropped; past MaxReplyBytes the request ends;
// - redirects are followed here, at most MaxRedirects of them: http up to https, never https
//   down to http; HTTP Basic goes only to the origin (scheme, host, port) it was set up for, and
//   a redirect to another origin is followed without it, or refused where the request cannot work
//   without its credentials, would carry its password there in the address, or has header lines
//   of its own (which go to their origin alone, whatever their names);
// - a POST redirected by 307 or 308 is sent again with its body; by 301, 302 or 303 it becomes a
//   GET without a body, as browsers and RFC 9110 have it (a 303 is the server's "taken, see
//   there").
// finished() comes exactly once, from the event loop, unless abort() or the destructor came
// first.
class HttpTransport : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 MaxReplyBytes = 1024 * 1024;
    static constexpr int MaxRedirects = 5;

    HttpTransport(QNetworkAccessManager& network, const DestinationRequest& request,
                  const QString& caFile, const HttpTimeouts& timeouts, QObject* parent = nullptr);
    ~HttpTransport() override;

    void start();
    void abort();

signals:
    void finished(const DestinationState::Outcome& outcome);

private:
    void send(const QUrl& url);
    void replyFinished();
    void readBody();
    void redirect(const QUrl& to, int status);
    void finish(const DestinationState::Outcome& outcome);
    void finishLater(const DestinationState::Outcome& outcome);
    void dropReply();

    QNetworkAccessManager& m_network;
    DestinationRequest m_request;
    QString m_caFile;
    HttpTimeouts m_timeouts;
    QUrl m_origin; // scheme, host and port of the address set up
    QStringList m_secrets;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    bool m_post = false; // until a redirect turns the POST into a GET
    int m_redirects = 0;
    qint64 m_bodyBytes = 0;
    QString m_certificateProblem;
    bool m_done = false;
};
