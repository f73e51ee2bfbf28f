// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/FileStatus.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// When the song file is looked at and when a change of it is handed on to be read, decided
// without a timer or a file: the notices, the watcher's looks, the reads and the clock come in;
// "look at the entry at T" and "the change may be read now" go out. The owner carries them out
// with its timers and its watcher.
//
// - A change is handed on once its entry has been quiet for the settle time (or, for a file that
//   keeps changing, once the longest wait has passed): a writer between two pieces of the title
//   is not read half-way. The entry is looked at again when its settle time is up.
// - A notice brings a look at once; but once the same title has been read twice in a row from
//   changes, a notice brings its look no sooner than one interval after the last read, so that a
//   playout program that rewrites the same song many times a second costs no more reads than the
//   poll did. The poll's own looks are never held back.
// - A file its writer holds open is looked at again after a short while, then twice as long each
//   time up to the interval: its writer's close brings no notice.
//
// All times are milliseconds on one monotonic clock of the owner's.
class ReadPacer {
public:
    // One look at the entry.
    struct Look {
        TFileInfo entry;
        // The watcher reported it as a change (a difference from its last look, or a held file
        // offered again).
        bool changed = false;
        // The watcher's own poll looked, not a look this object asked for.
        bool byPoll = false;
        // How long the entry has been quiet by its last-write stamp (QuietFile::quietForMs).
        qint64 quietMs = 0;
    };

    // One read of the file that has ended.
    struct Read {
        TFileInfo entry;              // as looked at just before the read
        bool held = false;            // its writer holds it: the read was refused
        std::optional<QString> title; // the title, when read
        bool forChange = false;       // it served a change of the file, not a command
    };

    explicit ReadPacer(int intervalMs = 1000) : m_intervalMs(intervalMs) {}

    // Inputs.
    // Watching begins afresh (a start, a new path) or ends: nothing planned stays.
    void reset();
    void noticed(qint64 now);
    void looked(const Look& look, qint64 now);
    void readDone(const Read& read, qint64 now);
    // The file was held by its writer and is to be offered again; `notices`: they are coming, so
    // the poll is not the only look.
    void recheck(qint64 now, bool notices);

    // Outputs.
    // When to look at the entry next; none: only the poll looks.
    std::optional<qint64> lookAt() const;
    // The change may be read now; true once per change handed on.
    bool takeRead() { return std::exchange(m_readDue, false); }
    // The poll found a change that no notice told of: the watch may be on a folder that was
    // replaced, and is to be made afresh. True once per such change.
    bool takeRenew() { return std::exchange(m_renew, false); }
    // Whether the entry may be read at once, without waiting for it to settle: it is the one
    // handed on as quiet, or its stamp is older than the settle time.
    bool mayReadAtOnce(const TFileInfo& entry, qint64 quietMs) const;

    int intervalMs() const { return m_intervalMs; }

private:
    void settled(qint64 now);

    int m_intervalMs;

    // A change reported and not yet handed on.
    bool m_settling = false;
    TFileInfo m_seen;                    // the entry at the last look
    qint64 m_changedAt = 0;              // when it last changed, as far as the looks can tell
    qint64 m_firstChangeAt = 0;          // when the change was reported
    std::optional<TFileInfo> m_handedOn; // the entry last handed on as quiet
    bool m_readDue = false;
    bool m_renew = false;

    std::optional<qint64> m_noticeAt; // a notice that no look has followed yet
    bool m_noticedSinceRead = false;

    // Reads of changes: the last one's title and time, and whether it was the one before too.
    std::optional<QString> m_lastTitle;
    bool m_sameTitleAgain = false;
    std::optional<qint64> m_lastReadAt;

    int m_heldLookMs = 0; // the back-off for a held file; 0: none under way
    std::optional<qint64> m_heldLookAt;
};
