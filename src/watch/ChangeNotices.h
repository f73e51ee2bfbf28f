// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QFileSystemWatcher;

// The file system's own notices of a change to one file (inotify on Linux, change notifications
// on Windows, through QFileSystemWatcher). A notice says only "look now": it carries no verdict,
// and the poll stays the net for what the notices miss (shares, a refused watch, a folder that
// went away). The folder is watched as well as the file, so that a file renamed over the watched
// one, or deleted and created again, is followed.
class ChangeNotices : public QObject {
    Q_OBJECT
public:
    explicit ChangeNotices(QObject* parent = nullptr);

    // Whether notices are used at all: VELUMAR_NO_NOTICES set in the environment turns them off,
    // for a benchmark or a test of the poll alone. Read here and nowhere else.
    static bool enabled();

    // Watches this file (and its folder) from now on; an empty path stops the watching.
    void watch(const QString& path);
    void stop() { watch(QString()); }

    // Tries to make a watch that could not be made or was lost (the folder went away, the system
    // refused it); cheap when the watch stands. The owner calls it at each poll.
    void rearm();

    // Makes the watch afresh, saying nothing: the owner's poll found a change that no notice told
    // of, so the watch may follow a folder that was replaced, or be on a share that sends none.
    void renew();

    // Whether the folder is watched now: notices can come.
    bool watching() const { return m_watching; }

signals:
    // Something in the file or its folder changed: look at the file.
    void noticed();
    // The watch could not be made or was lost, or stands again: a line for the log, once each.
    void logLine(const QString& line);

private:
    bool addWatches();
    void dropWatches();
    void folderChanged();
    void setWatching(bool watching);

    QFileSystemWatcher* m_watcher = nullptr; // made at the first watch; none while notices are off
    QString m_path;
    QString m_folder;
    bool m_watching = false;
    bool m_lostLogged = false;
    QElapsedTimer m_refusedAt; // the system's last refusal of a watch
};
