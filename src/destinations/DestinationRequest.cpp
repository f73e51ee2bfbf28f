// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationRequest.h"

#include "events/AnsiEncode.h"
#include "events/EventLog.h"
#include "events/EventUrl.h"
#include "events/TCurrentSong.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

DestinationRequest invalid(const QString& error) {
    DestinationRequest request;
    request.error = error;
    return request;
}

// The checks Qt's client would make later, made now so that a bad setup is named before
// anything is sent: strictly valid, http or https, with a host.
std::optional<QString> urlProblem(const QByteArray& encoded) {
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid())
        return QStringLiteral("not a valid URL");
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QStringLiteral("not an http or https URL");
    if (url.host().isEmpty())
        return QStringLiteral("no host in the URL");
    return std::nullopt;
}

DestinationRequest httpGet(const QByteArray& url, const QString& user, const QString& password,
                           const QString& what) {
    if (const std::optional<QString> problem = urlProblem(url))
        return invalid(
            QStringLiteral("%1 is %2: %3")
                .arg(what, *problem,
                     withoutPassValues(EventLog::withoutCredentials(QString::fromUtf8(url)))));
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

DestinationRequest fromTemplate(const Destination& destination, const QString& title) {
    const ArtistAndSong parts = splitTitle(title, destination.separator);
    // {password} puts a key into the address (a directory's partner key, say), so that it is
    // kept as passwords are and not in the settings file; the log shows it as "***".
    const QByteArray values[] = {encodeQueryValue(title, destination.charset),
                                 encodeQueryValue(parts.artist, destination.charset),
                                 encodeQueryValue(parts.song, destination.charset),
                                 encodeQueryValue(destination.password, DestinationCharset::Utf8)};
    static const QLatin1String names[] = {QLatin1String("{title}"), QLatin1String("{artist}"),
                                          QLatin1String("{song}"), QLatin1String("{password}")};
    constexpr int Password = 3;
    // One pass from left to right, so that a value holding "{song}" is never taken for one.
    const QString text = destination.url.trimmed();
    QByteArray url;
    QByteArray shown;
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        for (int n = 0; n < 4 && !replaced; ++n) {
            if (QStringView(text).mid(i).startsWith(names[n])) {
                url += values[n];
                shown += n == Password ? QByteArray("***") : values[n];
                i += names[n].size();
                replaced = true;
            }
        }
        if (!replaced) {
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            url += text.mid(i, length).toUtf8();
            shown += text.mid(i, length).toUtf8();
            i += length;
        }
    }
    if (urlProblem(url))
        return httpGet(shown, destination.user, destination.password,
                       QStringLiteral("The template"));
    DestinationRequest request =
        httpGet(url, destination.user, destination.password, QStringLiteral("The template"));
    if (shown != url)
        request.shownUrl = shown;
    return request;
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
    DestinationRequest request =
        httpGet(url, user, destination.password, QStringLiteral("The server's address"));
    request.needsCredentials = true;
    return request;
}

// Shoutcast 1's DNAS: "/admin.cgi?mode=updinfo&pass=…&song=…", the password in the query and
// the title in Windows-1252 (it knows no other charset).
DestinationRequest shoutcast1(const Destination& destination, const QString& title) {
    const QByteArray url = serverBase(destination.url) + "/admin.cgi?mode=updinfo&pass=" +
                           encodeQueryValue(destination.password, DestinationCharset::Utf8) +
                           "&song=" + encodeQueryValue(title, DestinationCharset::Ansi);
    DestinationRequest request =
        httpGet(url, QString(), QString(), QStringLiteral("The server's address"));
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
    DestinationRequest request =
        httpGet(url, QString(), QString(), QStringLiteral("The server's address"));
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
    if (destination.filePath.trimmed().isEmpty())
        return invalid(QStringLiteral("No file is named"));
    DestinationRequest request;
    request.kind = DestinationRequest::Kind::File;
    request.filePath = destination.filePath;
    request.bytes = destination.charset == DestinationCharset::Utf8 ? title.toUtf8()
                                                                    : SongText::encodeAnsi(title);
    return request;
}

} // namespace

QString DestinationRequest::target() const {
    switch (kind) {
    case Kind::HttpGet:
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

DestinationRequest buildDestinationRequest(const Destination& destination, const QString& title) {
    switch (destination.kind) {
    case DestinationKind::EventReceiver:
        return eventReceiver(destination, title);
    case DestinationKind::HttpTemplate:
        return fromTemplate(destination, title);
    case DestinationKind::Icecast:
        return icecast(destination, title);
    case DestinationKind::Shoutcast1:
        return shoutcast1(destination, title);
    case DestinationKind::Shoutcast2:
        return shoutcast2(destination, title);
    case DestinationKind::TextFile:
        return textFile(destination, title);
    case DestinationKind::WebHook:
    case DestinationKind::NowPlayingFile:
        break;
    }
    return invalid(QStringLiteral("Unknown kind of destination"));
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
