#include "watch/FileStatus.h"

#include <QDir>

#include <windows.h>

TFileInfo GetFileInfo(const QString& path) {
    TFileInfo info;
    if (path.isEmpty())
        return info;
    // The directory entry's attributes, without opening the file: a playout program writing
    // it is not disturbed. Unlike a find-first search, wildcards in the path match nothing.
    const QString native = QDir::toNativeSeparators(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(reinterpret_cast<const wchar_t*>(native.utf16()),
                                GetFileExInfoStandard, &data))
        return info;
    info.Exists = true;
    info.Size = (quint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // 100-nanosecond intervals since 1601, as the file system keeps them.
    info.LastWriteTime = qint64((quint64(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                data.ftLastWriteTime.dwLowDateTime);
    return info;
}
