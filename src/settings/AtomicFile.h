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
// On Windows the settings file is replaced by ReplaceFileW (Replacement::KeepingAttributes).
void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         const std::function<void()>& beforeRename = {});

// As writeFileAtomically, for the files that other programs read while they change (the
// destinations' files, the metrics file): `target` is the file to replace, the caller having
// decided on the links at `path` (no link is followed here), and on Windows the new file takes
// the old one's name in one step (Replacement::InOneStep). Errors name `path`.
void replaceWatchedFile(const QString& path, const QString& target, const QByteArray& bytes);

// Creates the folder that is to hold the file at path when it is missing, with any missing
// folder above it, each open to its owner only (as the per-user configuration folders are).
// On failure std::runtime_error is thrown with a UTF-8 message naming the folder, the file and
// the reason.
void createFolderFor(const QString& path);

// The file a save of path replaces: a symbolic link stays a link, and the file it points to is
// the one replaced.
QString replacedFile(const QString& path);

// Platform parts (AtomicFile_posix.cpp, AtomicFile_windows.cpp).

// How the new file takes the old one's place on Windows. POSIX has one way, rename(2), which
// replaces the name in one step and keeps no attributes (the old file's mode and owner are given
// to the new file before).
enum class Replacement {
    // ReplaceFileW: the old file's attributes, security and creation time carry over, as the
    // settings file needs them to.
    KeepingAttributes,
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING: the name passes to the new file in one step, so
    // a reader that polls the file always finds one; the new file has the folder's defaults.
    InOneStep,
};

// The new contents of path, put in place of `target` (links already resolved); errors name path.
void writeAtomically(const QString& path, const QString& target, const QByteArray& bytes,
                     Replacement how, const std::function<void()>& beforeRename);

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
