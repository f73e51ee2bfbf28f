// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWrites.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

// Shared by this object and the writing threads, so that a thread that ends after the object is
// gone finds nobody to tell.
struct TextFileWrites::Mailbox {
    std::mutex mutex;
    TextFileWrites* owner = nullptr;
};

namespace {

// Whether a write has ended: written, failed, or replaced by a newer one before it began.
// Guarded by Files::mutex.
struct Ticket {
    bool ended = false;
};

struct Job {
    QString path;
    QByteArray bytes;
    std::function<void(const TextFileWrite&)> tell; // on the writing thread; empty: nobody
    std::shared_ptr<Ticket> ticket;
};

// The files that have a thread, each with the write that waits for its turn there. A file's
// entry lives as long as its thread.
struct Files {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<QString, std::optional<Job>> waiting;
};

// Never destroyed: a hung write's thread may still come back to it while the process ends.
Files& files() {
    static Files* const all = new Files;
    return *all;
}

// One name for one file, however the path was written.
QString keyOf(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The file's thread: its writes, one after the other, until none waits.
void writeInTurn(const QString& key) {
    Files& all = files();
    std::unique_lock lock(all.mutex);
    for (;;) {
        const auto it = all.waiting.find(key);
        if (!it->second) {
            all.waiting.erase(it);
            return;
        }
        Job job = std::move(*it->second);
        it->second.reset();
        lock.unlock();
        const TextFileWrite result = writeTextFile(job.path, job.bytes);
        if (job.tell)
            job.tell(result);
        lock.lock();
        job.ticket->ended = true;
        all.ended.notify_all();
    }
}

std::shared_ptr<Ticket> enqueue(Job job) {
    const QString key = keyOf(job.path);
    std::shared_ptr<Ticket> ticket = job.ticket;
    Files& all = files();
    const std::lock_guard lock(all.mutex);
    const auto [it, first] = all.waiting.try_emplace(key);
    if (it->second) {
        it->second->ticket->ended = true; // the newer text takes its place
        all.ended.notify_all();
    }
    it->second = std::move(job);
    // Not Qt's global thread pool: its end waits for every thread, a hung one too.
    if (first)
        std::thread(writeInTurn, key).detach();
    return ticket;
}

} // namespace

TextFileWrites::TextFileWrites(QObject* parent)
    : QObject(parent), m_mailbox(std::make_shared<Mailbox>()) {
    m_mailbox->owner = this;
}

TextFileWrites::~TextFileWrites() {
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->owner = nullptr;
}

void TextFileWrites::write(const QString& path, const QByteArray& bytes, Done done) {
    auto tell = [mailbox = m_mailbox, done = std::move(done)](const TextFileWrite& result) {
        if (!done)
            return;
        // Posted while the lock keeps the owner from going; Qt drops the call if it goes before
        // its loop gets there.
        const std::lock_guard lock(mailbox->mutex);
        if (TextFileWrites* owner = mailbox->owner)
            QMetaObject::invokeMethod(
                owner, [done, result] { done(result); }, Qt::QueuedConnection);
    };
    enqueue({path, bytes, std::move(tell), std::make_shared<Ticket>()});
}

bool TextFileWrites::writeAndWait(const QString& path, const QByteArray& bytes, int waitMs) {
    const std::shared_ptr<Ticket> ticket = enqueue({path, bytes, {}, std::make_shared<Ticket>()});
    Files& all = files();
    std::unique_lock lock(all.mutex);
    return all.ended.wait_for(lock, std::chrono::milliseconds(waitMs),
                              [&] { return ticket->ended; });
}
