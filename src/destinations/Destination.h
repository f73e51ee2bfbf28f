// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ShownText.h"

#include <QList>
#include <QString>

// One more place a song goes to, beside the window's own receiver: an RDS encoder's file, a
// stream server, a website, a directory. Each has its own target, its own retries and its own
// last result.
enum class DestinationKind {
    EventReceiver,  // the window receiver's request, byte for byte, to another host and port
    HttpTemplate,   // a GET built from a URL with {title}, {artist} and {song}
    Icecast,        // Icecast 2's /admin/metadata
    Shoutcast1,     // Shoutcast 1's /admin.cgi
    Shoutcast2,     // Shoutcast 2's /admin.cgi with its stream id
    TextFile,       // the title written to a file, replaced whole
    WebHook,        // a POST of a body made from a template (JSON or a form), with header lines
    NowPlayingFile, // a JSON file for a website: the song on the air and the last ones before it
};

// What a destination does with a title that matches one of its skip rules.
enum class SkipAction {
    KeepLast, // sends nothing: the destination keeps its last title
    Replace,  // sends the replacement text once, until a title that matches no rule comes
};

// The body a web hook sends.
enum class BodyFormat {
    Json, // application/json; placeholders escaped for a JSON string
    Form, // application/x-www-form-urlencoded; placeholders percent-encoded
};

// How text becomes bytes: in a URL before percent-encoding, or in a text file.
enum class DestinationCharset {
    Utf8, // UTF-8 (in a file: without a byte-order mark)
    Ansi, // Windows-1252 with the best fit for what it lacks (in a file: the ANSI code page)
};

struct Destination {
    QString id; // stable for the destination's life: its settings section and its password's key
    QString name;
    bool enabled = true;
    DestinationKind kind = DestinationKind::HttpTemplate;

    // EventReceiver: host as the window's Host field takes it ("http://name") and port.
    QString host;
    QString port;
    // HttpTemplate: the URL with placeholders. Icecast, Shoutcast1, Shoutcast2: the server's
    // address, "http://name:8000" or "https://…".
    QString url;
    QString mount;    // Icecast: "/live"
    int streamId = 1; // Shoutcast2
    // https: a certificate authority (PEM file) trusted beside the system's, for a server whose
    // certificate a private authority signed. Empty: the system's alone.
    QString caFile;
    QString user;     // HTTP Basic (HttpTemplate, Icecast: "admin" or "source")
    QString password; // in memory only; kept in the keychain (DestinationSettings)
    DestinationCharset charset = DestinationCharset::Utf8;
    QString separator = QStringLiteral(" - "); // between artist and song in a title
    QString filePath;                          // TextFile, NowPlayingFile

    // What goes out and when, for every kind. Skip rules are matched against the title without
    // regard to case: a wildcard pattern ("*jingle*", "ID - *"), or a regular expression written
    // between slashes ("/^(ad|id)\\b/"). Rule N is skipPatterns[N - 1].
    QStringList skipPatterns;
    SkipAction skipAction = SkipAction::KeepLast;
    QString replacement;        // SkipAction::Replace
    int delaySeconds = 0;       // 0..120: each title goes out this long after it was read
    int minIntervalSeconds = 0; // 0..3600: no two requests closer than this

    // WebHook: the address is `url`; an empty body template means the default of its format.
    BodyFormat bodyFormat = BodyFormat::Json;
    QString bodyTemplate;
    QStringList headerLines; // "Name: value", each may hold {password}
    int historyLength = 10;  // NowPlayingFile: the songs before the one on the air
    // Its password is still being read from the keychain: titles are held until it comes. In
    // memory only, never saved.
    bool passwordPending = false;

    bool operator==(const Destination&) const = default;
};

// The last outcome of a destination, as the dialog and the status bar show it.
struct DestinationResult {
    // Failing: tried again later; Error: not tried again (bad setup); Skipped: a skip rule kept
    // the title back (or sent its replacement); Waiting: a delay or the least interval holds it.
    enum class State { Idle, Sending, Delivered, Failing, Error, Skipped, Waiting };
    State state = State::Idle;
    // "Delivered", "Connection refused, next try in 20 s", "Skipped by rule 2",
    // "Replaced by rule 1", "Waiting until 14:03:27", …: English in `shown.text`, for the log, the
    // metrics and the service; a window shows shown.translated().
    ShownText shown;
    QString title; // the title it concerns
    // A skip rule that gave up on `title` (an expression past its match limit), which then
    // counted as a match: set in the one result that says so.
    int gaveUpRule = 0;

    const QString& text() const { return shown.text; }

    // In trouble: its last request failed, to be tried again or not.
    bool failing() const { return state == State::Failing || state == State::Error; }

    bool operator==(const DestinationResult&) const = default;
};

QString kindName(DestinationKind kind); // "Event receiver", "HTTP GET", "Icecast", …
// The same in English, marked for translation in the context "Destination": a window shows
// QCoreApplication::translate("Destination", kindSource(kind)).
const char* kindSource(DestinationKind kind);
