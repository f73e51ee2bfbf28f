// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventUrl.h"

QString trimControl(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

namespace {

QString eventUrlStart(const QString& host, const QString& port, const QString& title) {
    return trimControl(host) + QLatin1Char(':') + trimControl(port) + QLatin1String("/?title=") +
           title;
}

} // namespace

QString SongEventUrl(const QString& host, const QString& port, const TCurrentSong& song) {
    // The receiver reads the fields in this order; SongType and Duration come last on purpose.
    struct Field {
        const char* key;
        QString TCurrentSong::*value;
    };
    static constexpr Field fields[] = {
        {"&artist=", &TCurrentSong::Artist},       {"&album=", &TCurrentSong::Album},
        {"&label=", &TCurrentSong::Label},         {"&copyright=", &TCurrentSong::CopyrightInfo},
        {"&ISRC=", &TCurrentSong::ISRC},           {"&composer=", &TCurrentSong::Composer},
        {"&albumyear=", &TCurrentSong::AlbumYear}, {"&trackno=", &TCurrentSong::TrackNo},
        {"&buycd=", &TCurrentSong::BuyCD},         {"&website=", &TCurrentSong::Website},
        {"&picture=", &TCurrentSong::Picture},     {"&filename=", &TCurrentSong::FileName},
        {"&songtype=", &TCurrentSong::SongType},   {"&duration=", &TCurrentSong::Duration},
    };

    QString url = eventUrlStart(host, port, song.Title);
    for (const Field& field : fields) {
        const QString& value = song.*field.value;
        if (!value.isEmpty())
            url += QLatin1String(field.key) + value;
    }
    return url;
}

QString DJMessageUrl(const QString& host, const QString& port, const QString& message) {
    return eventUrlStart(host, port, message) + QLatin1String("&songtype=A&duration=3000");
}
