// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance/SingleCopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

const QByteArray BringForwardRequest = "show\n";
const QByteArray BroughtForwardAnswer = "shown\n";

// The first copy claims before it listens: a start in between finds no socket for a moment.
constexpr int ConnectWithinMs = 3000;
constexpr int RetryConnectAfterMs = 100;
// The running copy answers at once unless its thread is busy with a request, which may take
// up to 20 s; the later copy does not wait for that.
constexpr int AnswerWithinMs = 2000;

// What the running copy takes from a later start: one short line, within a short time. Anything
// else (a line too long, more bytes without a line, or silence) is dropped without holding the
// window or its memory: any program of this user can connect.
constexpr qint64 LongestRequest = 64;
constexpr int RequestWithinMs = 2000;

// A mutex name may be MAX_PATH characters long.
constexpr qsizetype LongestMutexName = 260;

// The lower-case hexadecimal SHA-256 of text's UTF-8 bytes.
QString Sha256Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

TSingleCopy::TSingleCopy(const QString& settingsFile, QObject* parent) : QObject(parent) {
    const QString file = QFileInfo(settingsFile).absoluteFilePath();
    Outcome outcome = Outcome::Unavailable;
    FClaim = TakeClaim(file, outcome);
    FFirst = outcome != Outcome::HeldElsewhere;
    FChannel = ChannelName(file);
    if (outcome == Outcome::Taken)
        Listen();
}

TSingleCopy::~TSingleCopy() = default;

void TSingleCopy::OnHandOver(std::function<void()> bringForward) {
    FBringForward = std::move(bringForward);
}

void TSingleCopy::HandOver() {
    if (FChannel.isEmpty())
        return;
    QLocalSocket socket;
    const QDeadlineTimer connectBy(ConnectWithinMs);
    for (;;) {
        Reach(socket, FChannel);
        if (socket.waitForConnected(int(connectBy.remainingTime())))
            break;
        if (connectBy.hasExpired())
            return;
        QThread::msleep(RetryConnectAfterMs);
    }
    LetComeForward(socket);
    socket.write(BringForwardRequest);
    socket.waitForBytesWritten(AnswerWithinMs);
    socket.waitForReadyRead(AnswerWithinMs);
    socket.abort();
}

void TSingleCopy::Listen() {
    if (FChannel.isEmpty())
        return;
    // Without a server later starts still end; they only cannot bring this window forward.
    FServer = Serve(*FClaim, FChannel, this);
    if (FServer == nullptr)
        return;
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            // The socket reads no more than a request's worth from the system.
            socket->setReadBufferSize(LongestRequest);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(RequestWithinMs, socket, [socket] { Drop(socket); });
            Answer(socket);
        }
    });
}

void TSingleCopy::Answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= LongestRequest)
            Drop(socket);
        return;
    }
    if (socket->readLine(LongestRequest) != BringForwardRequest) {
        Drop(socket);
        return;
    }
    // One request per connection: whatever follows is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (FBringForward)
        FBringForward();
    // The later start closes the connection once it has the answer (closing it here could
    // discard the answer unread: a pipe's server end drops what the client has not read).
    socket->write(BroughtForwardAnswer);
    socket->flush();
}

void TSingleCopy::Drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

QString TSingleCopy::ShortHash(const QString& text) {
    return Sha256Hex(text).left(32);
}

QString TSingleCopy::MutexName(const QString& settingsFile) {
    const QString prefix = QStringLiteral("Local\\Velumar-");
    QString path = LowerCase(settingsFile);
    path.replace(u'\\', u'/');
    if (prefix.size() + path.size() <= LongestMutexName)
        return prefix + path;
    return prefix + Sha256Hex(path);
}
