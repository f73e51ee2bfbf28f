// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/FileStatus.h"

#include "watch/ExtendedLengthPath.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace {

// Ends the search on every way out.
class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::FindClose(handle_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// Characters a find-first search takes as wildcards: '*' and '?', and the DOS forms '<', '>'
// and '"'. None of them is allowed in a Windows file name, so a name holding one names nothing.
bool hasWildcard(const std::wstring& name) {
    return name.find_first_of(L"*?<>\"") != std::wstring::npos;
}

// A drive's or a share's top folder ("\\?\C:", "\\?\UNC\server\share"): no folder lists it.
bool isRoot(const std::wstring& path) {
    static const std::wstring unc = L"\\\\?\\UNC\\";
    if (path.compare(0, unc.size(), unc) == 0)
        return std::count(path.begin() + qsizetype(unc.size()), path.end(), L'\\') <= 1;
    return path.size() == 6 && path.compare(0, 4, L"\\\\?\\") == 0 && path[5] == L':';
}

void copyEntry(TFileInfo& info, quint32 sizeHigh, quint32 sizeLow, FILETIME lastWrite) {
    info.Exists = true;
    info.Size = (quint64(sizeHigh) << 32) | sizeLow;
    // 100-nanosecond intervals since 1601, as the file system keeps them.
    info.LastWriteTime =
        qint64((quint64(lastWrite.dwHighDateTime) << 32) | lastWrite.dwLowDateTime);
}

} // namespace

TFileInfo GetFileInfo(const QString& path) {
    TFileInfo info;
    if (path.isEmpty())
        return info;
    std::wstring native = nativePath(path);

    // A trailing separator asks for a folder; the search wants the name without it.
    bool folderOnly = false;
    while (native.size() > 1 && native.back() == L'\\') {
        native.pop_back();
        folderOnly = true;
    }
    if (isRoot(native)) {
        // Its attributes are all there is to see; it is always a folder.
        WIN32_FILE_ATTRIBUTE_DATA data{};
        native += L'\\';
        if (::GetFileAttributesExW(native.c_str(), GetFileExInfoStandard, &data))
            copyEntry(info, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
        return info;
    }
    if (hasWildcard(native.substr(native.find_last_of(L'\\') + 1)))
        return info;

    // The directory entry, as a listing of the folder shows it. NTFS brings a file's entry up to
    // date lazily, as a rule when the writer closes the file, so a file still being written
    // keeps its old size and time here: the watcher sees the finished file, not half of it.
    // The file is not opened, so a playout program writing it is not disturbed.
    WIN32_FIND_DATAW data{};
    const FindHandle search(::FindFirstFileExW(native.c_str(), FindExInfoBasic, &data,
                                               FindExSearchNameMatch, nullptr, 0));
    if (!search.found())
        return info;
    if (folderOnly && !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return info;
    copyEntry(info, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
    return info;
}

qint64 lastWriteMsSinceEpoch(const TFileInfo& info) {
    // A FILETIME counts 100 ns from 1601; 1970 is 11644473600 s later.
    return (info.LastWriteTime - Q_INT64_C(116444736000000000)) / 10000;
}
