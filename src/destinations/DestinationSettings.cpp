// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationSettings.h"

#include "settings/UC_XMLConfig.h"

#include <QSet>

#include <cstddef>
#include <optional>
#include <stdexcept>

namespace {

const QString ListSection = QStringLiteral("Destinations");
const QString ListKey = QStringLiteral("List");

// Kinds and charsets are stored as words, so that a new kind or a reordered enum never changes
// what an older file means.
template <typename Value> struct Word {
    Value value;
    QString word;
};

const Word<DestinationKind> KindWords[] = {
    {DestinationKind::EventReceiver, QStringLiteral("EventReceiver")},
    {DestinationKind::HttpTemplate, QStringLiteral("HttpGet")},
    {DestinationKind::Icecast, QStringLiteral("Icecast")},
    {DestinationKind::Shoutcast1, QStringLiteral("Shoutcast1")},
    {DestinationKind::Shoutcast2, QStringLiteral("Shoutcast2")},
    {DestinationKind::TextFile, QStringLiteral("TextFile")},
};

const Word<DestinationCharset> CharsetWords[] = {
    {DestinationCharset::Utf8, QStringLiteral("UTF-8")},
    {DestinationCharset::Ansi, QStringLiteral("ANSI")},
};

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const Word<Value> (&words)[N], const QString& word) {
    for (const Word<Value>& w : words) {
        if (w.word == word)
            return w.value;
    }
    return std::nullopt;
}

template <typename Value, std::size_t N>
QString wordOf(const Word<Value> (&words)[N], Value value) {
    for (const Word<Value>& w : words) {
        if (w.value == value)
            return w.word;
    }
    return QString();
}

QString sectionOf(const QString& id) {
    return QStringLiteral("Destination.") + id;
}

// An id names a section and sits in a comma-separated list: letters, digits, '-', '_' and '.'.
bool validId(const QString& id) {
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                        (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.';
        if (!ok)
            return false;
    }
    return true;
}

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QStringList listedIds(const TXMLConfig& Config) {
    QStringList ids;
    const QStringList items = Config.ReadString(ListSection, ListKey, QString()).split(u',');
    for (const QString& item : items) {
        const QString id = item.trimmed();
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

void checkIds(const QStringList& ids) {
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (!validId(id))
            fail(QStringLiteral("\"%1\" is not a valid destination id").arg(id));
        if (seen.contains(id))
            fail(QStringLiteral("The destination id \"%1\" is used twice").arg(id));
        seen.insert(id);
    }
}

// A conversion error of the store, told with the destination it concerns.
template <typename Read> auto readOf(const QString& id, const QString& key, Read read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        fail(
            QStringLiteral("Destination %1, %2: %3").arg(id, key, QString::fromUtf8(error.what())));
    }
}

const QString PasswordKey = QStringLiteral("Password");

Destination loadOne(const TXMLConfig& Config, const QString& id) {
    const QString section = sectionOf(id);
    auto text = [&](const QString& key, const QString& fallback = QString()) {
        return Config.ReadString(section, key, fallback);
    };
    Destination d;
    d.id = id;
    d.name = text(QStringLiteral("Name"));
    d.enabled = readOf(id, QStringLiteral("Enabled"),
                       [&] { return Config.ReadBool(section, QStringLiteral("Enabled"), true); });

    const QString kind = text(QStringLiteral("Kind"));
    if (const std::optional<DestinationKind> known = valueOf(KindWords, kind))
        d.kind = *known;
    else
        fail(QStringLiteral("Destination %1: \"%2\" is not a kind of destination").arg(id, kind));

    d.host = text(QStringLiteral("Host"));
    d.port = text(QStringLiteral("Port"));
    d.url = text(QStringLiteral("Url"));
    d.mount = text(QStringLiteral("Mount"));
    d.streamId = readOf(id, QStringLiteral("StreamId"),
                        [&] { return Config.ReadInteger(section, QStringLiteral("StreamId"), 1); });
    if (d.streamId < 1)
        fail(QStringLiteral("Destination %1: the stream id %2 is not 1 or more")
                 .arg(id)
                 .arg(d.streamId));
    d.user = text(QStringLiteral("User"));

    const QString charset = text(QStringLiteral("Charset"), CharsetWords[0].word);
    if (const std::optional<DestinationCharset> known = valueOf(CharsetWords, charset))
        d.charset = *known;
    else
        fail(QStringLiteral("Destination %1: \"%2\" is not a charset").arg(id, charset));

    // Nothing splits at an empty separator: the default stands for it.
    d.separator = text(QStringLiteral("Separator"));
    if (d.separator.isEmpty())
        d.separator = Destination().separator;
    d.filePath = text(QStringLiteral("File"));
    d.caFile = text(QStringLiteral("CaFile"));
    // Only kinds that send a password ask the keychain, so a station with none never loads it.
    // A password in the file wins over the keychain's: whoever wrote it there wrote it last.
    if (UsesPassword(d.kind)) {
        d.password = text(PasswordKey);
        d.passwordPending = d.password.isEmpty();
    }
    return d;
}

