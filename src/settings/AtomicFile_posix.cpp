// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AtomicFile.h"

#include "events/ShownError.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void fail(const QString& path, int error) {
    throw ShownError(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Cannot write \"%1\": %2"),
                                    {QDir::toNativeSeparators(path), reason(error)}));
}

// The temporary file, removed again unless the rename has taken it.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
    int fd = -1;
    QByteArray name;
};

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

void writeAtomically(const QString& path, const QString& target, const QByteArray& bytes,
                     Replacement, const std::function<void()>& beforeRename) {
    const QByteArray nativeTarget = QFile::encodeName(target);

    struct stat old {};
    const bool exists = ::stat(nativeTarget.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            fail(path, EISDIR);
        // Renaming would happily replace a read-only file; a file that nobody may write, or
        // that this process may not write, is read-only and keeps its contents.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(nativeTarget.constData(), W_OK) != 0)
            fail(path, EACCES);
    }

    const QFileInfo targetInfo(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    const QByteArray baseName = QFile::encodeName(targetInfo.fileName());
    TemporaryFile temporary;
    for (int attempt = 0; temporary.fd < 0; ++attempt) {
        const QByteArray candidate =
            folder + "/." + baseName + ".tmp-" +
            QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        temporary.fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary.fd >= 0)
            temporary.name = candidate;
        else if (errno != EEXIST || attempt >= 16)
            fail(path, errno);
    }

    if (exists) {
        // The new file takes the old one's permissions and, where allowed, its owner (only a
        // privileged process may give a file away, so a refusal is no reason to fail).
        if (::fchown(temporary.fd, old.st_uid, old.st_gid) != 0) {
        }
        if (::fchmod(temporary.fd, old.st_mode & 07777) != 0)
            fail(path, errno);
    }
    if (!writeAll(temporary.fd, bytes) || ::fsync(temporary.fd) != 0)
        fail(path, errno);
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0)
        fail(path, errno);

    if (beforeRename)
        beforeRename();

    if (::rename(temporary.name.constData(), nativeTarget.constData()) != 0)
        fail(path, errno);
    temporary.name.clear();

    // Make the rename itself durable; the new contents are already safe if this fails.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

std::optional<QString> makeFolder(const QString& folder) {
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST)
        return std::nullopt;
    return reason(errno);
}

#endif
