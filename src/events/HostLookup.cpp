// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HostLookup.h"

#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared by the waiting request and the lookup's thread, so that either may go first.
struct Answer {
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    QList<QHostAddress> addresses;
};

} // namespace

QList<QHostAddress> systemHostLookup(const QString& host,
                                     QAbstractSocket::NetworkLayerProtocol family) {
    const QByteArray asciiName = QUrl::toAce(host);
    if (asciiName.isEmpty())
        return {}; // not a valid host name
    return resolveHostName(asciiName, family);
}

QList<QHostAddress> lookUpHostWithin(int ms, const QString& host,
                                     QAbstractSocket::NetworkLayerProtocol family,
                                     const HostLookup& lookup) {
    if (ms <= 0)
        return {};
    const auto answer = std::make_shared<Answer>();
    // The thread owns copies of all it uses and touches no global state after the lookup:
    // a resolver may answer long after the request gave up, even while the program exits.
    std::thread([answer, lookup, host, family] {
        QList<QHostAddress> found;
        try {
            found = lookup(host, family);
        } catch (...) {
            // A lookup that fails finds nothing.
        }
        const std::lock_guard lock(answer->mutex);
        answer->addresses = std::move(found);
        answer->done = true;
        answer->arrived.notify_one();
    }).detach();

    std::unique_lock lock(answer->mutex);
    if (!answer->arrived.wait_for(lock, std::chrono::milliseconds(ms),
                                  [&] { return answer->done; }))
        return {};
    return std::move(answer->addresses);
}
