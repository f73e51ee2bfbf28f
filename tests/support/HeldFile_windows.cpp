// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFile.h"

#include <QDir>

#include <string>

#include <windows.h>

HeldFile::HeldFile(const QString& path, const QByteArray& bytes) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle = ::CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    m_handle = reinterpret_cast<qintptr>(handle);
    DWORD written = 0;
    m_held = ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
             written == DWORD(bytes.size());
}

void HeldFile::release() {
    if (m_handle != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
    m_held = false;
}
