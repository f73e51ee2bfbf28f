// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// One observation of a file's directory entry. A file that is not there is all zero.
struct TFileInfo {
    bool Exists = false;
    quint64 Size = 0;
    qint64 LastWriteTime = 0; // full resolution: nanoseconds on Linux, a FILETIME on Windows

    bool operator==(const TFileInfo&) const = default;
};

// Looks the path up without opening the file. Never fails: any failure reads as absent.
TFileInfo GetFileInfo(const QString& path);

// The entry's last-write time in milliseconds since 1970, on the clock of the file system.
qint64 lastWriteMsSinceEpoch(const TFileInfo& info);
