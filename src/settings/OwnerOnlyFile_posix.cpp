// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OwnerOnlyFile.h"

#include "events/ShownError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& path, int error) {
    throw ShownError(ShownText::own(
        QT_TRANSLATE_NOOP("StatusText", "Cannot make \"%1\" private to its owner: %2"),
        {QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))}));
}

} // namespace

void restrictToOwner(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        fail(path, errno);
    if ((status.st_mode & 077) == 0)
        return;
    if (::chmod(name.constData(), status.st_mode & 07700) != 0)
        fail(path, errno);
}

bool createOwnerOnlyFile(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        fail(path, errno);
    }
    ::close(fd);
    return true;
}
