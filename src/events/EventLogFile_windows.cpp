// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventLogFile.h"

#include "watch/ExtendedLengthPath.h"

#include <QStringList>

#include <string>

#include <windows.h>

namespace {

// A path in the device namespace ("\\.\pipe\x", "\\.\COM1", "\\?\GLOBALROOT\..."): only a
// drive's or a share's path names a file.
bool isDevicePath(const std::wstring& native) {
    if (native.compare(0, 4, L"\\\\?\\") != 0)
        return native.compare(0, 2, L"\\\\") == 0 || native.compare(0, 4, L"\\??\\") == 0;
    const std::wstring rest = native.substr(4);
    const bool drive =
        rest.size() >= 3 && rest[1] == L':' && rest[2] == L'\\' &&
        ((rest[0] >= L'A' && rest[0] <= L'Z') || (rest[0] >= L'a' && rest[0] <= L'z'));
    return !drive && _wcsnicmp(rest.c_str(), L"UNC\\", 4) != 0;
}

// The names Windows keeps for devices, with or without an extension ("NUL.log" is NUL): the
// extended-length path would make them files no other program can open by name.
bool isDeviceName(const QString& path) {
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    QString stem = path.mid(slash + 1);
    stem = stem.left(stem.indexOf(u'.')).trimmed().toUpper();
    static const QStringList plain = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                      QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                      QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (plain.contains(stem))
        return true;
    // COM1 to COM9 and LPT1 to LPT9, also with a superscript digit.
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           QStringView(u"0123456789\u00B9\u00B2\u00B3").contains(stem[3]);
}

bool namesAFile(const QString& path, const std::wstring& native) {
    return !isDevicePath(native) && !isDeviceName(path);
}

// Writes bytes at the end of the open file, which must be a file on a disk.
void appendTo(HANDLE file, const QByteArray& bytes) {
    LARGE_INTEGER before{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &before) ||
        !::SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        return;
    DWORD written = 0;
    const BOOL done = ::WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    if (!done || written != DWORD(bytes.size())) {
        // A line cut short by a full disk would run into the next one: take it back.
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile = before;
        ::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
    }
}

} // namespace

namespace EventLogFile {

Status status(const QString& path) {
    const std::wstring native = nativePath(path);
    if (!namesAFile(path, native))
        return {Status::Kind::Other, 0};
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(native.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = ::GetLastError();
        return {error == ERROR_FILE_NOT_FOUND ? Status::Kind::Missing : Status::Kind::Other, 0};
    }
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return {Status::Kind::Other, 0};
    return {Status::Kind::File,
            qint64((quint64(data.nFileSizeHigh) << 32) | quint64(data.nFileSizeLow))};
}

bool replace(const QString& from, const QString& to) {
    // No MOVEFILE_COPY_ALLOWED: a rename that the system refuses is tried again at a later
    // line, never done as a copy of the whole log.
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING) != 0;
}

void append(const QString& path, const QByteArray& bytes) {
    const std::wstring native = nativePath(path);
    if (!namesAFile(path, native))
        return;
    // Shared in every way, so that a viewer may open the log meanwhile and the log can be
    // renamed while a viewer holds it with delete sharing.
    const HANDLE file = ::CreateFileW(native.c_str(), FILE_WRITE_DATA | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    appendTo(file, bytes);
    ::CloseHandle(file);
}

} // namespace EventLogFile
