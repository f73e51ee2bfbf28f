#include "settings/AtomicFile.h"

#include "watch/ExtendedLengthPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>
#include <string>

#include <windows.h>

namespace {

// Extended-length and absolute: long folders and network shares work where the system's
// MAX_PATH limit is still on.
std::wstring nativePath(const QString& path) {
    return toExtendedLengthPath(path, QDir::currentPath()).toStdWString();
}

[[noreturn]] void fail(const QString& path, DWORD error) {
    const QString message = QStringLiteral("Cannot write \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), qt_error_string(int(error)));
    throw std::runtime_error(message.toStdString());
}

// The temporary file, removed again unless the replace has taken it.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
        if (!name.empty())
            ::DeleteFileW(name.c_str());
    }
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::wstring name;
};

bool writeAll(HANDLE handle, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 30));
        if (!::WriteFile(handle, data, chunk, &written, nullptr))
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         const std::function<void()>& beforeRename) {
    const QString target = replacedFile(path);
    const std::wstring nativeTarget = nativePath(target);

    const DWORD attributes = ::GetFileAttributesW(nativeTarget.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            fail(path, ERROR_ACCESS_DENIED); // a folder is never replaced by a file
        // Replacing would take the read-only attribute along; such a file keeps its contents.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            fail(path, ERROR_ACCESS_DENIED);
    }

    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    TemporaryFile temporary;
    for (int attempt = 0; temporary.handle == INVALID_HANDLE_VALUE; ++attempt) {
        const QString candidate = folder + QStringLiteral("/.") + targetInfo.fileName() +
                                  QStringLiteral(".tmp-") +
                                  QString::number(QRandomGenerator::global()->generate64(), 36);
        const std::wstring name = nativePath(candidate);
        temporary.handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        if (temporary.handle != INVALID_HANDLE_VALUE)
            temporary.name = name;
        else if (::GetLastError() != ERROR_FILE_EXISTS || attempt >= 16)
            fail(path, ::GetLastError());
    }

    if (!writeAll(temporary.handle, bytes) || !::FlushFileBuffers(temporary.handle))
        fail(path, ::GetLastError());
    const HANDLE handle = temporary.handle;
    temporary.handle = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(handle))
        fail(path, ::GetLastError());

    if (beforeRename)
        beforeRename();

    // ReplaceFile keeps the old file's attributes, security and creation time; a new file is
    // moved into place. The contents are on the disk already (flushed above).
    const BOOL replaced =
        exists
            ? ::ReplaceFileW(nativeTarget.c_str(), temporary.name.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
            : ::MoveFileExW(temporary.name.c_str(), nativeTarget.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!replaced)
        fail(path, ::GetLastError());
    temporary.name.clear();
}

std::optional<QString> makeFolder(const QString& folder) {
    // The folder inherits the access rules of the one above: the user's own profile.
    if (::CreateDirectoryW(nativePath(folder).c_str(), nullptr))
        return std::nullopt;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS)
        return std::nullopt;
    return qt_error_string(int(error));
}
