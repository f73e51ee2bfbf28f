// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherProgram.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool OtherProgram::replace(const QString& path, const QString& replacement) {
    return rename(replacement, path);
}

bool OtherProgram::rename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool OtherProgram::deleteFile(const QString& path) {
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

bool OtherProgram::canOpenForWriting(const QString& path) {
    // O_NONBLOCK: where a reader holds a lease, the open fails at once instead of waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
