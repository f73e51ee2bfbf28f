// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationRequest.h"

#include "destinations/BodyTemplate.h"
#include "destinations/NowPlaying.h"
#include "events/AnsiEncode.h"
#include "events/EventLog.h"
#include "events/EventUrl.h"
#include "events/TCurrentSong.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

DestinationRequest invalid(const ShownText& error) {
    DestinationRequest request;
    request.error = error;
    return request;
}

// The checks Qt's client would make later, made now so that a bad setup is named before
// anything is sent: strictly valid, http or https, with a host.
std::optional<ShownText> urlProblem(const QByteArray& encoded) {
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid())
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "not a valid URL"));
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "not an http or https URL"));
    if (url.host().isEmpty())
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "no host in the URL"));
    return std::nullopt;
}

// Which field an address comes from, for its faults.
const char* const TheTemplate = QT_TRANSLATE_NOOP("StatusText", "The template");
const char* const TheAddress = QT_TRANSLATE_NOOP("StatusText", "The address");
const char* const TheServersAddress = QT_TRANSLATE_NOOP("StatusText", "The server's address");

DestinationRequest httpGet(const QByteArray& url, const QString& user, const QString& password,
                           const char* what) {
    if (const std::optional<ShownText> problem = urlProblem(url))
        return invalid(ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "%1 is %2: %3"),
            {ShownText::own(what), *problem,
             withoutPassValues(EventLog::withoutCredentials(QString::fromUtf8(url)))}));
    DestinationRequest request;
    request.kind = DestinationRequest::Kind::HttpGet;
    // Qt's client sends escapes in their normal form (RFC 3986: upper-case digits, unreserved
    // characters as themselves); the URL is kept in that form, so that it is what goes out.
    request.url = QUrl::fromEncoded(url, QUrl::StrictMode).toEncoded();
    request.user = user;
    request.password = password;
    return request;
}

// The server's address as the user wrote it, without the "/" the path adds itself.
QByteArray serverBase(const QString& url) {
    QString base = url.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base.toUtf8();
}

TemplateValues valuesOf(const Destination& destination, const QString& title,
                        const QDateTime& started) {
    const ArtistAndSong parts = splitTitle(title, destination.separator);
    return {title, parts.artist, parts.song, isoTime(started), destination.password};
}

// An address from its template: each value percent-encoded (the title, artist and song in the
// destination's charset), parsed in one pass, so that a value holding "{song}" is never taken for
// one. {password} puts a key into the address (a directory's partner key, say), so that it is
// kept as passwords are and not in the settings file; the log shows it as "***".
DestinationRequest fromUrlTemplate(const Destination& destination, const TemplateValues& values,
                                   const char* what) {
    const ParsedTemplate parsed = parseTemplate(destination.url.trimmed(), TemplateUse::Url);
    if (parsed.problem)
        return invalid(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1 is wrong: %2"),
                                      {ShownText::own(what), parsed.problem->message}));
    QByteArray url;
    QByteArray shown;
    for (const ParsedTemplate::Part& part : parsed.parts) {
        if (!part.placeholder) {
            url += part.text.toUtf8();
            shown += part.text.toUtf8();
            continue;
        }
        const bool text = *part.placeholder == Placeholder::Title ||
                          *part.placeholder == Placeholder::Artist ||
                          *part.placeholder == Placeholder::Song;
        const QByteArray value = encodeQueryValue(
            values.value(*part.placeholder), text ? destination.charset : DestinationCharset::Utf8);
        url += value;
        shown += *part.placeholder == Placeholder::Password ? QByteArray("***") : value;
    }
    if (urlProblem(url))
        return httpGet(shown, destination.user, destination.password, what);
    DestinationRequest request = httpGet(url, destination.user, destination.password, what);
    if (shown != url)
        request.shownUrl = shown;
    return request;
}

DestinationRequest fromTemplate(const Destination& destination, const QString& title,
                                const QDateTime& started) {
    return fromUrlTemplate(destination, valuesOf(destination, title, started), TheTemplate);
}

