// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeLookup.h"

#include <QDeadlineTimer>

#include <chrono>
#include <thread>

FakeLookup::FakeLookup(const QList<QHostAddress>& answer, int delayMs)
    : m_state(std::make_shared<State>()) {
    m_state->answer = answer;
    m_state->delayMs = delayMs;
}

HostLookup FakeLookup::function() const {
    return [state = m_state](const QString& host, QAbstractSocket::NetworkLayerProtocol family) {
        std::unique_lock lock(state->mutex);
        state->calls << host + (family == QAbstractSocket::IPv6Protocol ? " IPv6" : " IPv4");
        const auto isReleased = [&] { return state->isReleased; };
        if (state->delayMs == Never)
            state->released.wait(lock, isReleased);
        else
            state->released.wait_for(lock, std::chrono::milliseconds(state->delayMs), isReleased);
        return state->answer;
    };
}

void FakeLookup::release() {
    const std::lock_guard lock(m_state->mutex);
    m_state->isReleased = true;
    m_state->released.notify_all();
}

QStringList FakeLookup::calls() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->calls;
}

bool FakeLookup::waitUntilLetGo(int ms) const {
    const QDeadlineTimer deadline(ms);
    while (m_state.use_count() > 1) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
