// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongSender.h"

#include "events/EventUrl.h"

QString SendCurrentSong(const QString& host, const QString& port, const TCurrentSong& newSong,
                        const TCurrentSong& oldSong, const HttpTimeouts& timeouts) {
    // The same title again (letter case counts) is not news to the receiver.
    if (newSong.Title == oldSong.Title)
        return QString();
    return SendSongEvent(host, port, newSong, timeouts).text;
}

HttpResult SendSongEvent(const QString& host, const QString& port, const TCurrentSong& song,
                         const HttpTimeouts& timeouts) {
    return HttpGetResult(SongEventUrl(host, port, song), timeouts);
}

bool ReplyAccepted(const QString& reply) {
    return reply.contains(QLatin1String("OK"), Qt::CaseSensitive);
}
