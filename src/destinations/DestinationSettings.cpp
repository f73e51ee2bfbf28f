// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationSettings.h"

#include "destinations/DestinationLimits.h"
#include "events/ShownError.h"
#include "settings/UC_XMLConfig.h"

#include <QSet>

#include <algorithm>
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
    {DestinationKind::WebHook, QStringLiteral("WebHook")},
    {DestinationKind::NowPlayingFile, QStringLiteral("NowPlayingFile")},
};

const Word<DestinationCharset> CharsetWords[] = {
    {DestinationCharset::Utf8, QStringLiteral("UTF-8")},
    {DestinationCharset::Ansi, QStringLiteral("ANSI")},
};

const Word<SkipAction> SkipActionWords[] = {
    {SkipAction::KeepLast, QStringLiteral("KeepLast")},
    {SkipAction::Replace, QStringLiteral("Replace")},
};

const Word<BodyFormat> BodyFormatWords[] = {
    {BodyFormat::Json, QStringLiteral("JSON")},
    {BodyFormat::Form, QStringLiteral("Form")},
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

// The English for the log, the source for a window or the service's status.
[[noreturn]] void fail(const char* source, std::vector<ShownText> args) {
    throw ShownError(ShownText::own(source, std::move(args)));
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
            fail(QT_TRANSLATE_NOOP("StatusText", "\"%1\" is not a valid destination id"), {id});
        if (seen.contains(id))
            fail(QT_TRANSLATE_NOOP("StatusText", "The destination id \"%1\" is used twice"), {id});
        seen.insert(id);
    }
}

// A conversion error of the store, told with the destination it concerns.
template <typename Read> auto readOf(const QString& id, const QString& key, Read read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        fail(QT_TRANSLATE_NOOP("StatusText", "Destination %1, %2: %3"),
             {id, key, shownError(error)});
    }
}

const QString PasswordKey = QStringLiteral("Password");

// The bounds of the numbers a destination keeps; a value outside them is an error on loading, as
// a hand-edited file means something the program would not do.
struct Bounds {
    QString key;
    int least;
    int most;
    const char* what;
};
const Bounds DelayBounds{QStringLiteral("Delay"), 0, 120, QT_TRANSLATE_NOOP("StatusText", "delay")};
const Bounds IntervalBounds{QStringLiteral("MinInterval"), 0, 3600,
                            QT_TRANSLATE_NOOP("StatusText", "least interval")};
const Bounds HistoryBounds{QStringLiteral("History"), 0, 100,
                           QT_TRANSLATE_NOOP("StatusText", "history")};
const Bounds SkipBounds{QStringLiteral("Skip"), 0, DestinationLimits::SkipRules,
                        QT_TRANSLATE_NOOP("StatusText", "number of skip rules")};
const Bounds HeaderBounds{QStringLiteral("Headers"), 0, DestinationLimits::HeaderLines,
                          QT_TRANSLATE_NOOP("StatusText", "number of header lines")};

int readBounded(const TXMLConfig& Config, const QString& id, const Bounds& bounds, int fallback) {
    const QString section = sectionOf(id);
    const int value =
        readOf(id, bounds.key, [&] { return Config.ReadInteger(section, bounds.key, fallback); });
    if (value < bounds.least || value > bounds.most)
        fail(QT_TRANSLATE_NOOP("StatusText", "Destination %1: the %2 %3 is not within %4 to %5"),
             {id, ShownText::own(bounds.what), QString::number(value),
              QString::number(bounds.least), QString::number(bounds.most)});
    return value;
}

// A numbered list: "Skip" = 2, "Skip1", "Skip2". Every item named by the count is there: a file
// that lost one is not taken as an empty pattern (which would match an empty title) or line.
QStringList readList(const TXMLConfig& Config, const QString& id, const Bounds& count,
                     const QString& item) {
    const QString section = sectionOf(id);
    const int n = readBounded(Config, id, count, 0);
    QStringList list;
    for (int i = 1; i <= n; ++i) {
        const QString key = item + QString::number(i);
        const QString value = Config.ReadString(section, key, QString());
        if (value.isEmpty())
            fail(QT_TRANSLATE_NOOP("StatusText",
                                   "Destination %1: %2 is %3, but %4 is missing or empty"),
                 {id, count.key, QString::number(n), key});
        list << value;
    }
    return list;
}

