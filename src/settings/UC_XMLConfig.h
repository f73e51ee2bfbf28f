// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class TXMLDocument;

// An INI-like store of named values in an XML file: sections are elements under the root,
// keys are their attributes. The whole file is read on opening; Save writes it back when a
// value changed, after copying the previous file to a backup with ".bak" appended. The new
// contents replace the file in one step, so a crash or a full disk never leaves half a file.
// A missing folder is created by the first save, never by opening.
//
// Errors (a file that cannot be loaded, a text that is not an integer, a failed write) are
// thrown as std::runtime_error with a UTF-8 message (a load's as a ShownError, which a window
// shows in its user's language). The destructor never saves: callers that
// wrote values call Save() before the store goes out of scope, so they see its error.
class TXMLConfig {
public:
    TXMLConfig(); // DefaultFileName()
    explicit TXMLConfig(const QString& FileName);
    ~TXMLConfig();
    TXMLConfig(const TXMLConfig&) = delete;
    TXMLConfig& operator=(const TXMLConfig&) = delete;

    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    qint32 ReadInteger(const QString& Section, const QString& Key, qint32 Default) const;
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;

    void WriteString(const QString& Section, const QString& Key, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Key, qint32 Value);
    void WriteBool(const QString& Section, const QString& Key, bool Value);

    // Removes the section with all its keys (every element of that name), or one key.
    void EraseSection(const QString& Section);
    void EraseKey(const QString& Section, const QString& Key);

    // The file holds a secret: from the next save on it is readable and writable by its owner
    // only, from the first byte written (a file that exists is restricted even when nothing
    // changed, so that a save never leaves it open).
    void SetOwnerOnly() { FOwnerOnly = true; }
    bool OwnerOnly() const { return FOwnerOnly; }

    void Save();

    bool Modified() const { return FModified; }
    QString FileName() const { return FFileName; }

    // The program's settings file: the executable's path with ".xml" where this user may keep
    // it, else the same name in the user's settings folder (SettingsLocation.h).
    static QString DefaultFileName();

private:
    bool FModified = false;
    QString FFileName;
    std::unique_ptr<TXMLDocument> FDocument;
    bool FBackup = true;
    bool FOwnerOnly = false;
};
