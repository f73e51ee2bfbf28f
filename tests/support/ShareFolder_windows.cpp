// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShareFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <windows.h>

namespace {

// Wine's own exports, found only under Wine.
using UnixFileName = char*(CDECL*)(const wchar_t*);
using DosFileName = wchar_t*(CDECL*)(const char*);

HMODULE kernel32() {
    return ::GetModuleHandleW(L"kernel32.dll");
}

bool underWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

QString uniqueName() {
    return QStringLiteral("velumar-share-") +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

ShareFolder::ShareFolder() {
    const QString name = uniqueName();
    if (underWine()) {
        // The prefix's drive C is <prefix>/dosdevices/c:, or <prefix>/drive_c where Wine
        // follows the link; the share folders live in <prefix>/dosdevices/unc.
        const auto unixName = reinterpret_cast<UnixFileName>(
            reinterpret_cast<void*>(::GetProcAddress(kernel32(), "wine_get_unix_file_name")));
        const auto dosName = reinterpret_cast<DosFileName>(
            reinterpret_cast<void*>(::GetProcAddress(kernel32(), "wine_get_dos_file_name")));
        char* driveC = unixName ? unixName(L"C:\\") : nullptr;
        if (!driveC || !dosName) {
            unavailable_ = QStringLiteral("Wine does not say where its prefix is");
            return;
        }
        QString prefix = QFile::decodeName(driveC);
        ::HeapFree(::GetProcessHeap(), 0, driveC);
        const qsizetype dosdevices = prefix.indexOf(u"/dosdevices/");
        prefix = dosdevices >= 0 ? prefix.left(dosdevices) : QFileInfo(prefix).path();
        const QByteArray unixFolder =
            QFile::encodeName(prefix + QStringLiteral("/dosdevices/unc/localhost/") + name);
        wchar_t* dosFolder = dosName(unixFolder.constData());
        if (!dosFolder) {
            unavailable_ = QStringLiteral("Wine gives no Windows path for its prefix");
            return;
        }
        localPath_ = QDir::fromNativeSeparators(QString::fromWCharArray(dosFolder));
        ::HeapFree(::GetProcessHeap(), 0, dosFolder);
        networkPath_ = QStringLiteral("\\\\localhost\\") + name;
    } else {
        // \\localhost\C$\<the folder below C:\>.
        QTemporaryDir base;
        base.setAutoRemove(false);
        localPath_ = base.path();
        const QString native = QDir::toNativeSeparators(localPath_);
        networkPath_ = QStringLiteral("\\\\localhost\\") + native.left(1) + u'$' + native.mid(2);
    }
    if (!QDir().mkpath(localPath_)) {
        unavailable_ = QStringLiteral("cannot make ") + localPath_;
        localPath_.clear();
        return;
    }
    if (!QFileInfo(networkPath_).isDir())
        unavailable_ = QStringLiteral("%1 cannot be reached").arg(networkPath_);
}

ShareFolder::~ShareFolder() {
    if (!localPath_.isEmpty())
        QDir(localPath_).removeRecursively();
}
