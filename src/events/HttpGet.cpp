#include "events/HttpGet.h"

#include "events/HttpReply.h"
#include "events/HttpRequest.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <algorithm>
#include <optional>

namespace {

const QString ConnectionFailed = QStringLiteral("ERROR: Connection failed!");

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

// Runs one request on a socket that the caller closes. Every wait is bounded by its own
// time-out and by what is left of the whole request's time.
std::optional<QString> exchange(QTcpSocket& socket, const HttpRequest& request,
                                const HttpTimeouts& timeouts, const HostLookup& lookup) {
    QElapsedTimer clock;
    clock.start();
    const auto waitFor = [&](int limitMs) {
        return static_cast<int>(std::clamp<qint64>(
            std::min<qint64>(limitMs, timeouts.totalMs - clock.elapsed()), 0, limitMs));
    };
    // The lookup and the connection share the connect time-out: a resolver that never answers
    // must not hold the window longer than a receiver that never accepts.
    const auto connectLeft = [&] {
        return waitFor(static_cast<int>(std::max<qint64>(0, timeouts.connectMs - clock.elapsed())));
    };

    bool connected = false;
    for (const QHostAddress& address : addressesOf(request, connectLeft(), lookup)) {
        const int wait = connectLeft();
        if (wait <= 0)
            break;
        socket.connectToHost(address, request.port);
        connected = socket.waitForConnected(wait);
        if (connected)
            break;
        socket.abort(); // refused or unreachable: the next address, while time is left
    }
    if (!connected)
        return std::nullopt;

    if (socket.write(request.bytes) != request.bytes.size())
        return std::nullopt;
    while (socket.bytesToWrite() > 0) {
        const int wait = waitFor(timeouts.silenceMs);
        if (wait <= 0 || !socket.waitForBytesWritten(wait))
            return std::nullopt;
    }

    HttpReply reply;
    bool broken = false;
    for (;;) {
        if (socket.bytesAvailable() > 0 &&
            reply.feed(socket.readAll()) != HttpReply::State::NeedMore)
            break;
        if (broken)
            return std::nullopt; // reset before the reply was complete: the request failed
        if (socket.state() != QAbstractSocket::ConnectedState) {
            // The peer closed normally: a body without a length, or cut short, ends here.
            reply.feed(socket.readAll());
            reply.peerClosed();
            break;
        }
        const int wait = waitFor(timeouts.silenceMs);
        if (wait <= 0)
            return std::nullopt;
        switch (waitForSocket(socket.socketDescriptor(), wait)) {
        case SocketWait::TimedOut:
            return std::nullopt;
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
        return std::nullopt;
    return reply.text();
}

} // namespace

QString HttpGet(const QString& url, const HttpTimeouts& timeouts, const HostLookup& lookup) {
    try {
        const std::optional<HttpRequest> request = buildHttpRequest(url);
        if (!request)
            return ConnectionFailed; // nothing is sent for a URL that cannot be sent

        QTcpSocket socket;
        const std::optional<QString> text = exchange(socket, *request, timeouts, lookup);
        socket.abort(); // one connection per request, never kept
        return text.value_or(ConnectionFailed);
    } catch (...) {
        // The sender never fails to its caller, not even when memory runs out.
        return ConnectionFailed;
    }
}
