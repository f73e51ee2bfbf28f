// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// Replaces the file at path with bytes so that the file is, at every moment, either whole old
// or whole new: the bytes go to a temporary file in the same folder, are flushed to the disk,
// and the temporary file is renamed over the old one. An existing file without any write
// permission (or one this process may not write) counts as read-only and is not replaced.
// On Windows the rename is tried again for about half a second while another program (a virus
// scanner, the search indexer, a sync tool) holds the old or the new file.
// On failure the temporary file is removed and std::runtime_error is thrown with a UTF-8
// message naming the file and the reason. Where the system has taken the old file away and
// the new one cannot be put in its place, the temporary file is the only whole copy: it is kept
// and named in the message.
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

#if defined(Q_OS_WIN)
// The calls that put the new file in place on Windows, each giving 0 or the system's error code.
// Tests set replace and move to fail as a busy or faulty file system does, and set them back to
// the system's own after.
namespace AtomicFileCalls {
using Replace = std::function<unsigned long(const wchar_t* target, const wchar_t* replacement)>;
using Move =
    std::function<unsigned long(const wchar_t* source, const wchar_t* target, unsigned long flags)>;
// ReplaceFileW without a backup, keeping the old file's attributes and security.
unsigned long systemReplace(const wchar_t* target, const wchar_t* replacement);
// MoveFileExW.
unsigned long systemMove(const wchar_t* source, const wchar_t* target, unsigned long flags);
extern Replace replace; // systemReplace unless a test says otherwise
extern Move move;       // systemMove unless a test says otherwise
} // namespace AtomicFileCalls
#endif
