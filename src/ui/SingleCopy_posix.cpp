// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SingleCopy.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The claim is a lock file that records this process; QLockFile also holds a lock on it that
// the system drops with the process. A lock file whose process is gone (a copy that crashed or
// was killed) is stale and taken over by the next start. The lock and the socket live in a
// folder only this user may write, not beside the settings file: the user's settings folder may
// not exist yet (starting the program creates nothing), and a program folder such as /usr/bin
// takes no files. So the rule holds per user, as a Windows session's own mutex does there.

class TSingleCopy::Claim {
public:
    explicit Claim(const QString& path) : lock(path) {}
    QLockFile lock;
};

void TSingleCopy::ClaimDeleter::operator()(Claim* claim) const {
    delete claim;
}

namespace {

bool IsPrivateFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The session's runtime folder, else a folder of this user's own in the temporary folder;
// empty when neither is private to this user.
QString PrivateFolder() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime;
    const QString own =
        QDir::tempPath() + QStringLiteral("/velumar-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    return IsPrivateFolder(own) ? own : QString();
}

// The short hash keeps a socket's path well within this in the usual folders.
constexpr qsizetype LongestSocketPath = sizeof(sockaddr_un::sun_path) - 1;

} // namespace

TSingleCopy::ClaimPtr TSingleCopy::TakeClaim(const QString& settingsFile, Outcome& outcome) {
    outcome = Outcome::Unavailable;
    const QString folder = PrivateFolder();
    if (folder.isEmpty())
        return nullptr;
    ClaimPtr claim(new Claim(folder + QStringLiteral("/velumar-") + ShortHash(settingsFile) +
                             QStringLiteral(".lock")));
    // Only a lock whose process is gone is stale, however long its copy has been running.
    claim->lock.setStaleLockTime(0);
    if (claim->lock.tryLock(0)) {
        outcome = Outcome::Taken;
        return claim;
    }
    if (claim->lock.error() == QLockFile::LockFailedError)
        outcome = Outcome::HeldElsewhere;
    return nullptr;
}

QString TSingleCopy::ChannelName(const QString& settingsFile) {
    const QString folder = PrivateFolder();
    if (folder.isEmpty())
        return QString();
    const QString path =
        folder + QStringLiteral("/velumar-") + ShortHash(settingsFile) + QStringLiteral(".socket");
    // Beyond that length the later copy cannot bring the window forward, but still ends.
    return QFile::encodeName(path).size() <= LongestSocketPath ? path : QString();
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
