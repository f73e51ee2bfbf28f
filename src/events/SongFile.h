// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The file system's side of reading the current song file.

// True when the path names an entry that is not a directory. A file we may not read still exists.
bool songFileExists(const QString& path);

// The bytes that are the file's text: at most its first SongText::MaxFileBytes, in whole code
// units (SongText::withinBound). nullopt when readSongFileHead gives nothing.
std::optional<QByteArray> readSongFileBytes(const QString& path);

// Platform part: reads at most the first maxBytes of the file while no other program holds it
// open for writing (the platform's closest match to a shared-read open that refuses writers).
// nullopt when it cannot be opened or read, or is not a regular file (a FIFO or a device is no
// song file, and reading one could block). whileOpen, when given, runs once the file is open and
// checked, before it is read: a test acts on the file there while the reader holds it.
std::optional<QByteArray> readSongFileHead(const QString& path, qsizetype maxBytes,
                                           const std::function<void()>& whileOpen = {});
