// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OwnerOnlyFile.h"

#include "events/ShownError.h"
#include "watch/ExtendedLengthPath.h"

#include <QDir>

#include <memory>
#include <stdexcept>
#include <string>

#include <windows.h>

#include <aclapi.h>

namespace {

[[noreturn]] void fail(const QString& path, DWORD error) {
    throw ShownError(ShownText::own(
        QT_TRANSLATE_NOOP("StatusText", "Cannot make \"%1\" private to its owner: %2"),
        {QDir::toNativeSeparators(path), qt_error_string(int(error))}));
}

struct LocalFreer {
    void operator()(void* p) const { ::LocalFree(p); }
};

// A protected access list with one entry: full control for the user this process runs as.
// Inherited entries (the folder's "Users may read") no longer apply.
std::unique_ptr<ACL, LocalFreer> ownerOnlyAcl(const QString& path, std::string& tokenBuffer) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        fail(path, ::GetLastError());
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    tokenBuffer.resize(size);
    const BOOL ok = ::GetTokenInformation(token, TokenUser, tokenBuffer.data(), size, &size);
    const DWORD error = ::GetLastError();
    ::CloseHandle(token);
    if (!ok)
        fail(path, error);
    EXPLICIT_ACCESS_W access{};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName =
        static_cast<LPWSTR>(reinterpret_cast<TOKEN_USER*>(tokenBuffer.data())->User.Sid);
    ACL* acl = nullptr;
    if (const DWORD result = ::SetEntriesInAclW(1, &access, nullptr, &acl); result != ERROR_SUCCESS)
        fail(path, result);
    return std::unique_ptr<ACL, LocalFreer>(acl);
}

} // namespace

void restrictToOwner(const QString& path) {
    std::string tokenBuffer;
    const auto acl = ownerOnlyAcl(path, tokenBuffer);
    std::wstring name = nativePath(path);
    const DWORD result =
        ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl.get(), nullptr);
    if (result != ERROR_SUCCESS)
        fail(path, result);
}

bool createOwnerOnlyFile(const QString& path) {
    std::string tokenBuffer;
    const auto acl = ownerOnlyAcl(path, tokenBuffer);
    SECURITY_DESCRIPTOR descriptor;
    if (!::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !::SetSecurityDescriptorDacl(&descriptor, TRUE, acl.get(), FALSE) ||
        !::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        fail(path, ::GetLastError());
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, FALSE};
    const HANDLE file = ::CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, 0, &attributes,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS)
            return false;
        fail(path, error);
    }
    ::CloseHandle(file);
    return true;
}
