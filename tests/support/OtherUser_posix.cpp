// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

QString failed(const char* call) {
    return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                        QString::fromLocal8Bit(strerror(errno)));
}

} // namespace

QString OtherUser::makeSharedFolder(const QString& path, bool sticky) {
    if (!QDir().mkpath(path))
        return QStringLiteral("cannot make ") + path;
    // chmod, not the umask of mkdir: every bit as asked.
    if (::chmod(QFile::encodeName(path).constData(), sticky ? 01777 : 0777) != 0)
        return failed("chmod");
    return {};
}

QString OtherUser::giveAway(const QString& path) {
    if (::lchown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
        return failed("lchown") + QStringLiteral(" (giving a file away needs root)");
    return {};
}
