// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/TextFileWriter.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

// Text files written off the thread that carries the network destinations: each write runs on a
// thread of its own, so that a file system that hangs (a network share gone quiet) holds up no
// request and no ending. Its result comes back through the event loop of the thread this object
// lives in. One write per file at a time: a write asked for while the file's last one has not
// ended waits for it, and a newer one replaces it there, so a hung share holds one thread per
// file, not one per song.
//
// A write that never ends keeps its thread; the thread touches nothing of this object once it is
// gone, and the process ends without waiting for it.
class TextFileWrites : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const TextFileWrite& result)>;

    explicit TextFileWrites(QObject* parent = nullptr);
    ~TextFileWrites() override;

    // `done` runs on this object's thread, unless a newer write of the same file replaced this
    // one before it began, or this object is gone.
    void write(const QString& path, const QByteArray& bytes, Done done);

private:
    struct Mailbox;
    struct Job {
        QByteArray bytes;
        Done done;
    };
    void begin(const QString& path, Job job);
    void ended(const QString& path);

    std::shared_ptr<Mailbox> m_mailbox;
    QHash<QString, Job> m_waiting; // behind a write of the same file that has not ended
    QSet<QString> m_underWay;
};
