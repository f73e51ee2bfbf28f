// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongFile.h"

#include "watch/ExtendedLengthPath.h"

#include <algorithm>
#include <new>
#include <string>

#include <windows.h>

namespace {

// Closes the handle on every way out of the read.
class OpenSongFile {
public:
    explicit OpenSongFile(HANDLE handle) : handle_(handle) {}
    ~OpenSongFile() { ::CloseHandle(handle_); }
    OpenSongFile(const OpenSongFile&) = delete;
    OpenSongFile& operator=(const OpenSongFile&) = delete;

    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

bool songFileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const DWORD attributes = ::GetFileAttributesW(nativePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<QByteArray> readSongFileHead(const QString& path, qsizetype maxBytes,
                                           const std::function<void()>& whileOpen) {
    if (path.isEmpty())
        return std::nullopt;
    // Writing is not shared: the open fails while the playout program holds the file open for
    // writing, and the playout program cannot open it for writing while we read. Deleting is
    // shared, so that a save by ReplaceFileW, by renaming the file away and a new one in, or by
    // deleting it does not fail for meeting our read; we then read the old, whole text through
    // our handle. (A MoveFileExW over the file is refused while any handle is open, whatever it
    // shares.)
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_DELETE;
    const HANDLE handle = ::CreateFileW(nativePath(path).c_str(), GENERIC_READ, share, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    OpenSongFile file(handle);
    // A pipe or a device is no song file, and reading one could block.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return std::nullopt;
    if (whileOpen)
        whileOpen();

    try {
        QByteArray bytes(maxBytes, Qt::Uninitialized);
        qsizetype used = 0;
        while (used < maxBytes) {
            DWORD read = 0;
            const DWORD want = DWORD(std::min<qsizetype>(maxBytes - used, 1 << 30));
            if (!::ReadFile(handle, bytes.data() + used, want, &read, nullptr))
                return std::nullopt;
            if (read == 0)
                break;
            used += read;
        }
        bytes.truncate(used);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
