// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFile.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

HeldFile::HeldFile(const QString& path, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    m_handle = fd;
    m_held = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
}

void HeldFile::release() {
    if (m_handle >= 0)
        ::close(int(m_handle));
    m_handle = -1;
    m_held = false;
}
