// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWriter.h"

#include "settings/AtomicFile.h"
#include "watch/ExtendedLengthPath.h"

#include <QRandomGenerator>

#include <windows.h>

// Followed as the settings file's link is. Windows has no sticky folder and no rule for one: by
// Microsoft's documentation a symbolic link is made only with the privilege to make them
// (SeCreateSymbolicLinkPrivilege, which only administrators hold by default), or by any user
// where Developer Mode is on; a junction, which any user may make, leads to a folder, never to a
// file. A user who may make links can mostly write the file already; a machine in Developer
// Mode trusts its users.
WriteTarget writeTarget(const QString& path) {
    return {replacedFile(path), std::nullopt};
}

std::optional<QString> folderRefusesNewFiles(const QString& folder) {
    const QString probe =
        folder + QStringLiteral("/.velumar-probe-%1")
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const std::wstring name = nativePath(probe);
    // Removed by the system as it is closed. A sharing violation concerns a file that exists;
    // a new name in the folder fails only for the folder's own sake.
    const HANDLE handle =
        ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return std::nullopt;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
        return qt_error_string(int(error));
    return std::nullopt;
}
