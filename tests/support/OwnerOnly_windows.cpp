// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OwnerOnly.h"

#include <QDir>

#include <string>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace {

QString sidText(PSID sid) {
    LPWSTR text = nullptr;
    if (!::ConvertSidToStringSidW(sid, &text))
        return QStringLiteral("(unreadable SID)");
    const QString result = QString::fromWCharArray(text);
    ::LocalFree(text);
    return result;
}

} // namespace

// QFile::permissions() does not read access lists on Windows (it reports the read-only
// attribute), so the list itself is looked at.
QString openToOthers(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (const DWORD error =
            ::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, &dacl, nullptr, &descriptor);
        error != ERROR_SUCCESS)
        return QStringLiteral("its access list cannot be read: ") + qt_error_string(int(error));
    QString open;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorControl(descriptor, &control, &revision) ||
        !(control & SE_DACL_PROTECTED))
        open = QStringLiteral("inherits the folder's access list");
    else if (!dacl)
        open = QStringLiteral("no access list: open to everyone");

    HANDLE token = nullptr;
    std::string user;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user.resize(size);
        if (!::GetTokenInformation(token, TokenUser, user.data(), size, &size))
            user.clear();
        ::CloseHandle(token);
    }
    const PSID self = user.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
    for (DWORD i = 0; open.isEmpty() && dacl && i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!::GetAce(dacl, i, &ace))
            continue;
        const auto* header = static_cast<ACE_HEADER*>(ace);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue; // a denial opens nothing
        const PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
        if (!self || !::EqualSid(sid, self))
            open = QStringLiteral("allowed to %1").arg(sidText(sid));
    }
    ::LocalFree(descriptor);
    return open;
}
