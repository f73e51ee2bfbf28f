// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/HostLookup.h"

#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>

// A host name lookup for tests, in place of the system's resolver: it answers with fixed
// addresses after a delay, or not until it is released, and records what it was asked.
//
//     FakeLookup lookup({QHostAddress(QHostAddress::LocalHost)}, FakeLookup::Never);
//     HttpGet("http://receiver.test:8181/?title=x", timeouts, lookup.function());
//     lookup.release();                  // the abandoned lookup answers now
//     QVERIFY(lookup.waitUntilLetGo(5000));
//
// Its state is shared with every lookup under way, so a lookup may answer after the FakeLookup
// is gone. The destructor releases the lookups still waiting.
class FakeLookup {
public:
    static constexpr int Never = -1;

    explicit FakeLookup(const QList<QHostAddress>& answer, int delayMs = 0);
    ~FakeLookup() { release(); }
    FakeLookup(const FakeLookup&) = delete;
    FakeLookup& operator=(const FakeLookup&) = delete;

    HostLookup function() const;
    // Every lookup waiting, now or later, answers at once.
    void release();
    // "host IPv4" or "host IPv6" for each lookup asked for, oldest first.
    QStringList calls() const;
    // Waits until every lookup has ended and dropped its share of the state.
    bool waitUntilLetGo(int ms) const;

private:
    struct State {
        QList<QHostAddress> answer;
        int delayMs = 0;
        std::mutex mutex;
        std::condition_variable released;
        bool isReleased = false;
        QStringList calls;
    };
    std::shared_ptr<State> m_state;
};
