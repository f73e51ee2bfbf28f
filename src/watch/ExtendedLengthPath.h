// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#ifdef Q_OS_WIN
#include <string>
#endif

// The Windows path as an extended-length path ("\\?\C:\dir\file", "\\?\UNC\server\share\file"),
// which Win32 calls take beyond MAX_PATH whether or not the system has long paths switched on.
// Pure text work, the same on every platform, so it can be checked anywhere.
//
// The prefix makes the system skip its own tidying of the path, so it is done here as Windows
// does it: '/' becomes '\', runs of separators become one, "." and ".." segments are resolved
// (".." never climbs above the drive or the share), every segment but the last loses one
// trailing period, and the last loses its trailing periods and spaces unless the path ends in a
// separator. A trailing separator is kept. Legacy device names (CON, NUL) are not mapped: with
// the prefix they name ordinary files.
//
// Relative paths ("a\b", "\a\b", "C:a\b") are made absolute against currentFolder, an absolute
// Windows path in any of the forms above: "\a\b" on its drive or share, "C:a\b" in it when it is
// on drive C, else from the root of C (as Windows does for a drive with no current folder).
//
// Returned as given: the empty path, a path already in the device namespace ("\\?\", "\\.\",
// "\??\", in any separators), and a relative path when currentFolder is not absolute. The system
// resolves those itself, within MAX_PATH.
QString toExtendedLengthPath(const QString& path, const QString& currentFolder);

#ifdef Q_OS_WIN
// The path as the system's wide-character file calls take it: extended-length, with a relative
// path taken from the process's current folder.
std::wstring nativePath(const QString& path);
#endif
