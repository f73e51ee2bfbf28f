// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance/SingleCopy.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

// The claim is the listening socket itself, in Linux's abstract socket namespace, under a name
// made of the user's id and the settings file's hash. Binding a name there succeeds for one
// socket only, and the name goes with the socket: with the process, so a copy that crashed or
// was killed leaves nothing behind. Nothing in the name comes from the environment or a folder:
// a start from the desktop and one from cron or a script, with another XDG_RUNTIME_DIR or TMPDIR
// or none at all, meet there; nothing is written anywhere, so no folder needs to exist or be
// writable, and no cleaner of temporary files can take the claim away.
//
// The namespace has no permissions: another user could take the name first. A name held by a
// socket of another user is not this user's running copy, so this copy then runs as if alone
// rather than not at all.

class TSingleCopy::Claim {
public:
    std::unique_ptr<QLocalServer> server = std::make_unique<QLocalServer>();
};

void TSingleCopy::ClaimDeleter::operator()(Claim* claim) const {
    delete claim;
}

namespace {

// A copy that holds the name listens a moment after it binds; a name that refuses connections
// for longer than this is not a running copy's.
constexpr int RefusedForMs = 1000;
constexpr int RetryAfterMs = 50;
// A running copy busy with a slow receiver may not accept at once; it is one all the same.
constexpr int AcceptWithinMs = 2000;

} // namespace

TSingleCopy::ClaimPtr TSingleCopy::TakeClaim(const QString& settingsFile, Outcome& outcome) {
    const QString channel = ChannelName(settingsFile);
    ClaimPtr claim(new Claim);
    claim->server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (claim->server->listen(channel)) {
        outcome = Outcome::Taken;
        return claim;
    }
    outcome = Outcome::Unavailable;
    if (claim->server->serverError() != QAbstractSocket::AddressInUseError)
        return nullptr;
    const QDeadlineTimer refusedBy(RefusedForMs);
    for (;;) {
        QLocalSocket socket;
        Reach(socket, channel);
        if (socket.waitForConnected(AcceptWithinMs)) {
            ucred peer{};
            socklen_t size = sizeof peer;
            const bool own = ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                                          &peer, &size) == 0 &&
                             peer.uid == ::geteuid();
            socket.abort();
            if (own)
                outcome = Outcome::HeldElsewhere;
            return nullptr;
        }
        if (socket.error() != QLocalSocket::ConnectionRefusedError) {
            // In use, but not answering in time: a running copy of ours, busy.
            outcome = Outcome::HeldElsewhere;
            return nullptr;
        }
        if (refusedBy.hasExpired())
            return nullptr;
        QThread::msleep(RetryAfterMs);
    }
}

QString TSingleCopy::ChannelName(const QString& settingsFile) {
    // The folder as the file system knows it: a home reached through a link, or spelled
    // otherwise by another HOME, names the same settings file.
    const QFileInfo file(settingsFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString path =
        folder.isEmpty() ? file.absoluteFilePath() : folder + u'/' + file.fileName();
    return QStringLiteral("velumar-%1-%2").arg(::geteuid()).arg(ShortHash(path));
}

QLocalServer* TSingleCopy::Serve(Claim& claim, const QString&, QObject* parent) {
    QLocalServer* server = claim.server.release();
    server->setParent(parent);
    return server;
}

void TSingleCopy::Reach(QLocalSocket& socket, const QString& channel) {
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(channel);
}

void TSingleCopy::LetComeForward(QLocalSocket&) {
    // The X server lets any client raise and focus its windows.
}

QString TSingleCopy::LowerCase(const QString& text) {
    // One unit for one unit, as Windows does (QString::toLower may turn one into two).
    QString lower = text;
    for (QChar& unit : lower)
        unit = unit.toLower();
    return lower;
}