// A POST of the body template, filled in, with the destination's header lines. The password may
// go into a header line or the address, never into the body (which a chat service may show).
DestinationRequest webHook(const Destination& destination, const QString& title,
                           const QDateTime& started) {
    const TemplateValues values = valuesOf(destination, title, started);
    DestinationRequest request = fromUrlTemplate(destination, values, TheAddress);
    if (request.kind == DestinationRequest::Kind::Invalid)
        return request;
    const QString bodyText = destination.bodyTemplate.isEmpty()
                                 ? defaultBodyTemplate(destination.bodyFormat)
                                 : destination.bodyTemplate;
    const ParsedTemplate body = parseTemplate(bodyText, TemplateUse::Body);
    if (body.problem)
        return invalid(
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "The body template is wrong: %1"),
                           {body.problem->message}));
    request.kind = DestinationRequest::Kind::HttpPost;
    request.body = expandBody(body, destination.bodyFormat, values);
    request.contentType = bodyContentType(destination.bodyFormat);
    for (qsizetype i = 0; i < destination.headerLines.size(); ++i) {
        const QString& line = destination.headerLines.at(i);
        if (const std::optional<TemplateProblem> problem = headerLineProblem(line))
            return invalid(
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Header line %1 is wrong: %2"),
                               {QString::number(i + 1), problem->message}));
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const ParsedTemplate value =
            parseTemplate(line.mid(colon + 1).trimmed(), TemplateUse::Header);
        DestinationRequest::Header header{line.left(colon).toLatin1(),
                                          expandHeaderValue(value, values)};
        // A title with a line break in it must not add a header, or a request, of its own.
        for (const char c : header.value) {
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                return invalid(ShownText::own(
                    QT_TRANSLATE_NOOP("StatusText",
                                      "Header line %1 (%2) holds a line break or another "
                                      "control character once filled in: not sent"),
                    {QString::number(i + 1), QString::fromLatin1(header.name)}));
        }
        // The hook cannot work without its key: a redirect elsewhere is refused, and the error
        // says that the password stays.
        request.needsCredentials = request.needsCredentials || value.holds(Placeholder::Password);
        if (header.name.compare("Content-Type", Qt::CaseInsensitive) == 0)
            request.contentType.clear();
        request.headers.append(header);
    }
    return request;
}

// The file's bytes, to replace it whole.
DestinationRequest fileRequest(const Destination& destination, QByteArray bytes) {
    if (destination.filePath.trimmed().isEmpty())
        return invalid(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "No file is named")));
    DestinationRequest request;
    request.kind = DestinationRequest::Kind::File;
    request.filePath = destination.filePath;
    request.bytes = std::move(bytes);
    return request;
}

DestinationRequest nowPlayingFile(const Destination& destination, const NowPlaying& songs) {
    return fileRequest(destination, songs.json(destination.separator));
}

// Icecast 2's metadata update, as its administration documentation gives it
// ("/admin/metadata?mount=/mystream&mode=updinfo&song=…", with "charset=" since 2.3.2), sent
// with the source's or the admin's credentials over HTTP Basic.
DestinationRequest icecast(const Destination& destination, const QString& title) {
    const QString user = destination.user.isEmpty() ? QStringLiteral("source") : destination.user;
    const QByteArray url =
        serverBase(destination.url) +
        "/admin/metadata?mount=" + encodeQueryValue(destination.mount, DestinationCharset::Utf8) +
        "&mode=updinfo&charset=UTF-8&song=" + encodeQueryValue(title, DestinationCharset::Utf8);
    DestinationRequest request = httpGet(url, user, destination.password, TheServersAddress);
    request.needsCredentials = true;
    return request;
}

// Shoutcast 1's DNAS: "/admin.cgi?mode=updinfo&pass=…&song=…", the password in the query and
// the title in Windows-1252 (it knows no other charset).
DestinationRequest shoutcast1(const Destination& destination, const QString& title) {
    const QByteArray url = serverBase(destination.url) + "/admin.cgi?mode=updinfo&pass=" +
                           encodeQueryValue(destination.password, DestinationCharset::Utf8) +
                           "&song=" + encodeQueryValue(title, DestinationCharset::Ansi);
    DestinationRequest request = httpGet(url, QString(), QString(), TheServersAddress);
    request.needsCredentials = true;
    return request;
}

// Shoutcast 2's DNAS (its server documentation, "admin.cgi?sid=1&mode=updinfo&song=…" with the
// admin password in "pass="): the stream id chooses the stream; titles are UTF-8.
DestinationRequest shoutcast2(const Destination& destination, const QString& title) {
    const QByteArray url =
        serverBase(destination.url) + "/admin.cgi?sid=" + QByteArray::number(destination.streamId) +
        "&mode=updinfo&pass=" + encodeQueryValue(destination.password, DestinationCharset::Utf8) +
        "&song=" + encodeQueryValue(title, DestinationCharset::Utf8);
    DestinationRequest request = httpGet(url, QString(), QString(), TheServersAddress);
    request.needsCredentials = true;
    return request;
}

