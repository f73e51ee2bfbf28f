// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file that holds a secret (a password where no keychain answers) is for its owner's eyes only.
// Platform parts: OwnerOnlyFile_posix.cpp, OwnerOnlyFile_windows.cpp.

// Takes every permission from the group and the others; throws std::runtime_error with a UTF-8
// message naming the file when the system refuses.
void restrictToOwner(const QString& path);

// Creates the file empty, open to its owner only; false when it exists already. Throws as above
// on any other failure.
bool createOwnerOnlyFile(const QString& path);
