// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// A file system that hangs, as a network share does: writes wait in the text file writer's hook
// (setTextFileWriteHook) until the gate opens. The hook holds the gate, so that a hung write's
// thread may outlive the test that made it.
class WriteGate {
public:
    // The first `held` writes wait for open() (all of them by default); the others pass.
    static std::function<void(const QString&)> hook(const std::shared_ptr<WriteGate>& gate,
                                                    int held = INT_MAX) {
        return [gate, held](const QString&) {
            std::unique_lock lock(gate->m_mutex);
            if (++gate->m_entered <= held)
                gate->m_changed.wait(lock, [&] { return gate->m_open; });
        };
    }
    // The writes that came to the gate so far, held or not.
    int entered() {
        const std::lock_guard lock(m_mutex);
        return m_entered;
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_entered = 0;
    bool m_open = false;
};