// The window receiver's own request, with the fields the window sends beside the title.
DestinationRequest eventReceiver(const Destination& destination, const QString& title) {
    TCurrentSong song;
    song.Title = title;
    song.Duration = QStringLiteral("10000");
    song.SongType = QStringLiteral("S");
    DestinationRequest request;
    request.kind = DestinationRequest::Kind::RawEvent;
    request.rawUrl = SongEventUrl(destination.host, destination.port, song);
    return request;
}

DestinationRequest textFile(const Destination& destination, const QString& title) {
    return fileRequest(destination, destination.charset == DestinationCharset::Utf8
                                        ? title.toUtf8()
                                        : SongText::encodeAnsi(title));
}

} // namespace

QString DestinationRequest::target() const {
    switch (kind) {
    case Kind::HttpGet:
    case Kind::HttpPost:
        return withoutPassValues(
            EventLog::withoutCredentials(QString::fromUtf8(shownUrl.isEmpty() ? url : shownUrl)));
    case Kind::RawEvent:
        return EventLog::withoutCredentials(rawUrl);
    case Kind::File:
        return filePath;
    case Kind::Invalid:
        break;
    }
    return QString();
}

ArtistAndSong splitTitle(const QString& title, const QString& separator) {
    const qsizetype at = separator.isEmpty() ? -1 : title.indexOf(separator);
    if (at < 0)
        return {QString(), title};
    return {title.left(at), title.mid(at + separator.size())};
}

QByteArray encodeQueryValue(const QString& value, DestinationCharset charset) {
    const QByteArray bytes =
        charset == DestinationCharset::Utf8 ? value.toUtf8() : SongText::encodeWindows1252(value);
    return bytes.toPercentEncoding();
}

DestinationRequest buildDestinationRequest(const Destination& destination, const QString& title,
                                           const QDateTime& started) {
    const QDateTime at = started.isValid() ? started : QDateTime::currentDateTime();
    switch (destination.kind) {
    case DestinationKind::EventReceiver:
        return eventReceiver(destination, title);
    case DestinationKind::HttpTemplate:
        return fromTemplate(destination, title, at);
    case DestinationKind::Icecast:
        return icecast(destination, title);
    case DestinationKind::Shoutcast1:
        return shoutcast1(destination, title);
    case DestinationKind::Shoutcast2:
        return shoutcast2(destination, title);
    case DestinationKind::TextFile:
        return textFile(destination, title);
    case DestinationKind::WebHook:
        return webHook(destination, title, at);
    case DestinationKind::NowPlayingFile: {
        NowPlaying songs(destination.historyLength);
        songs.start(title, at);
        return nowPlayingFile(destination, songs);
    }
    }
    return invalid(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Unknown kind of destination")));
}

DestinationRequest buildDestinationRequest(const Destination& destination,
                                           const NowPlaying& songs) {
    if (destination.kind == DestinationKind::NowPlayingFile)
        return nowPlayingFile(destination, songs);
    if (songs.isEmpty())
        return buildDestinationRequest(destination, QString());
    return buildDestinationRequest(destination, songs.songs().first().title,
                                   songs.songs().first().started);
}

QString withoutPassValues(const QString& text) {
    static const QRegularExpression pass(QStringLiteral("([?&]pass=)[^&#\\s]*"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    return masked.replace(pass, QStringLiteral("\\1***"));
}

QStringList secretForms(const QString& user, const QString& password) {
    if (password.isEmpty())
        return {};
    const QByteArray encoded = password.toUtf8().toPercentEncoding();
    QStringList forms{password, QString::fromLatin1(encoded),
                      QString::fromLatin1(QByteArray(encoded).replace("%20", "+")),
                      QString::fromLatin1((user + u':' + password).toUtf8().toBase64())};
    forms.removeDuplicates();
    // The longest first, so that no part of a longer form is left beside a mask.
    std::sort(forms.begin(), forms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return forms;
}

QString withoutSecrets(const QString& text, const QStringList& forms) {
    QString masked = text;
    for (const QString& form : forms)
        masked.replace(form, QStringLiteral("***"), Qt::CaseInsensitive);
    // "scheme://user:password@host" wherever an address stands in the text.
    static const QRegularExpression userInfo(
        QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^/?#\\s@]*@"));
    masked.replace(userInfo, QStringLiteral("\\1"));
    return withoutPassValues(masked);
}
