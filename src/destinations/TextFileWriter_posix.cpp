// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As the kernel's own limit on the links of one path (MAXSYMLINKS).
constexpr int MostLinks = 40;

} // namespace

WriteTarget writeTarget(const QString& path) {
    const auto refused = [&](const ShownText& why) {
        return WriteTarget{
            path, ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Cannot write \"%1\": %2"),
                                 {path, why})};
    };
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links <= MostLinks; ++links) {
        const QFileInfo at(current);
        const QByteArray name = QFile::encodeName(current);
        struct stat link {};
        if (::lstat(name.constData(), &link) != 0)
            // Nothing there: a new file, or a link that leads nowhere, which is itself replaced.
            // The checks after this say what else is wrong.
            return {path, std::nullopt};
        if (!S_ISLNK(link.st_mode))
            return {links == 0 ? path : current, std::nullopt};
        if (links == MostLinks)
            break;
        struct stat folder {};
        if (::stat(QFile::encodeName(at.absolutePath()).constData(), &folder) != 0)
            return {path, std::nullopt};
        // The kernel's rule: a link in a folder that is sticky and writable by all is followed
        // only when it belongs to the one who follows it, or to the folder's owner.
        const bool sharedFolder = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
        if (sharedFolder && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
            return refused(ShownText::own(
                QT_TRANSLATE_NOOP("StatusText",
                                  "the symbolic link \"%1\" belongs to another user (uid %2) in a "
                                  "sticky folder that anyone may write to, and is not followed"),
                {current, QString::number(link.st_uid)}));
        QByteArray leadsTo(qsizetype(PATH_MAX), Qt::Uninitialized);
        const ssize_t size = ::readlink(name.constData(), leadsTo.data(), size_t(leadsTo.size()));
        if (size < 0 || size >= leadsTo.size())
            return {path, std::nullopt};
        leadsTo.truncate(size);
        const QString next = QFile::decodeName(leadsTo);
        current = QDir::isAbsolutePath(next) ? next : at.absolutePath() + QLatin1Char('/') + next;
    }
    return refused(ShownText::own(
        QT_TRANSLATE_NOOP("StatusText", "more than %1 symbolic links lead to the file"),
        {QString::number(MostLinks)}));
}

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
