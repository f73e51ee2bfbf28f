// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The log of the day: one line per event, so that whoever comes in the morning can tell what
// happened overnight. A text file in UTF-8; each line begins with the local time to the second
// and its offset from UTC ("2026-12-16T14:03:22+01:00 ").
//
// The log never gets in the way of sending: a line that cannot be written (no folder, a
// read-only one, a full disk) is left out at once, silently. Each line goes to the file in one
// write, so a crash keeps every line written before it.
class EventLog {
public:
    // At this size the log is renamed to ".1" behind its name (replacing an older one) and a new
    // log begins.
    static constexpr qint64 MaxBytes = 1024 * 1024;
    // An event's text is cut here: a title may be a whole file's first MiB.
    static constexpr qsizetype MaxEventChars = 1000;

    EventLog() = default; // writes nothing
    explicit EventLog(const QString& path);

    QString path() const { return m_path; }

    // Adds one line: the time, a blank, the event. Line breaks and other control characters in
    // the event become blanks; a user name and password written into an address are left out.
    void write(const QString& event) const;
    void write(const QDateTime& localTime, const QString& event) const;

    // The log that belongs to a settings file: the same name with ".log" for ".xml".
    static QString pathForSettings(const QString& settingsFile);

    // "2026-12-16T14:03:22+01:00": local time to the second with its offset from UTC.
    static QString timestamp(const QDateTime& localTime);

    // The address without the user name and password it may hold ("http://user:pw@host").
    static QString withoutCredentials(const QString& address);

    // The event as the log holds it: one line, no secrets, bounded.
    static QString lineText(const QString& event);

private:
    QString m_path;
};
