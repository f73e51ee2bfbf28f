// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWriter.h"

#include "settings/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>
#include <stdexcept>

namespace {

std::mutex hookMutex;
std::function<void(const QString&)> writeHook;

// What no amount of waiting changes, seen before anything is written.
std::optional<ShownText> refusedForGood(const QString& path, const QString& file) {
    const QFileInfo target(file);
    const QString name = QDir::toNativeSeparators(path);
    if (!target.absoluteDir().exists())
        return ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "Cannot write \"%1\": its folder does not exist"),
            {name});
    if (target.isDir())
        return ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "Cannot write \"%1\": it is a folder"), {name});
    // A pipe would block the write until a reader came, a device would take the bytes: neither
    // is opened, and neither is replaced by a regular file under a program that reads it (a
    // link to one counts as the one it leads to).
    if (target.exists() && !target.isFile())
        return ShownText::own(
            QT_TRANSLATE_NOOP("StatusText",
                              "Cannot write \"%1\": it is not a regular file (a pipe or a device)"),
            {name});
    if (target.exists() && !target.isWritable())
        return ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "Cannot write \"%1\": the file is read-only"), {name});
    return std::nullopt;
}

} // namespace

void setTextFileWriteHook(std::function<void(const QString& path)> hook) {
    const std::lock_guard lock(hookMutex);
    writeHook = std::move(hook);
}

TextFileWrite writeTextFile(const QString& path, const QByteArray& bytes) {
    std::function<void(const QString&)> hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = writeHook;
    }
    if (hook)
        hook(path);
    const WriteTarget target = writeTarget(path);
    if (target.refusal)
        return {TextFileWrite::Kind::Refused, *target.refusal};
    if (std::optional<ShownText> reason = refusedForGood(path, target.file))
        return {TextFileWrite::Kind::Refused, *reason};
    try {
        replaceWatchedFile(path, target.file, bytes);
        return {};
    } catch (const std::exception& e) {
        // A folder that takes no file is a setup to mend, not a file another program holds for
        // a while; the folder is asked only now, so that a write that works costs nothing more.
        const QString folder = QFileInfo(target.file).absolutePath();
        if (const std::optional<QString> reason = folderRefusesNewFiles(folder))
            return {TextFileWrite::Kind::Refused,
                    ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                     "Cannot write \"%1\": its folder cannot be "
                                                     "written (%2)"),
                                   {QDir::toNativeSeparators(path), *reason})};
        return {TextFileWrite::Kind::Busy, QString::fromUtf8(e.what())};
    }
}
