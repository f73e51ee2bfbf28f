// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherProgram.h"

#include <QDir>

#include <string>

#include <windows.h>

namespace {

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)))
        .toStdWString();
}

} // namespace

bool OtherProgram::replace(const QString& path, const QString& replacement) {
    return ::ReplaceFileW(native(path).c_str(), native(replacement).c_str(), nullptr, 0, nullptr,
                          nullptr);
}

bool OtherProgram::rename(const QString& from, const QString& to) {
    return ::MoveFileExW(native(from).c_str(), native(to).c_str(), 0);
}

bool OtherProgram::deleteFile(const QString& path) {
    return ::DeleteFileW(native(path).c_str());
}

bool OtherProgram::canOpenForWriting(const QString& path) {
    const HANDLE handle = ::CreateFileW(native(path).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}
