// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The log's calls to the file system, one file per platform. None of them waits for anything
// but the file system itself: the log is written on the window's thread.
namespace EventLogFile {

// What is at a path, looked at without opening it.
struct Status {
    enum class Kind {
        Missing, // nothing there (yet): a log may be created
        File,    // a regular file
        Other,   // a folder, a FIFO, a device, a pipe, or nothing that can be told
    };
    Kind kind = Kind::Other;
    qint64 size = 0;
};
Status status(const QString& path);

// Renames from to to in one step, replacing what is there; never by copying, so it costs the
// same for any size. False when the system refuses: on Windows while either file is open in a
// program that does not share it for deletion.
bool replace(const QString& from, const QString& to);

// Appends bytes to the regular file at path, creating it when missing, in one write; a write
// cut short is taken back. Opens nothing but a regular file and never waits for a reader: what
// is not a regular file gets nothing.
void append(const QString& path, const QByteArray& bytes);

} // namespace EventLogFile
