// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ShownText.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Puts a title's bytes in a file for a program that watches it (an RDS encoder, an overlay):
// the file is replaced whole and in one step, so that a reader finds the old title or the new
// one, never a part and never no file.
// Every call may block as long as the file system does (a network share that hangs): callers
// keep it off any thread that has other work (TextFileWrites).
struct TextFileWrite {
    enum class Kind {
        Written,
        Busy, // another program holds the file (Windows shares it with no replacement): try later
        // No folder, a folder in its place, a folder that cannot be written, a read-only file, a
        // pipe or a device at the path, another user's link (writeTarget): waiting will not help.
        Refused,
    };
    Kind kind = Kind::Written;
    ShownText error; // the system's reason, naming the file
};

TextFileWrite writeTextFile(const QString& path, const QByteArray& bytes);

// Tests stand in for a file system that hangs: the hook runs on the writing thread before the
// write touches the file system, and may block there. Empty: none (the default).
void setTextFileWriteHook(std::function<void(const QString& path)> hook);

// Platform parts (TextFileWriter_posix.cpp, TextFileWriter_windows.cpp).

// The file a write of path replaces: path itself, or the file a symbolic link there leads to.
// Another local user may put a link where the station writes (/tmp/np.json, leading to the
// station's settings file): a link is followed only where the kernel's rule for sticky folders
// (fs.protected_symlinks) would follow it, whether that rule is on or not; otherwise `refusal`
// says why, naming the path and the link.
struct WriteTarget {
    QString file;
    std::optional<ShownText> refusal;
};
WriteTarget writeTarget(const QString& path);

// Why the folder takes no new file from this process (no permission, a read-only file system),
// found by making one and removing it again; nullopt when it can be written or fails for another
// reason.
std::optional<QString> folderRefusesNewFiles(const QString& folder);
