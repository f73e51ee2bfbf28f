// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AtomicFile.h"

#include "watch/ExtendedLengthPath.h"

#include "events/ShownError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>
#include <string>

#include <windows.h>

namespace {

[[noreturn]] void fail(const QString& path, DWORD error) {
    throw ShownError(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Cannot write \"%1\": %2"),
                                    {QDir::toNativeSeparators(path), qt_error_string(int(error))}));
}

// The new contents are left under the temporary name, and no longer (or never again) under the
// file's own: the user must learn where they are.
[[noreturn]] void failKeeping(const QString& path, DWORD error, const QString& kept) {
    throw ShownError(ShownText::own(
        QT_TRANSLATE_NOOP("StatusText",
                          "Cannot write \"%1\": %2\r\nThe new contents are kept in \"%3\"."),
        {QDir::toNativeSeparators(path), qt_error_string(int(error)),
         QDir::toNativeSeparators(kept)}));
}

// Virus scanners, the search indexer, cloud sync and backup tools open a file that was just
// written for a moment, without sharing it; a save waits for them this long before it gives up.
constexpr int BusyAttempts = 6;
constexpr DWORD BusyPause = 100; // milliseconds between the attempts

bool isBusy(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// A folder is never replaced by a file, and replacing a read-only file would take the attribute
// along: such a file keeps its contents. Both refuse for good; waiting would not change that.
bool refusesForGood(const std::wstring& target) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0;
}

bool isGone(const std::wstring& target) {
    return ::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
           ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

// Calls call again while another program holds the files, up to BusyAttempts times; its last
// result.
template <typename Call> DWORD whileBusy(const std::wstring& target, const Call& call) {
    DWORD error = call();
    for (int attempt = 1; attempt < BusyAttempts && isBusy(error); ++attempt) {
        if (error == ERROR_ACCESS_DENIED && refusesForGood(target))
            break;
        ::Sleep(BusyPause);
        error = call();
    }
    return error;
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
    QString path; // name, for messages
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

void writeAtomically(const QString& path, const QString& target, const QByteArray& bytes,
                     Replacement how, const std::function<void()>& beforeRename) {
    const std::wstring nativeTarget = nativePath(target);

    const bool exists = ::GetFileAttributesW(nativeTarget.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (refusesForGood(nativeTarget))
        fail(path, ERROR_ACCESS_DENIED);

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
        if (temporary.handle != INVALID_HANDLE_VALUE) {
            temporary.name = name;
            temporary.path = candidate;
        } else if (::GetLastError() != ERROR_FILE_EXISTS || attempt >= 16)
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

    // The contents are on the disk already (flushed above). What Microsoft documents of the two
    // calls that put them in place:
    // - MoveFileExW with MOVEFILE_REPLACE_EXISTING replaces a file of the new name with the one
    //   moved (within one volume a rename, no copy); MOVEFILE_WRITE_THROUGH returns only once the
    //   move is on the disk. It fails while another program has the old file open (whatever it
    //   shares), which whileBusy waits out. The new file keeps its own attributes and the
    //   security it took from the folder.
    // - ReplaceFileW gives the replacement the replaced file's attributes, security and creation
    //   time, as the settings file wants them kept; Microsoft recommends it for saving a document
    //   whole, but says nothing of what a reader finds meanwhile, and Wine's moves the old file
    //   away before the new one takes its name: a reader polling the file finds none for a
    //   moment. A file that others poll is therefore moved.
    const auto moveIntoPlace = [&](DWORD flags) {
        return whileBusy(nativeTarget, [&] {
            return AtomicFileCalls::move(temporary.name.c_str(), nativeTarget.c_str(), flags);
        });
    };
    if (!exists || how == Replacement::InOneStep) {
        const DWORD replace = how == Replacement::InOneStep ? MOVEFILE_REPLACE_EXISTING : 0;
        if (const DWORD error = moveIntoPlace(replace | MOVEFILE_WRITE_THROUGH))
            fail(path, error);
        temporary.name.clear();
        return;
    }
    DWORD error = whileBusy(nativeTarget, [&] {
        return AtomicFileCalls::replace(nativeTarget.c_str(), temporary.name.c_str());
    });
    // ReplaceFile can fail after it has taken the old file away from its name (deleted, or kept
    // under another one); whatever the error, the new contents are then only in the temporary
    // file, which must take the name itself, or else stay.
    const bool oldTakenAway = error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
                              error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 ||
                              (error != ERROR_SUCCESS && isGone(nativeTarget));
    if (oldTakenAway) {
        error = moveIntoPlace(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (error != ERROR_SUCCESS) {
            const QString kept = temporary.path;
            temporary.name.clear();
            failKeeping(path, error, kept);
        }
    }
    if (error != ERROR_SUCCESS)
        fail(path, error);
    temporary.name.clear();
}

unsigned long AtomicFileCalls::systemReplace(const wchar_t* target, const wchar_t* replacement) {
    if (::ReplaceFileW(target, replacement, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr))
        return ERROR_SUCCESS;
    return ::GetLastError();
}

unsigned long AtomicFileCalls::systemMove(const wchar_t* source, const wchar_t* target,
                                          unsigned long flags) {
    if (::MoveFileExW(source, target, flags))
        return ERROR_SUCCESS;
    return ::GetLastError();
}

AtomicFileCalls::Replace AtomicFileCalls::replace = AtomicFileCalls::systemReplace;
AtomicFileCalls::Move AtomicFileCalls::move = AtomicFileCalls::systemMove;

std::optional<QString> makeFolder(const QString& folder) {
    // The folder inherits the access rules of the one above: the user's own profile.
    if (::CreateDirectoryW(nativePath(folder).c_str(), nullptr))
        return std::nullopt;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS)
        return std::nullopt;
    return qt_error_string(int(error));
}
