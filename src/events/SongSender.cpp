// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongSender.h"

#include "events/EventUrl.h"

// Requests the event URL built from a song, skipping an unchanged title; the skip's empty text
// would fail ReplyAccepted just as a refusal does.
QString SendCurrentSong(const QString& host, const QString& port, const TCurrentSong& newSong,
                        const TCurrentSong& oldSong, const HttpTimeouts& timeouts) {
    if (!IsNewSong(newSong, oldSong))
        return QString();
    return SendSongEvent(host, port, newSong, timeouts).text;
}

// Only Title is compared: a changed Duration or SongType alone is not new.
bool IsNewSong(const TCurrentSong& newSong, const TCurrentSong& oldSong) {
    // The same title again is not news to the receiver.
    return newSong.Title != oldSong.Title;
}

HttpResult SendSongEvent(const QString& host, const QString& port, const TCurrentSong& song,
                         const HttpTimeouts& timeouts) {
    return HttpGetResult(SongEventUrl(host, port, song), timeouts);
}

// A plain substring test: "BOOKED" passes, "ok" does not.
bool ReplyAccepted(const QString& reply) {
    return reply.contains(QLatin1String("OK"), Qt::CaseSensitive);
}