// The count and the items, and none left behind from a longer list of before.
void writeList(TXMLConfig& Config, const QString& section, const QString& countKey,
               const QString& item, const QStringList& list) {
    if (list.isEmpty())
        Config.EraseKey(section, countKey);
    else
        Config.WriteInteger(section, countKey, int(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        Config.WriteString(section, item + QString::number(i + 1), list.at(i));
    const QString absent(QChar(0)); // no attribute holds a NUL
    for (qsizetype i = list.size() + 1;; ++i) {
        const QString key = item + QString::number(i);
        if (Config.ReadString(section, key, absent) == absent)
            break;
        Config.EraseKey(section, key);
    }
}

// A value at its default leaves no attribute: the sections of stations that use none of the
// rules stay as they were.
void writeNumber(TXMLConfig& Config, const QString& section, const QString& key, int value,
                 int fallback) {
    if (value == fallback)
        Config.EraseKey(section, key);
    else
        Config.WriteInteger(section, key, value);
}

template <typename Value, std::size_t N>
void writeWord(TXMLConfig& Config, const QString& section, const QString& key,
               const Word<Value> (&words)[N], Value value) {
    if (value == words[0].value)
        Config.EraseKey(section, key);
    else
        Config.WriteString(section, key, wordOf(words, value));
}

template <typename Value, std::size_t N>
Value readWord(const TXMLConfig& Config, const QString& id, const QString& key,
               const Word<Value> (&words)[N], const QString& what) {
    const QString word = Config.ReadString(sectionOf(id), key, words[0].word);
    const std::optional<Value> known = valueOf(words, word);
    if (!known)
        fail(QT_TRANSLATE_NOOP("StatusText", "Destination %1: \"%2\" is not %3"), {id, word, what});
    return *known;
}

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
        fail(QT_TRANSLATE_NOOP("StatusText", "Destination %1: \"%2\" is not a kind of destination"),
             {id, kind});

    d.host = text(QStringLiteral("Host"));
    d.port = text(QStringLiteral("Port"));
    d.url = text(QStringLiteral("Url"));
    d.mount = text(QStringLiteral("Mount"));
    d.streamId = readOf(id, QStringLiteral("StreamId"),
                        [&] { return Config.ReadInteger(section, QStringLiteral("StreamId"), 1); });
    if (d.streamId < 1)
        fail(QT_TRANSLATE_NOOP("StatusText", "Destination %1: the stream id %2 is not 1 or more"),
             {id, QString::number(d.streamId)});
    d.user = text(QStringLiteral("User"));

    const QString charset = text(QStringLiteral("Charset"), CharsetWords[0].word);
    if (const std::optional<DestinationCharset> known = valueOf(CharsetWords, charset))
        d.charset = *known;
    else
        fail(QT_TRANSLATE_NOOP("StatusText", "Destination %1: \"%2\" is not a charset"),
             {id, charset});

    // Nothing splits at an empty separator: the default stands for it.
    d.separator = text(QStringLiteral("Separator"));
    if (d.separator.isEmpty())
        d.separator = Destination().separator;
    d.filePath = text(QStringLiteral("File"));
    d.caFile = text(QStringLiteral("CaFile"));

    d.skipPatterns = readList(Config, id, SkipBounds, QStringLiteral("Skip"));
    d.skipAction = readWord(Config, id, QStringLiteral("SkipAction"), SkipActionWords,
                            QStringLiteral("KeepLast or Replace"));
    d.replacement = text(QStringLiteral("Replacement"));
    d.delaySeconds = readBounded(Config, id, DelayBounds, 0);
    d.minIntervalSeconds = readBounded(Config, id, IntervalBounds, 0);
    d.bodyFormat = readWord(Config, id, QStringLiteral("BodyFormat"), BodyFormatWords,
                            QStringLiteral("JSON or Form"));
    d.bodyTemplate = text(QStringLiteral("Body"));
    d.headerLines = readList(Config, id, HeaderBounds, QStringLiteral("Header"));
    d.historyLength = readBounded(Config, id, HistoryBounds, Destination().historyLength);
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
    writeList(Config, section, SkipBounds.key, QStringLiteral("Skip"), d.skipPatterns);
    writeWord(Config, section, QStringLiteral("SkipAction"), SkipActionWords, d.skipAction);
    Config.WriteString(section, QStringLiteral("Replacement"), d.replacement);
    writeNumber(Config, section, DelayBounds.key, d.delaySeconds, 0);
    writeNumber(Config, section, IntervalBounds.key, d.minIntervalSeconds, 0);
    writeWord(Config, section, QStringLiteral("BodyFormat"), BodyFormatWords, d.bodyFormat);
    // Header lines hold "{password}", never the password: it is the destination's, kept below.
    Config.WriteString(section, QStringLiteral("Body"), d.bodyTemplate);
    writeList(Config, section, HeaderBounds.key, QStringLiteral("Header"), d.headerLines);
    writeNumber(Config, section, HistoryBounds.key, d.historyLength, Destination().historyLength);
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
    // A web hook's password goes where its header lines or its address say, or into HTTP Basic.
    return kind != DestinationKind::EventReceiver && kind != DestinationKind::TextFile &&
           kind != DestinationKind::NowPlayingFile;
}

void KeepPasswordInFile(TXMLConfig& Config, const QString& Id, const QString& Password) {
    Config.WriteString(sectionOf(Id), PasswordKey, Password);
    Config.SetOwnerOnly();
}

ShownText RefusedDestination::shown() const {
    return ShownText::own(
        QT_TRANSLATE_NOOP("StatusText",
                          "%1 (destination %2, \"%3\", left off and kept in the file as it is)"),
        {fault, QString::number(number), name});
}

LoadedDestinations LoadDestinations(const TXMLConfig& Config) {
    const QStringList ids = listedIds(Config);
    checkIds(ids);
    LoadedDestinations loaded;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        try {
            loaded.destinations << loadOne(Config, ids[i]);
        } catch (const std::runtime_error& error) {
            loaded.refused << RefusedDestination{
                ids[i], int(i + 1),
                Config.ReadString(sectionOf(ids[i]), QStringLiteral("Name"), QString()),
                shownError(error)};
        }
    }
    return loaded;
}

PasswordChanges SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations,
                                 KeychainPresence keychain,
                                 const QList<RefusedDestination>& refused) {
    QStringList ids;
    for (const Destination& d : destinations)
        ids << d.id;
    // In the order of their numbers, each at its own as far as the list is long.
    for (const RefusedDestination& r : refused)
        ids.insert(std::clamp<qsizetype>(r.number - 1, 0, ids.size()), r.id);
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
