#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Replaces the file at path with bytes so that the file is, at every moment, either whole old
// or whole new: the bytes go to a temporary file in the same folder, are flushed to the disk,
// and the temporary file is renamed over the old one. An existing file without any write
// permission (or one this process may not write) counts as read-only and is not replaced.
// On failure the temporary file is removed and std::runtime_error is thrown with a UTF-8
// message naming the file and the reason.
//
// beforeRename runs after the flush and before the rename; tests use it to stop the write
// at its most delicate point.
void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         const std::function<void()>& beforeRename = {});

// Creates the folder that is to hold the file at path when it is missing, with any missing
// folder above it, each open to its owner only (as the per-user configuration folders are).
// On failure std::runtime_error is thrown with a UTF-8 message naming the folder, the file and
// the reason.
void createFolderFor(const QString& path);

// The file a save of path replaces: a symbolic link stays a link, and the file it points to is
// the one replaced.
QString replacedFile(const QString& path);

// Platform parts (AtomicFile_posix.cpp, AtomicFile_windows.cpp).

// Creates one folder, open to its owner only where the platform says so. nullopt when it was made
// or already exists, else the system's reason.
std::optional<QString> makeFolder(const QString& folder);
