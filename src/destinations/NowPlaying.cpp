// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/NowPlaying.h"

#include "destinations/BodyTemplate.h"
#include "destinations/DestinationRequest.h"

#include <algorithm>

namespace {

QByteArray songObject(const NowPlaying::Song& song, const QString& separator) {
    const ArtistAndSong parts = splitTitle(song.title, separator);
    auto field = [](const char* name, const QString& value) {
        return QByteArray("\"") + name + "\": \"" + jsonEscaped(value).toUtf8() + '"';
    };
    return '{' + field("title", song.title) + ", " + field("artist", parts.artist) + ", " +
           field("song", parts.song) + ", " + field("started", isoTime(song.started)) + '}';
}

} // namespace

void NowPlaying::setHistoryLength(int historyLength) {
    m_historyLength = std::max(0, historyLength);
    while (m_songs.size() > m_historyLength + 1)
        m_songs.removeLast();
}

const NowPlaying::Song& NowPlaying::start(const QString& title, const QDateTime& now) {
    if (m_songs.isEmpty() || m_songs.first().title != title) {
        m_songs.prepend({title, now});
        setHistoryLength(m_historyLength);
    }
    return m_songs.first();
}

QByteArray NowPlaying::json(const QString& separator) const {
    QByteArray out = "{\n  \"now\": ";
    out += m_songs.isEmpty() ? QByteArray("null") : songObject(m_songs.first(), separator);
    out += ",\n  \"history\": [";
    for (qsizetype i = 1; i < m_songs.size(); ++i)
        out += (i == 1 ? "\n    " : ",\n    ") + songObject(m_songs.at(i), separator);
    out += m_songs.size() > 1 ? "\n  ]\n}\n" : "]\n}\n";
    return out;
}
