// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpGet.h"

#include "events/HttpReply.h"
#include "events/HttpRequest.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <algorithm>
#include <optional>

namespace {

const char* const ConnectionFailedSource =
    QT_TRANSLATE_NOOP("StatusText", "ERROR: Connection failed!");
const QString ConnectionFailed = QString::fromLatin1(ConnectionFailedSource);

QDeadlineTimer deadlineIn(int ms) {
    return QDeadlineTimer(ms, Qt::PreciseTimer);
}

// What is left of the deadline, in milliseconds; 0 once it has passed.
int msLeft(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

int msLeft(const QDeadlineTimer& first, const QDeadlineTimer& second) {
    return std::min(msLeft(first), msLeft(second));
}

// The addresses to connect to: a literal address as it stands, else what the lookup finds
// within `ms`. A host in square brackets is reached over IPv6 only, any other over IPv4 only.
QList<QHostAddress> addressesOf(const HttpRequest& request, int ms, const HostLookup& lookup) {
    const auto family =
        request.ipv6 ? QAbstractSocket::IPv6Protocol : QAbstractSocket::IPv4Protocol;
    QHostAddress literal;
    QList<QHostAddress> addresses = literal.setAddress(request.host)
                                        ? QList<QHostAddress>{literal}
                                        : lookUpHostWithin(ms, request.host, family, lookup);
    addresses.removeIf([&](const QHostAddress& address) { return address.protocol() != family; });
    return addresses;
}

// Connects to one address before the deadline. Qt's wait may end early in two ways: with the
// attempt still under way, or with the attempt dropped as at Qt's own time-out. While time is
// left, the first is waited for again and the second made again; a refusal ends it.
HttpFailure connectTo(QTcpSocket& socket, const QHostAddress& address, quint16 port,
                      const QDeadlineTimer& deadline, const SocketWaits& waits) {
    for (int wait = msLeft(deadline); wait > 0; wait = msLeft(deadline)) {
        if (socket.state() == QAbstractSocket::UnconnectedState)
            socket.connectToHost(address, port);
        if (waits.connected(socket, wait))
            return HttpFailure::None;
        if (socket.state() != QAbstractSocket::ConnectingState &&
            socket.error() != QAbstractSocket::SocketTimeoutError)
            return socket.error() == QAbstractSocket::ConnectionRefusedError
                       ? HttpFailure::Refused
                       : HttpFailure::Unreachable;
    }
    return HttpFailure::TimedOut;
}

HttpResult failed(HttpFailure failure, const HttpReply& reply = HttpReply(),
                  bool answered = false) {
    return {ConnectionFailed, failure, answered, reply.statusCode()};
}

// Runs one request on a socket that the caller closes. Every wait is bounded by its own
// time-out and by what is left of the whole request's time; a wait that returns early without
// a failure changes neither.
HttpResult exchange(QTcpSocket& socket, const HttpRequest& request, const HttpTimeouts& timeouts,
                    const HostLookup& lookup, const SocketWaits& waits) {
    const QDeadlineTimer whole = deadlineIn(timeouts.totalMs);
    // The lookup and the connection share the connect time-out: a resolver that never answers
    // must not hold the window longer than a receiver that never accepts.
    const QDeadlineTimer connecting = std::min(whole, deadlineIn(timeouts.connectMs));

    HttpFailure connection = HttpFailure::NameNotFound;
    for (const QHostAddress& address : addressesOf(request, msLeft(connecting), lookup)) {
        connection = connectTo(socket, address, request.port, connecting, waits);
        if (connection == HttpFailure::None)
            break;
        socket.abort(); // refused or unreachable: the next address, while time is left
    }
    if (connection != HttpFailure::None)
        return failed(connection);

    // Silence is counted from the last bytes that moved, either way.
    QDeadlineTimer silence = deadlineIn(timeouts.silenceMs);
    if (socket.write(request.bytes) != request.bytes.size())
        return failed(HttpFailure::Reset);
    while (socket.bytesToWrite() > 0) {
        const int wait = msLeft(silence, whole);
        if (wait <= 0)
            return failed(HttpFailure::TimedOut);
        const qint64 unsent = socket.bytesToWrite();
        if (!waits.bytesWritten(socket, wait) && socket.state() != QAbstractSocket::ConnectedState)
            return failed(HttpFailure::Reset); // the connection failed or closed
        if (socket.bytesToWrite() < unsent)
            silence = deadlineIn(timeouts.silenceMs);
    }

    HttpReply reply;
    bool answered = false;
    const auto feed = [&](const QByteArray& bytes) {
        answered = answered || !bytes.isEmpty();
        return reply.feed(bytes);
    };
    bool broken = false;
    silence = deadlineIn(timeouts.silenceMs);
    for (;;) {
        if (socket.bytesAvailable() > 0) {
            silence = deadlineIn(timeouts.silenceMs);
            if (feed(socket.readAll()) != HttpReply::State::NeedMore)
                break;
        }
        if (broken)
            return failed(HttpFailure::Reset, reply, answered); // before the reply was complete
        if (socket.state() != QAbstractSocket::ConnectedState) {
            // The peer closed normally: a body without a length, or cut short, ends here.
            if (feed(socket.readAll()) == HttpReply::State::NeedMore &&
                reply.peerClosed() != HttpReply::State::Done)
                return failed(HttpFailure::Closed, reply, answered);
            break;
        }
        const int wait = msLeft(silence, whole);
        if (wait <= 0)
            return failed(HttpFailure::TimedOut, reply, answered);
        switch (waits.readable(socket.socketDescriptor(), wait)) {
        case SocketWait::TimedOut:
            continue; // whether it was time is for the deadlines above to say
        case SocketWait::Broken:
            broken = true; // what arrived before the reset may still complete the reply
            break;
        case SocketWait::Readable:
            break;
        }
        // Something is waiting: let Qt take it (or notice the close) without waiting again.
        socket.waitForReadyRead(0);
    }
    if (reply.state() != HttpReply::State::Done)
        return failed(HttpFailure::Rejected, reply, answered);
    return {reply.text(), HttpFailure::None, true, reply.statusCode()};
}

} // namespace

SocketWaits systemSocketWaits() {
    return {
        [](QTcpSocket& socket, int ms) { return socket.waitForConnected(ms); },
        [](QTcpSocket& socket, int ms) { return socket.waitForBytesWritten(ms); },
        waitForSocket,
    };
}

bool HttpResult::noConnection() const {
    switch (failure) {
    case HttpFailure::None:
    case HttpFailure::NotSent:
    case HttpFailure::Rejected:
        return false;
    default:
        return !answered;
    }
}

ShownText shownFailure(HttpFailure failure) {
    switch (failure) {
    case HttpFailure::None:
        break;
    case HttpFailure::NotSent:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "not sent"));
    case HttpFailure::NameNotFound:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "name not found"));
    case HttpFailure::Refused:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "refused"));
    case HttpFailure::Unreachable:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "unreachable"));
    case HttpFailure::TimedOut:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "time-out"));
    case HttpFailure::Reset:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "reset"));
    case HttpFailure::Closed:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "closed"));
    case HttpFailure::Rejected:
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "rejected"));
    }
    return {};
}

QString describeFailure(HttpFailure failure) {
    return shownFailure(failure).text;
}

HttpResult HttpGetResult(const QString& url, const HttpTimeouts& timeouts, const HostLookup& lookup,
                         const SocketWaits& waits) {
    try {
        const std::optional<HttpRequest> request = buildHttpRequest(url);
        if (!request)
            return failed(HttpFailure::NotSent); // nothing is sent for a URL that cannot be sent

        QTcpSocket socket;
        HttpResult result = exchange(socket, *request, timeouts, lookup, waits);
        socket.abort(); // one connection per request, never kept
        return result;
    } catch (...) {
        // The sender never fails to its caller, not even when memory runs out.
        return failed(HttpFailure::NotSent);
    }
}

QString HttpGet(const QString& url, const HttpTimeouts& timeouts, const HostLookup& lookup,
                const SocketWaits& waits) {
    return HttpGetResult(url, timeouts, lookup, waits).text;
}

ShownText HttpResult::shown() const {
    if (failure != HttpFailure::None && text == ConnectionFailed)
        return ShownText::own(ConnectionFailedSource);
    return ShownText(text);
}
