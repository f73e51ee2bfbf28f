// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/TCurrentSong.h"

#include <QString>

// The two event URLs: raw texts, nothing escaped.

// Removes every leading and trailing character whose code is 32 or below.
QString trimControl(const QString& text);

// host ":" port "/?title=" Title, then each non-empty field behind its key, SongType and Duration
// last.
QString SongEventUrl(const QString& host, const QString& port, const TCurrentSong& song);

// host ":" port "/?title=" message "&songtype=A&duration=3000"; the message as it stands.
QString DJMessageUrl(const QString& host, const QString& port, const QString& message);
