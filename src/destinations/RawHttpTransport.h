// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/HttpGet.h"
#include "events/HttpReply.h"
#include "events/HttpRequest.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// The window receiver's request to another receiver, without blocking: the same bytes
// (buildHttpRequest), the same reply rules (HttpReply), the same time-outs and the same IPv4
// unless the host is bracketed, but carried by the event loop of the thread it lives in.
// One request per object; finished() comes exactly once, unless abort() came first.
class RawHttpTransport : public QObject {
    Q_OBJECT
public:
    RawHttpTransport(const QString& url, const HttpTimeouts& timeouts, QObject* parent = nullptr);
    ~RawHttpTransport() override;

    void start();
    // Drops the connection; finished() is not emitted any more.
    void abort();

signals:
    void finished(const HttpResult& result);

private:
    void connected();
    void readable();
    void peerClosed();
    void socketError();
    void finish(HttpFailure failure);
    void touch(); // bytes moved: the silence begins again

    QString m_url;
    HttpTimeouts m_timeouts;
    std::optional<HttpRequest> m_request;
    QTcpSocket* m_socket = nullptr;
    HttpReply m_reply;
    bool m_answered = false;
    bool m_connected = false;
    bool m_done = false;
    QTimer m_connectTimer;
    QTimer m_silenceTimer;
    QTimer m_wholeTimer;
};
