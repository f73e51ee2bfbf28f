// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/RawHttpTransport.h"

#include <QTcpSocket>

#include <algorithm>

namespace {
const QString ConnectionFailed = QStringLiteral("ERROR: Connection failed!");
}

RawHttpTransport::RawHttpTransport(const QString& url, const HttpTimeouts& timeouts,
                                   QObject* parent)
    : QObject(parent), m_url(url), m_timeouts(timeouts) {
    for (QTimer* timer : {&m_connectTimer, &m_silenceTimer, &m_wholeTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this] { finish(HttpFailure::TimedOut); });
    }
}

RawHttpTransport::~RawHttpTransport() {
    abort();
}

void RawHttpTransport::start() {
    try {
        m_request = buildHttpRequest(m_url);
    } catch (...) {
        m_request.reset();
    }
    if (!m_request) {
        // Reported from the event loop, as every other ending is.
        QTimer::singleShot(0, this, [this] { finish(HttpFailure::NotSent); });
        return;
    }
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &RawHttpTransport::connected);
    connect(m_socket, &QTcpSocket::readyRead, this, &RawHttpTransport::readable);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &RawHttpTransport::touch);
    connect(m_socket, &QTcpSocket::disconnected, this, &RawHttpTransport::peerClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &RawHttpTransport::socketError);
    m_connectTimer.start(std::min(m_timeouts.connectMs, m_timeouts.totalMs));
    m_wholeTimer.start(m_timeouts.totalMs);
    // As the window's client: IPv6 only for a host written in brackets, else IPv4 only.
    m_socket->connectToHost(m_request->host, m_request->port, QIODevice::ReadWrite,
                            m_request->ipv6 ? QAbstractSocket::IPv6Protocol
                                            : QAbstractSocket::IPv4Protocol);
}

void RawHttpTransport::abort() {
    m_done = true;
    m_connectTimer.stop();
    m_silenceTimer.stop();
    m_wholeTimer.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void RawHttpTransport::connected() {
    m_connected = true;
    m_connectTimer.stop();
    touch();
    if (m_socket->write(m_request->bytes) != m_request->bytes.size())
        finish(HttpFailure::Reset);
}

void RawHttpTransport::touch() {
    if (!m_done)
        m_silenceTimer.start(m_timeouts.silenceMs);
}

void RawHttpTransport::readable() {
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    m_answered = true;
    touch();
    if (m_reply.feed(bytes) != HttpReply::State::NeedMore)
        finish(m_reply.state() == HttpReply::State::Done ? HttpFailure::None
                                                         : HttpFailure::Rejected);
}

void RawHttpTransport::peerClosed() {
    if (m_done)
        return;
    const QByteArray rest = m_socket->readAll();
    m_answered = m_answered || !rest.isEmpty();
    if (m_reply.feed(rest) == HttpReply::State::NeedMore)
        m_reply.peerClosed();
    switch (m_reply.state()) {
    case HttpReply::State::Done:
        finish(HttpFailure::None);
        break;
    case HttpReply::State::Failed:
        finish(HttpFailure::Rejected);
        break;
    case HttpReply::State::NeedMore:
        finish(HttpFailure::Closed);
        break;
    }
}

void RawHttpTransport::socketError() {
    if (m_done)
        return;
    switch (m_socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        peerClosed(); // a close in the middle of the reply is for the reply to judge
        break;
    case QAbstractSocket::ConnectionRefusedError:
        finish(HttpFailure::Refused);
        break;
    case QAbstractSocket::HostNotFoundError:
        finish(HttpFailure::NameNotFound);
        break;
    case QAbstractSocket::SocketTimeoutError:
        finish(HttpFailure::TimedOut);
        break;
    default:
        finish(m_connected ? HttpFailure::Reset : HttpFailure::Unreachable);
        break;
    }
}

void RawHttpTransport::finish(HttpFailure failure) {
    if (m_done)
        return;
    const bool answered = m_answered;
    abort();
    HttpResult result{ConnectionFailed, failure, answered, m_reply.statusCode()};
    if (failure == HttpFailure::None)
        result.text = m_reply.text();
    emit finished(result);
}
