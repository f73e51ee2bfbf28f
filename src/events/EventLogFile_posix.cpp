// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventLogFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EventLogFile {

Status status(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {errno == ENOENT ? Status::Kind::Missing : Status::Kind::Other, 0};
    if (!S_ISREG(info.st_mode))
        return {Status::Kind::Other, 0};
    return {Status::Kind::File, qint64(info.st_size)};
}

bool replace(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void append(const QString& path, const QByteArray& bytes) {
    // Non-blocking: opening a FIFO for writing would otherwise wait for a reader. Whatever took
    // the log's place between the look and the open is told by the open file itself.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
        // A line cut short by a full disk would run into the next one: take it back.
        if (written >= 0 && written != ssize_t(bytes.size()) &&
            ::ftruncate(fd, info.st_size) != 0) {
            // Nothing more can be done for this line.
        }
    }
    ::close(fd);
}

} // namespace EventLogFile
