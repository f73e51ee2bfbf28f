// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ReadPacer.h"

#include "watch/QuietFile.h"

#include <algorithm>

namespace {
// A held file's first look again; the back-off doubles from here up to the interval.
constexpr int HeldLookFirstMs = 100;
} // namespace

void ReadPacer::reset() {
    m_settling = false;
    m_handedOn.reset();
    m_readDue = false;
    m_renew = false;
    m_noticeAt.reset();
    m_noticedSinceRead = false;
    m_heldLookMs = 0;
    m_heldLookAt.reset();
}

void ReadPacer::noticed(qint64 now) {
    m_noticedSinceRead = true;
    if (!m_noticeAt)
        m_noticeAt = now;
}

void ReadPacer::looked(const Look& look, qint64 now) {
    // Whoever looked, what a notice before told of is seen.
    if (m_noticeAt && *m_noticeAt <= now)
        m_noticeAt.reset();
    // The planned look for a held file is done; the poll's may come at any moment before it.
    if (!look.byPoll && m_heldLookAt && *m_heldLookAt <= now)
        m_heldLookAt.reset();
    if (look.changed && look.byPoll && !m_noticedSinceRead)
        m_renew = true;
    if (look.changed && !m_settling) {
        m_settling = true;
        m_seen = look.entry;
        m_firstChangeAt = now;
        // The stamp may tell that the writer is long done (a change the poll found late).
        m_changedAt = now - std::clamp<qint64>(look.quietMs, 0, QuietFile::SettleMs);
    } else if (m_settling && look.entry != m_seen) {
        // It changed since the last look, somewhere in between: taken as now.
        m_seen = look.entry;
        m_changedAt = now;
    }
    if (m_settling)
        settled(now);
}

void ReadPacer::settled(qint64 now) {
    if (now - m_changedAt < QuietFile::SettleMs && now - m_firstChangeAt < QuietFile::MaxWaitMs)
        return;
    m_settling = false;
    m_handedOn = m_seen;
    m_readDue = true;
}

void ReadPacer::readDone(const Read& read, qint64 now) {
    m_noticedSinceRead = false;
    // A notice came before this read: what it told of is read.
    m_noticeAt.reset();
    // A read of the entry that was settling (a command's, after its own wait) serves the change.
    if (m_settling && read.entry == m_seen)
        m_settling = false;
    if (!read.held) {
        m_heldLookMs = 0;
        m_heldLookAt.reset();
    }
    if (!read.forChange)
        return; // a command's read says nothing of how the playout program writes
    m_sameTitleAgain = read.title && m_lastTitle == read.title;
    m_lastTitle = read.title;
    m_lastReadAt = now;
}

void ReadPacer::recheck(qint64 now, bool notices) {
    if (!notices)
        return; // the poll offers it again at each tick
    m_heldLookMs = m_heldLookMs == 0 ? HeldLookFirstMs : std::min(m_heldLookMs * 2, m_intervalMs);
    m_heldLookAt = now + m_heldLookMs;
}

std::optional<qint64> ReadPacer::lookAt() const {
    std::optional<qint64> at;
    const auto earliest = [&at](qint64 t) { at = at ? std::min(*at, t) : t; };
    if (m_settling)
        earliest(
            std::min(m_changedAt + QuietFile::SettleMs, m_firstChangeAt + QuietFile::MaxWaitMs));
    if (m_noticeAt) {
        // While a change settles, a notice is looked at at once: the settle begins anew from it.
        const bool paced = m_sameTitleAgain && m_lastReadAt && !m_settling;
        earliest(paced ? std::max(*m_noticeAt, *m_lastReadAt + m_intervalMs) : *m_noticeAt);
    }
    if (m_heldLookAt)
        earliest(*m_heldLookAt);
    return at;
}

bool ReadPacer::mayReadAtOnce(const TFileInfo& entry, qint64 quietMs) const {
    return (m_handedOn && entry == *m_handedOn) || quietMs >= QuietFile::SettleMs;
}
