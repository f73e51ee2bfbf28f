// SPDX-License-Identifier: GPL-3.0-or-later
// The store's rules: defaults for missing keys, integers and truth values as text, a write that
// changes nothing changes nothing, and a save that keeps a backup and never leaves half a file.
// The XML itself is TXMLDocument's.
#include "settings/UC_XMLConfig.h"

#include "events/ShownError.h"
#include "settings/AtomicFile.h"
#include "settings/HiddenCredentials.h"
#include "settings/IntegerText.h"
#include "settings/OwnerOnlyFile.h"
#include "settings/SettingsLocation.h"
#include "settings/XMLDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// The root element of a file that this store creates.
const QString RootName = QStringLiteral("Configuration");

TXMLDocument openDocument(const QString& fileName) {
    const QFileInfo info(fileName);
    if (info.exists() && !info.isDir())
        return TXMLDocument::LoadFromFile(fileName);
    return TXMLDocument(RootName);
}

// The backup of a file that holds a secret is private from its first byte: a plain copy takes the
// folder's access list on Windows. Best effort, as every backup.
void copyOwnerOnly(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return;
    try {
        if (!createOwnerOnlyFile(to))
            return;
    } catch (const std::exception&) {
        return;
    }
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) != source.size() ||
        !target.flush()) {
        target.close();
        QFile::remove(to);
    }
}

} // namespace

TXMLConfig::TXMLConfig() : TXMLConfig(DefaultFileName()) {}

TXMLConfig::TXMLConfig(const QString& FileName)
    : FFileName(FileName), FDocument(std::make_unique<TXMLDocument>(openDocument(FileName))) {}

TXMLConfig::~TXMLConfig() = default;

QString TXMLConfig::ReadString(const QString& Section, const QString& Key,
                               const QString& Default) const {
    return FDocument->Attribute(Section, Key).value_or(Default);
}

qint32 TXMLConfig::ReadInteger(const QString& Section, const QString& Key, qint32 Default) const {
    const QString text = ReadString(Section, Key, QString::number(Default));
    const std::optional<qint32> value = parseInt32(text);
    if (!value) {
        // A host pasted into the port would show its password.
        throw ShownError(
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "''%1'' is not a valid integer value"),
                           {hideCredentials(text).text}));
    }
    return *value;
}

bool TXMLConfig::ReadBool(const QString& Section, const QString& Key, bool Default) const {
    return (ReadInteger(Section, Key, Default ? 1 : 0) & 0xFF) != 0;
}

void TXMLConfig::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    if (ReadString(Section, Key, QString()) == Value)
        return;
    FDocument->SetAttribute(Section, Key, Value);
    FModified = true;
}

void TXMLConfig::WriteInteger(const QString& Section, const QString& Key, qint32 Value) {
    WriteString(Section, Key, QString::number(Value));
}

void TXMLConfig::WriteBool(const QString& Section, const QString& Key, bool Value) {
    WriteInteger(Section, Key, Value ? 1 : 0);
}

void TXMLConfig::EraseSection(const QString& Section) {
    if (FDocument->RemoveSection(Section))
        FModified = true;
}

void TXMLConfig::EraseKey(const QString& Section, const QString& Key) {
    if (FDocument->RemoveAttribute(Section, Key))
        FModified = true;
}

void TXMLConfig::Save() {
    // Before the backup and the write, which both take the file's permissions from it.
    const bool existed = QFileInfo(FFileName).isFile();
    if (FOwnerOnly && existed)
        restrictToOwner(FFileName);
    if (!FModified)
        return;
    const QByteArray bytes = FDocument->SaveToBytes();
    if (FBackup) {
        // Best effort: a missing file or a failed copy does not stop the save.
        const QFileInfo info(FFileName);
        if (info.exists() && !info.isDir()) {
            const QString backup = FFileName + QStringLiteral(".bak");
            QFile::remove(backup);
            if (FOwnerOnly)
                copyOwnerOnly(FFileName, backup);
            else
                QFile::copy(FFileName, backup);
        }
    }
    createFolderFor(FFileName);
    // A new file that holds a secret starts empty and closed, and the write takes its
    // permissions; should the write fail, the empty file goes again.
    const bool placeholder = FOwnerOnly && !existed && createOwnerOnlyFile(FFileName);
    try {
        writeFileAtomically(FFileName, bytes);
    } catch (...) {
        if (placeholder)
            QFile::remove(FFileName);
        throw;
    }
    FModified = false;
}

QString TXMLConfig::DefaultFileName() {
    return SettingsFileFor(QCoreApplication::applicationFilePath(), UserSettingsFolder());
}
