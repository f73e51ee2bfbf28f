// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/FileStatus.h"

#include <QString>
#include <QtGlobal>

// A writer may still be writing: the file is read once its entry has been quiet (existence, size
// and last-write time unchanged) for a settle time. A playout program that empties the file and
// writes the title in two opens 20 ms apart leaves half a title in between.
namespace QuietFile {

// How long the entry must stay unchanged before a read: above the 20 ms between the two opens of
// the slowest writer measured (20 to 21 ms on a quiet machine, and a change is seen up to
// StampSlackMs early, never late), and low enough that a change reaches the receiver within
// 30 ms (the settle, the timer's wake-up, the read and the request: 26 to 27 ms measured). A
// writer whose pause a busy machine stretches past 25 ms has its first piece read as a song.
constexpr int SettleMs = 25;
// The longest a read waits for a file that keeps changing: it is read then, as it stands.
constexpr int MaxWaitMs = 250;

// The file system stamps a write from a coarse clock, up to one tick (10 ms at most) before it.
constexpr int StampSlackMs = 10;

// How long the entry `info` has been quiet, judged by its last-write time against the clock
// (nowMs, since 1970) less StampSlackMs: between 0 and SettleMs. An absent file, or a time in
// the future (a share whose clock runs ahead), counts as just changed.
qint64 quietForMs(const TFileInfo& info, qint64 nowMs);

// Waits, looking at the entry by status only, until it has been quiet for SettleMs or MaxWaitMs
// have passed, and gives the entry as it last saw it. Blocks the calling thread for at most
// MaxWaitMs; a file that has been quiet long enough costs one status query and no wait. Only for
// a read that must answer at once (a command's); a change settles on a timer (ReadPacer).
TFileInfo waitUntilQuiet(const QString& path);

} // namespace QuietFile
