// SPDX-License-Identifier: GPL-3.0-or-later
// A demo event receiver: listens on the loopback address, prints every event it receives and
// answers "OK". Point the program at it to watch song events arrive.
#include "EventRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// A connection that sends nothing for this long is dropped, so an idle client cannot pile up.
constexpr int IdleTimeoutMs = 10000;
constexpr quint16 DefaultPort = 8181;

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Bytes as printable text: control bytes (a terminal would obey some of them) as \xNN.
QString printable(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x20 || c == 0x7F)
            text += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            text += QChar(c); // the sender puts one byte per character, Latin-1 at most
    }
    return text;
}

void printEvent(const EventRequest& request) {
    QTextStream& stream = out();
    stream << '[' << QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) << "] "
           << printable(request.requestLine) << '\n'
           << "  title:    " << printable(request.title) << '\n'
           << "  songtype: " << printable(request.songType) << '\n'
           << "  duration: " << printable(request.duration) << '\n';
    for (const auto& [key, value] : request.otherFields)
        stream << "  " << printable(key) << ": " << printable(value) << '\n';
    stream.flush();
}

void printRefused(const QByteArray& requestLine, const char* why) {
    out() << '[' << QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) << "] " << why << ": "
          << printable(requestLine) << '\n';
    out().flush();
}

// Reads one request head per connection, prints it, answers and closes.
void serve(QTcpSocket* socket, const QByteArray& replyBody) {
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->start(IdleTimeoutMs);
    QObject::connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

    struct Connection {
        QByteArray head;
        bool answered = false;
    };
    auto state = std::make_shared<Connection>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, idle, state, replyBody] {
        if (state->answered) {
            socket->readAll(); // one request per connection: the rest is ignored
            return;
        }
        state->head.append(socket->readAll());
        idle->start(IdleTimeoutMs); // also bounds the wait for the client to take the answer
        const qsizetype end = requestHeadEnd(state->head);
        if (end < 0 && state->head.size() <= MaxRequestHeadBytes)
            return;
        state->answered = true;
        if (end < 0) {
            printRefused(state->head.left(200), "request head too long");
            socket->write(badRequestReply());
        } else if (const auto request = parseEventRequest(state->head.left(end))) {
            printEvent(*request);
            socket->write(okReply(replyBody));
        } else {
            printRefused(state->head.left(state->head.indexOf("\r\n")), "not a GET request");
            socket->write(badRequestReply());
        }
        socket->disconnectFromHost();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velumar-receiver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Demo event receiver: prints each song event and answers OK."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1 to listen on (0: any free port). Default 8181."),
        QStringLiteral("port"), QString::number(DefaultPort));
    const QCommandLineOption replyOption(
        QStringLiteral("reply"),
        QStringLiteral("Body of every answer. Default OK; anything without OK counts as refused."),
        QStringLiteral("text"), QStringLiteral("OK"));
    parser.addOption(portOption);
    parser.addOption(replyOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "velumar-receiver: not a port number: %s\n",
                     qPrintable(parser.value(portOption)));
        return 2;
    }
    const QByteArray replyBody = parser.value(replyOption).toUtf8();

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        std::fprintf(stderr, "velumar-receiver: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, replyBody] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            serve(socket, replyBody);
    });
    out() << "Listening on 127.0.0.1:" << server.serverPort() << " (Ctrl+C ends)" << '\n';
    out().flush();
    return app.exec();
}
