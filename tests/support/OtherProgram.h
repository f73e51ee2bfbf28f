// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What another program (the playout program saving the song file) does to a file, through the
// system's own calls: Qt's would ask for other sharing or refuse to replace a file.
namespace OtherProgram {

// Replaces the file at path with the one at replacement, which takes its name (ReplaceFileW;
// rename). Windows replaces a file that another program holds open only this way, and only
// when that program shares deleting: MoveFileExW refuses to replace an open file whatever it
// shares.
bool replace(const QString& path, const QString& replacement);
// Renames a file to a name that is free (MoveFileExW; rename).
bool rename(const QString& from, const QString& to);
// Deletes the file (DeleteFileW; unlink).
bool deleteFile(const QString& path);
// Whether the file can be opened for writing now, sharing everything with others (Windows), or
// without waiting for a reader's lease (Linux). The file is closed again at once.
bool canOpenForWriting(const QString& path);

} // namespace OtherProgram
