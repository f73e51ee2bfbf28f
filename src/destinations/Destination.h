// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One more place a song goes to, beside the window's own receiver: an RDS encoder's file, a
// stream server, a website, a directory. Each has its own target, its own retries and its own
// last result.
enum class DestinationKind {
    EventReceiver, // the window receiver's request, byte for byte, to another host and port
    HttpTemplate,  // a GET built from a URL with {title}, {artist} and {song}
    Icecast,       // Icecast 2's /admin/metadata
    Shoutcast1,    // Shoutcast 1's /admin.cgi
    Shoutcast2,    // Shoutcast 2's /admin.cgi with its stream id
    TextFile,      // the title written to a file, replaced whole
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
    QString user;                 // HTTP Basic (HttpTemplate, Icecast: "admin" or "source")
    QString password;             // in memory only; kept in the keychain (DestinationSettings)
    bool passwordPending = false; // its password is still being read from the keychain
    DestinationCharset charset = DestinationCharset::Utf8;
    QString separator = QStringLiteral(" - "); // between artist and song in a title
    QString filePath;                          // TextFile

    bool operator==(const Destination&) const = default;
};

// The last outcome of a destination, as the dialog and the status bar show it.
struct DestinationResult {
    enum class State { Idle, Sending, Delivered, Failing, Error };
    State state = State::Idle; // Failing: tried again later; Error: not tried again (bad setup)
    QString text;              // "Delivered", "Connection refused, next try in 20 s", …
    QString title;             // the title it concerns

    bool operator==(const DestinationResult&) const = default;
};

QString kindName(DestinationKind kind); // "Event receiver", "HTTP GET", "Icecast", …
