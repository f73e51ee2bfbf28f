#include "events/SongSender.h"

#include "events/EventUrl.h"

QString SendCurrentSong(const QString& host, const QString& port, const TCurrentSong& newSong,
                        const TCurrentSong& oldSong, const HttpTimeouts& timeouts) {
    // The same title again (letter case counts) is not news to the receiver.
    if (newSong.Title == oldSong.Title)
        return QString();
    return HttpGet(SongEventUrl(host, port, newSong), timeouts);
}

bool ReplyAccepted(const QString& reply) {
    return reply.contains(QLatin1String("OK"), Qt::CaseSensitive);
}
