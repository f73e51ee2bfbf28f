// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/TextFileWriter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Text files written off the thread that carries the network destinations, so that a file system
// that hangs (a network share gone quiet) holds up no request and no ending. The writes of one
// file, from every object of this class in the process, take their turns on one thread of that
// file's own, in the order they were asked for: a write never overtakes an older one, so the file
// ends with the last bytes given. A write asked for while another waits for its turn takes that
// one's place (the newer text wins), so a hung share holds one thread and one text per file, not
// one per song. The thread ends when the file has nothing more to write.
//
// A write that never ends keeps its thread; the thread touches nothing of this object once it is
// gone, and the process ends without waiting for it.
class TextFileWrites : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const TextFileWrite& result)>;

    explicit TextFileWrites(QObject* parent = nullptr);
    ~TextFileWrites() override;

    // `done` runs on this object's thread, through its event loop, unless a newer write of the
    // same file took this one's place before it began, or this object is gone.
    void write(const QString& path, const QByteArray& bytes, Done done);
    // The last write of the file, behind the ones under way or waiting: waits up to waitMs for it
    // to end (written or not), without the event loop; false when it did not end in time.
    bool writeAndWait(const QString& path, const QByteArray& bytes, int waitMs);

private:
    struct Mailbox;
    std::shared_ptr<Mailbox> m_mailbox;
};
