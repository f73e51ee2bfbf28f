// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ChangeNotices.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {
// A watch the system refused (inotify's per-user limit) is asked for again this seldom: each
// refusal is also a warning of Qt's on the standard error.
constexpr qint64 RefusedRetryMs = 60000;
} // namespace

ChangeNotices::ChangeNotices(QObject* parent) : QObject(parent) {}

bool ChangeNotices::enabled() {
    return !qEnvironmentVariableIsSet("VELUMAR_NO_NOTICES");
}

void ChangeNotices::dropWatches() {
    if (!m_watcher)
        return;
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
}

void ChangeNotices::watch(const QString& path) {
    dropWatches();
    m_path = path;
    m_folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    m_watching = false;
    m_lostLogged = false;
    m_refusedAt.invalidate();
    if (m_path.isEmpty())
        return;
    if (!enabled()) {
        emit logLine(QStringLiteral("Change notices: off (VELUMAR_NO_NOTICES); the poll looks "
                                    "at the song file"));
        m_lostLogged = true;
        return;
    }
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ChangeNotices::noticed);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
                &ChangeNotices::folderChanged);
    }
    setWatching(addWatches());
}

void ChangeNotices::rearm() {
    if (m_path.isEmpty() || !enabled() || !m_watcher)
        return;
    if (m_watching) {
        // A folder renamed away takes its watch along on Linux, with no word of it.
        if (!QFileInfo(m_folder).isDir()) {
            dropWatches();
            setWatching(false);
        }
        return;
    }
    // A folder that is not there cannot be watched; asking would only fail.
    if (!QFileInfo(m_folder).isDir())
        return;
    if (m_refusedAt.isValid() && m_refusedAt.elapsed() < RefusedRetryMs)
        return;
    setWatching(addWatches());
    // Whatever changed while nobody watched is the poll's that called this: it looks next.
}

bool ChangeNotices::addWatches() {
    if (!m_watcher->directories().contains(m_folder)) {
        if (!QFileInfo(m_folder).isDir())
            return false;
        if (!m_watcher->addPath(m_folder)) {
            m_refusedAt.start();
            return false;
        }
    }
    // The folder's notices tell of a file created, deleted or renamed in it; only the file's own
    // tell of a write into it. The watch on the file is made afresh each time, because after a
    // rename over it the old watch follows the old file, and the system may not have said so.
    if (m_watcher->files().contains(m_path))
        m_watcher->removePath(m_path);
    if (QFileInfo::exists(m_path) && !m_watcher->addPath(m_path)) {
        m_refusedAt.start();
        return false;
    }
    return true;
}

void ChangeNotices::renew() {
    if (!m_watching)
        return;
    dropWatches();
    setWatching(addWatches());
}

void ChangeNotices::folderChanged() {
    if (m_watching && !m_watcher->directories().contains(m_folder)) {
        // The folder went away (deleted, unmounted): the poll is the net until the watch can be
        // made again.
        dropWatches();
        setWatching(false);
    } else if (m_watching) {
        setWatching(addWatches());
    }
    emit noticed();
}

void ChangeNotices::setWatching(bool watching) {
    if (watching == m_watching && (watching || m_lostLogged))
        return;
    m_watching = watching;
    const QString folder = QDir::toNativeSeparators(m_folder);
    if (!watching) {
        m_lostLogged = true;
        emit logLine(QStringLiteral("Change notices: none for %1; the poll looks at the song "
                                    "file until the folder can be watched again")
                         .arg(folder));
    } else if (m_lostLogged) {
        m_lostLogged = false;
        emit logLine(QStringLiteral("Change notices: %1 is watched again").arg(folder));
    }
}