void saveOne(TXMLConfig& Config, const Destination& d, KeychainPresence keychain,
             PasswordChanges& changes) {
    const QString section = sectionOf(d.id);
    // A destination that sent a password and no longer does leaves nothing in the keychain.
    const std::optional<DestinationKind> before =
        valueOf(KindWords, Config.ReadString(section, QStringLiteral("Kind"), QString()));
    const bool passwordDropped = before && UsesPassword(*before) && !UsesPassword(d.kind);
    Config.WriteString(section, QStringLiteral("Name"), d.name);
    Config.WriteBool(section, QStringLiteral("Enabled"), d.enabled);
    Config.WriteString(section, QStringLiteral("Kind"), wordOf(KindWords, d.kind));
    Config.WriteString(section, QStringLiteral("Host"), d.host);
    Config.WriteString(section, QStringLiteral("Port"), d.port);
    Config.WriteString(section, QStringLiteral("Url"), d.url);
    Config.WriteString(section, QStringLiteral("Mount"), d.mount);
    Config.WriteInteger(section, QStringLiteral("StreamId"), d.streamId);
    Config.WriteString(section, QStringLiteral("User"), d.user);
    Config.WriteString(section, QStringLiteral("Charset"), wordOf(CharsetWords, d.charset));
    Config.WriteString(section, QStringLiteral("Separator"), d.separator);
    Config.WriteString(section, QStringLiteral("File"), d.filePath);
    Config.WriteString(section, QStringLiteral("CaFile"), d.caFile);
    if (UsesPassword(d.kind) && !d.passwordPending && !d.password.isEmpty() &&
        keychain == KeychainPresence::Missing) {
        KeepPasswordInFile(Config, d.id, d.password);
        return;
    }
    Config.EraseKey(section, PasswordKey);
    // A password not read yet stays where it is; an emptied one goes.
    if (UsesPassword(d.kind) && !d.passwordPending && keychain != KeychainPresence::Missing) {
        if (d.password.isEmpty())
            changes.erase << d.id;
        else
            changes.store << qMakePair(d.id, d.password);
    }
    if (passwordDropped && keychain != KeychainPresence::Missing)
        changes.erase << d.id;
}

} // namespace

bool UsesPassword(DestinationKind kind) {
    return kind != DestinationKind::EventReceiver && kind != DestinationKind::TextFile;
}

void KeepPasswordInFile(TXMLConfig& Config, const QString& Id, const QString& Password) {
    Config.WriteString(sectionOf(Id), PasswordKey, Password);
    Config.SetOwnerOnly();
}

QList<Destination> LoadDestinations(const TXMLConfig& Config) {
    const QStringList ids = listedIds(Config);
    checkIds(ids);
    QList<Destination> destinations;
    for (const QString& id : ids)
        destinations << loadOne(Config, id);
    return destinations;
}

PasswordChanges SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations,
                                 KeychainPresence keychain) {
    QStringList ids;
    for (const Destination& d : destinations)
        ids << d.id;
    checkIds(ids); // before anything changes

    PasswordChanges changes;
    changes.settingsFile = Config.FileName();
    const QStringList before = listedIds(Config);
    if (ids.isEmpty())
        Config.EraseSection(ListSection); // a station without destinations keeps no trace of them
    else
        Config.WriteString(ListSection, ListKey, ids.join(u','));
    for (const Destination& d : destinations)
        saveOne(Config, d, keychain, changes);
    for (const QString& id : before) {
        if (ids.contains(id) || !validId(id))
            continue;
        // Only a kind that sent a password left an entry.
        const std::optional<DestinationKind> kind =
            valueOf(KindWords, Config.ReadString(sectionOf(id), QStringLiteral("Kind"), QString()));
        Config.EraseSection(sectionOf(id));
        if (kind && UsesPassword(*kind) && keychain != KeychainPresence::Missing)
            changes.erase << id;
    }
    return changes;
}
