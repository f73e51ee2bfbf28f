#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The file system's side of reading the current song file.

// True when the path names an entry that is not a directory. A file we may not read still exists.
bool songFileExists(const QString& path);

// Reads the whole file while no other program holds it open for writing (the platform's
// closest match to a shared-read open that refuses writers). nullopt when it cannot be
// opened or read, or is not a regular file (a FIFO or a device would never end).
std::optional<QByteArray> readSongFileBytes(const QString& path);
