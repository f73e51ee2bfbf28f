// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The songs a destination has sent, for a website: the one on the air and up to historyLength
// before it, newest first, each with the time it first went out. Pure: the caller gives the time.
class NowPlaying {
public:
    struct Song {
        QString title;
        QDateTime started;

        bool operator==(const Song&) const = default;
    };

    explicit NowPlaying(int historyLength = 10) : m_historyLength(historyLength) {}

    // Fewer songs kept from now on; the oldest go.
    void setHistoryLength(int historyLength);

    // `title` goes out at `now`. The song on the air going out again (a retry, a Test, new
    // settings) keeps the time it first went out; another title goes on the air and the one
    // before it into the history. Returns the song on the air.
    const Song& start(const QString& title, const QDateTime& now);

    bool isEmpty() const { return m_songs.isEmpty(); }
    // The song on the air first; empty before the first start().
    const QList<Song>& songs() const { return m_songs; }

    // The file for the website, UTF-8 JSON: each title split into artist and song at the first
    // `separator`, its time in ISO 8601 with the local offset. "history" holds the songs before
    // the one on the air, newest first ([] with none); "now" is null before the first song.
    //   {
    //     "now": {"title": "A - B", "artist": "A", "song": "B",
    //             "started": "2026-12-18T14:03:27+01:00"},
    //     "history": [{"title": …, "artist": …, "song": …, "started": …}, …]
    //   }
    QByteArray json(const QString& separator) const;

private:
    int m_historyLength;
    QList<Song> m_songs;
};
