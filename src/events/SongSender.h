// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/HttpGet.h"
#include "events/TCurrentSong.h"

#include <QString>

// Whether newSong is news to the receiver: its title differs from oldSong's (letter case counts).
bool IsNewSong(const TCurrentSong& newSong, const TCurrentSong& oldSong);

// Sends the song event for newSong unless its title equals oldSong's; an empty text when skipped.
QString SendCurrentSong(const QString& host, const QString& port, const TCurrentSong& newSong,
                        const TCurrentSong& oldSong, const HttpTimeouts& timeouts = HttpTimeouts{});

// Sends the song event for song, whatever was sent before.
HttpResult SendSongEvent(const QString& host, const QString& port, const TCurrentSong& song,
                         const HttpTimeouts& timeouts = HttpTimeouts{});

// A reply is accepted when it holds "OK", case-sensitively, anywhere.
bool ReplyAccepted(const QString& reply);
