// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeReceiver.h"

#include "Wine.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace {

// How often a blocked wait looks at the stop flag.
constexpr int PollSliceMs = 20;
constexpr qsizetype MaxRequestBytes = 64 * 1024;
constexpr int RequestReadMs = 5000;

} // namespace

FakeReceiver::FakeReceiver(Family family, quint16 port)
    : FakeReceiver(family == Family::IPv6 ? QHostAddress(QHostAddress::LocalHostIPv6)
                                          : QHostAddress(QHostAddress::LocalHost),
                   port, {}) {}

FakeReceiver::FakeReceiver(const QHostAddress& address, quint16 port, const QList<Step>& steps)
    : m_address(address.toString()), m_ipv6(address.protocol() == QAbstractSocket::IPv6Protocol),
      m_wantedPort(port), m_steps(steps) {
    // The server is made on the thread that serves it, so that its sockets belong to that thread.
    m_thread.reset(QThread::create([this] { listenAndRun(); }));
    m_thread->start();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_started; });
}

FakeReceiver::~FakeReceiver() {
    m_stop = true;
    m_thread->wait();
}

QString FakeReceiver::hostText() const {
    return m_ipv6 ? QStringLiteral("http://[%1]").arg(m_address)
                  : QStringLiteral("http://") + m_address;
}

void FakeReceiver::answer(const QByteArray& reply) {
    script({Step::send(reply), Step::close()});
}

void FakeReceiver::script(const QList<Step>& steps) {
    std::lock_guard lock(m_mutex);
    m_steps = steps;
}

void FakeReceiver::queue(const QList<Step>& steps) {
    std::lock_guard lock(m_mutex);
    m_queued.append(steps);
}

QList<QByteArray> FakeReceiver::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int FakeReceiver::connectionCount() const {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

bool FakeReceiver::waitForRequests(int n, int ms) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                              [&] { return m_requests.size() >= n; });
}

quint16 FakeReceiver::unusedPort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

void FakeReceiver::listenAndRun() {
    QTcpServer server;
    const bool listening = server.listen(QHostAddress(m_address), m_wantedPort);
    {
        std::lock_guard lock(m_mutex);
        m_listening = listening;
        m_port = listening ? server.serverPort() : 0;
        m_started = true;
    }
    m_changed.notify_all();
    if (listening)
        run(server);
}

void FakeReceiver::run(QTcpServer& server) {
    while (!m_stop) {
        if (!server.hasPendingConnections() && !server.waitForNewConnection(PollSliceMs))
            continue;
        const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        if (!socket)
            continue;
        QList<Step> steps;
        {
            std::lock_guard lock(m_mutex);
            ++m_connections;
            steps = m_queued.isEmpty() ? m_steps : m_queued.takeFirst();
        }
        serve(*socket, steps);
    } // a socket still open is closed (FIN) by its destructor
}

void FakeReceiver::serve(QTcpSocket& socket, const QList<Step>& steps) {
    const QByteArray request = readRequest(socket);
    {
        std::lock_guard lock(m_mutex);
        m_requests.append(request);
    }
    m_changed.notify_all();

    for (const Step& step : steps) {
        if (m_stop)
            break;
        switch (step.kind) {
        case Step::Kind::Send:
            if (!sendAll(socket, step.bytes))
                return;
            break;
        case Step::Kind::Wait:
            pause(step.ms);
            break;
        case Step::Kind::Held:
            while (!m_stop && !m_released)
                QThread::msleep(PollSliceMs);
            break;
        case Step::Kind::Silent:
            waitForPeerClose(socket);
            return;
        case Step::Kind::Reset:
            resetConnection(socket);
            return;
        case Step::Kind::Close:
            socket.disconnectFromHost();
            return;
        case Step::Kind::Trickle:
            while (!m_stop && !step.bytes.isEmpty()) {
                for (const char byte : step.bytes) {
                    if (m_stop || !sendAll(socket, QByteArray(1, byte)))
                        return;
                    pause(step.ms);
                }
            }
            return;
        case Step::Kind::Flood:
            while (!m_stop && !step.bytes.isEmpty()) {
                if (!sendAll(socket, step.bytes))
                    return;
            }
            return;
        }
    }
    socket.disconnectFromHost();
}

namespace {

// A request's body, a POST's, is read with its head: its length, or 0 without one.
qsizetype contentLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("content-length:"))
            return std::max<qsizetype>(0, trimmed.mid(15).trimmed().toLongLong());
    }
    return 0;
}

} // namespace

QByteArray FakeReceiver::readRequest(QTcpSocket& socket) {
    QByteArray request;
    const QDeadlineTimer deadline(RequestReadMs);
    qsizetype whole = -1; // the head's end, and the body its Content-Length announces
    while (!m_stop && !deadline.hasExpired() && request.size() < MaxRequestBytes) {
        socket.waitForReadyRead(PollSliceMs);
        request += socket.readAll(); // Qt keeps what came before a close
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (whole < 0 && end >= 0)
            whole =
                end + 4 + std::min<qsizetype>(contentLength(request.left(end)), MaxRequestBytes);
        if (whole >= 0 && request.size() >= whole) {
            request.truncate(whole);
            break;
        }
        if (socket.state() != QAbstractSocket::ConnectedState)
            break; // the client closed or reset
    }
    return request;
}

bool FakeReceiver::sendAll(QTcpSocket& socket, const QByteArray& bytes) {
    if (socket.write(bytes) != bytes.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        // The client may go away mid-way, as a failing client does.
        if (m_stop || socket.state() == QAbstractSocket::UnconnectedState)
            return false;
        socket.waitForBytesWritten(PollSliceMs);
    }
    return socket.state() != QAbstractSocket::UnconnectedState;
}

void FakeReceiver::pause(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!m_stop && !deadline.hasExpired())
        QThread::msleep(std::clamp(deadline.remainingTime(), qint64(1), qint64(PollSliceMs)));
}

void FakeReceiver::waitForPeerClose(QTcpSocket& socket) {
    while (!m_stop && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(PollSliceMs);
        socket.readAll();
    }
}

bool FakeReceiver::canReset() {
    return !runningUnderWine();
}

QString FakeReceiver::cannotPlay(const QList<Step>& script) {
    const bool resets = std::any_of(script.begin(), script.end(), [](const Step& step) {
        return step.kind == Step::Kind::Reset;
    });
    if (resets && !canReset())
        return QStringLiteral("no reset to send: Wine's sockets close with FIN whatever the "
                              "linger time (Windows sends RST)");
    return QString();
}

bool FakeReceiver::resetsAfterSending(const QList<Step>& script) {
    bool sent = false;
    for (const Step& step : script) {
        if (step.kind == Step::Kind::Send)
            sent = true;
        else if (step.kind == Step::Kind::Reset)
            return sent;
    }
    return false;
}
