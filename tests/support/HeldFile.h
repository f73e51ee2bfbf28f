// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A file written the way a playout program writes the song file: created or emptied, the whole
// text written at once, and then held open for writing until release() or the destructor.
// On Windows the handle shares reading only (QFile's would share writing too); on Linux it is a
// plain descriptor open for writing, which is what keeps a read lease away.
class HeldFile {
public:
    HeldFile(const QString& path, const QByteArray& bytes);
    ~HeldFile() { release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Whether the file was opened and the whole text written; it stays open until release().
    bool isHeld() const { return m_held; }
    // Closes the file, as the writer does when it is done. Nothing else touches the file.
    void release();

private:
    qintptr m_handle = -1;
    bool m_held = false;
};
