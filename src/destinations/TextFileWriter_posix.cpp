// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWriter.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

std::optional<QString> folderRefusesNewFiles(const QString& folder) {
    const QByteArray probe = QFile::encodeName(
        folder + QStringLiteral("/.velumar-probe-%1")
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        return std::nullopt;
    }
    const int error = errno;
    if (error == EACCES || error == EPERM || error == EROFS)
        return QString::fromLocal8Bit(std::strerror(error));
    return std::nullopt;
}
