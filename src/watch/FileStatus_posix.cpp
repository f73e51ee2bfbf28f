// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/FileStatus.h"

#include <QFile>

#include <sys/stat.h>

TFileInfo GetFileInfo(const QString& path) {
    TFileInfo info;
    struct stat st {};
    // stat never opens the file, so a program writing it is not disturbed.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return info;
    info.Exists = true;
    info.Size = quint64(st.st_size);
    info.LastWriteTime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return info;
}

qint64 lastWriteMsSinceEpoch(const TFileInfo& info) {
    return info.LastWriteTime / 1000000;
}
