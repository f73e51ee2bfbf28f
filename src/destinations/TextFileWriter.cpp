// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWriter.h"

#include "settings/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

// What no amount of waiting changes; anything else that fails is taken for a file held by
// another program for a while.
std::optional<QString> refusedForGood(const QString& path) {
    const QFileInfo target(replacedFile(path));
    const QString name = QDir::toNativeSeparators(path);
    if (!target.absoluteDir().exists())
        return QStringLiteral("Cannot write \"%1\": its folder does not exist").arg(name);
    if (target.isDir())
        return QStringLiteral("Cannot write \"%1\": it is a folder").arg(name);
    if (target.exists() && !target.isWritable())
        return QStringLiteral("Cannot write \"%1\": the file is read-only").arg(name);
    return std::nullopt;
}

} // namespace

TextFileWrite writeTextFile(const QString& path, const QByteArray& bytes) {
    if (std::optional<QString> reason = refusedForGood(path))
        return {TextFileWrite::Kind::Refused, *reason};
    try {
        writeFileAtomically(path, bytes);
        return {};
    } catch (const std::exception& e) {
        return {TextFileWrite::Kind::Busy, QString::fromUtf8(e.what())};
    }
}
