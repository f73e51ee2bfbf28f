// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class NowPlaying;

// What goes out to one destination for one title, without a socket: a GET with its URL and
// credentials, a web hook's POST with its body and header lines, the window receiver's own request
// to another host, or a file's bytes.
struct DestinationRequest {
    enum class Kind {
        Invalid,  // the setup cannot make a request: `error` says why; nothing is sent
        HttpGet,  // GET `url` through Qt's client, with HTTP Basic when `user` is set
        HttpPost, // POST `body` to `url` as HttpGet sends, with `contentType` and `headers`
        RawEvent, // the window receiver's request: `rawUrl` through buildHttpRequest
        File,     // `bytes` replace the file at `filePath`
    };
    Kind kind = Kind::Invalid;
    ShownText error;

    // HttpGet: fully percent-encoded, for QUrl::fromEncoded in strict mode; escapes the template
    // wrote itself in their normal form ("%7e" as "~", "%2f" as "%2F"), as Qt's client sends them.
    QByteArray url;
    QByteArray shownUrl; // HttpGet: `url` with a password it carries as "***"; empty: `url`
    QString user;        // HTTP Basic goes out only where a user name is set
    QString password;
    // The server cannot take the title without the credentials (Icecast, Shoutcast, a web hook
    // whose key is in a header line): a redirect to another origin is refused rather than
    // followed without them.
    bool needsCredentials = false;
    QString rawUrl; // RawEvent

    QByteArray body;        // HttpPost
    QByteArray contentType; // HttpPost; a header line "Content-Type" takes its place
    struct Header {
        QByteArray name;
        QByteArray value;
    };
    // HttpGet, HttpPost: the destination's own lines. Whatever their names, they go only to the
    // origin the request was set up for: a key may hide under any name (X-Api-Key), so a request
    // with lines of its own is not redirected to another origin at all.
    QList<Header> headers;

    QString filePath; // File
    QByteArray bytes;

    // Where it goes, for the log: no password, neither in the address nor in a "pass=" value.
    QString target() const;
};

// The artist and the song of a title, split at the first separator; without one the artist is
// empty and the song is the whole title.
struct ArtistAndSong {
    QString artist;
    QString song;
};
ArtistAndSong splitTitle(const QString& title, const QString& separator);

// A value for a URL's query: its bytes in the charset, every byte but A-Z a-z 0-9 - . _ ~
// percent-encoded with upper-case digits.
QByteArray encodeQueryValue(const QString& value, DestinationCharset charset);

// The request for `title`. `started`: when the title first went out to the destination, for
// {time} (a retry sends the same time); null: now.
DestinationRequest buildDestinationRequest(const Destination& destination, const QString& title,
                                           const QDateTime& started = QDateTime());
// A now-playing file's request takes the songs it lists (the first is the title); any other kind
// takes the song on the air and its start as above.
DestinationRequest buildDestinationRequest(const Destination& destination, const NowPlaying& songs);

// A text for the log with every "pass=" value of a query shown as "***".
QString withoutPassValues(const QString& text);

// The forms a password takes in a text about a request: as typed, percent-encoded (either case
// of hex digits, a blank as "%20" or "+"), and as HTTP Basic's base64 of "user:password".
QStringList secretForms(const QString& user, const QString& password);

// The text with every form of the secrets shown as "***", and a URL's user information and
// "pass=" values as well: for results, errors and log lines, whatever a server put in them.
QString withoutSecrets(const QString& text, const QStringList& forms);
