// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The settings file as an XML document: the one place that knows libxml2. It loads a file with
// the parser's safeguards (no entities, no network, bounded size), reports a failure with the
// parser's reason, the line and that line's text, and writes itself back in the encoding it was
// read in. Sections are the root's child elements, keys their attributes.
//
// Errors are thrown as std::runtime_error with a UTF-8 message; a ShownError where the text is
// the program's own, which a window shows in its user's language.
class TXMLDocument {
public:
    // A new document in memory with its root element named RootName; no file is touched.
    explicit TXMLDocument(const QString& RootName);
    // The document read from FileName; throws when the file cannot be read or parsed.
    static TXMLDocument LoadFromFile(const QString& FileName);

    TXMLDocument(TXMLDocument&&) noexcept;
    TXMLDocument& operator=(TXMLDocument&&) noexcept;
    ~TXMLDocument();

    // The text of attribute Key of the root's first child element named Section, when both exist.
    std::optional<QString> Attribute(const QString& Section, const QString& Key) const;
    // Sets that attribute, adding the section element (with its surrounding whitespace) and the
    // attribute when missing. Throws, changing nothing, when a name or the value cannot be stored.
    void SetAttribute(const QString& Section, const QString& Key, const QString& Value);
    // Removes every section element named Section, with the whitespace SetAttribute put around
    // it. False when there was none.
    bool RemoveSection(const QString& Section);
    // Removes attribute Key of the first section named Section. False when there was none.
    bool RemoveAttribute(const QString& Section, const QString& Key);

    // The whole file's bytes, with no whitespace but what SetAttribute added.
    QByteArray SaveToBytes() const;

private:
    TXMLDocument();
    struct Data;
    std::unique_ptr<Data> FData;
};
