// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongFile.h"

#include "events/SongText.h"

// Trims the platform reader's bytes to the text bound; an empty file gives empty bytes, not
// nullopt.
std::optional<QByteArray> readSongFileBytes(const QString& path) {
    const std::optional<QByteArray> head = readSongFileHead(path, SongText::FileBytesToRead);
    if (!head)
        return std::nullopt;
    return SongText::withinBound(*head);
}
