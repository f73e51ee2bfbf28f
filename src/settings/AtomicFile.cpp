// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AtomicFile.h"

#include "events/ShownError.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

QString replacedFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        return info.canonicalFilePath();
    return path;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         const std::function<void()>& beforeRename) {
    writeAtomically(path, replacedFile(path), bytes, Replacement::KeepingAttributes, beforeRename);
}

void replaceWatchedFile(const QString& path, const QString& target, const QByteArray& bytes) {
    writeAtomically(path, target, bytes, Replacement::InOneStep, {});
}

void createFolderFor(const QString& path) {
    QStringList missing;
    for (QString folder = QFileInfo(path).absolutePath(); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).absolutePath())
        missing.prepend(folder);
    for (const QString& folder : missing) {
        if (const std::optional<QString> reason = makeFolder(folder)) {
            throw ShownError(ShownText::own(
                QT_TRANSLATE_NOOP("StatusText", "Cannot create the folder \"%1\" for \"%2\": %3"),
                {QDir::toNativeSeparators(folder), QDir::toNativeSeparators(path), *reason}));
        }
    }
}
