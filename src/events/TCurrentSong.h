// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One song as the event receiver knows it. The reader fills only Title, Duration
// and SongType; the other fields exist because the request format carries them.
struct TCurrentSong {
    QString Artist;
    QString Title;
    QString Album;
    QString Label;
    QString CopyrightInfo;
    QString ISRC;
    QString Composer;
    QString AlbumYear;
    QString Duration;
    QString TrackNo;
    QString BuyCD;
    QString Website;
    QString Picture;
    QString FileName;
    QString SongType;

    bool operator==(const TCurrentSong&) const = default;
};
