// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/TextFileWrites.h"

#include <mutex>
#include <thread>

// Shared by this object and its writing threads, so that a thread that ends after the object is
// gone finds nobody to tell.
struct TextFileWrites::Mailbox {
    std::mutex mutex;
    TextFileWrites* owner = nullptr;
};

TextFileWrites::TextFileWrites(QObject* parent)
    : QObject(parent), m_mailbox(std::make_shared<Mailbox>()) {
    m_mailbox->owner = this;
}

TextFileWrites::~TextFileWrites() {
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->owner = nullptr;
}

void TextFileWrites::write(const QString& path, const QByteArray& bytes, Done done) {
    Job job{bytes, std::move(done)};
    if (m_underWay.contains(path)) {
        m_waiting.insert(path, std::move(job));
        return;
    }
    begin(path, std::move(job));
}

void TextFileWrites::begin(const QString& path, Job job) {
    m_underWay.insert(path);
    // Not Qt's global thread pool: its end waits for every thread, a hung one too.
    std::thread([mailbox = m_mailbox, path, job = std::move(job)] {
        const TextFileWrite result = writeTextFile(path, job.bytes);
        // Posted while the lock keeps the owner from going; Qt drops the call if it goes before
        // its loop gets there.
        const std::lock_guard lock(mailbox->mutex);
        if (TextFileWrites* owner = mailbox->owner)
            QMetaObject::invokeMethod(
                owner,
                [owner, path, result, done = job.done] {
                    owner->ended(path);
                    if (done)
                        done(result);
                },
                Qt::QueuedConnection);
    }).detach();
}

void TextFileWrites::ended(const QString& path) {
    m_underWay.remove(path);
    if (const auto it = m_waiting.find(path); it != m_waiting.end()) {
        Job job = std::move(it.value());
        m_waiting.erase(it);
        begin(path, std::move(job));
    }
}
