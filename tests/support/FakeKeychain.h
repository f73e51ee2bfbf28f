// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/SecretStore.h"

#include <QList>
#include <QMap>
#include <QTimer>

#include <functional>

// A keychain in memory, answering from the event loop as the real one does: one that answers, one
// that is not there (a server without a desktop session), one that refuses, and one that never
// answers. While held, its requests wait until the test answers them, in any order.
class FakeKeychain : public SecretBackend {
public:
    enum class Mode { Answers, Missing, Refuses, Silent };
    explicit FakeKeychain(Mode mode = Mode::Answers) : mode(mode) {}

    Mode mode;
    bool held = false;
    QMap<QString, QString> secrets;
    QStringList asked; // "read KEY", "write KEY", "remove KEY", in the order asked

    void read(const QString& key, Reply reply) override {
        asked << QStringLiteral("read ") + key;
        later(
            [this, key] {
                if (const auto other = unavailable())
                    return *other;
                if (!secrets.contains(key))
                    return Answer{Status::NotFound, {}, QStringLiteral("not found")};
                return Answer{Status::Ok, secrets.value(key), {}};
            },
            std::move(reply));
    }
    void write(const QString& key, const QString& secret, Reply reply) override {
        asked << QStringLiteral("write ") + key;
        later(
            [this, key, secret] {
                if (const auto other = unavailable())
                    return *other;
                secrets.insert(key, secret);
                return Answer{};
            },
            std::move(reply));
    }
    void remove(const QString& key, Reply reply) override {
        asked << QStringLiteral("remove ") + key;
        later(
            [this, key] {
                if (const auto other = unavailable())
                    return *other;
                return secrets.remove(key) > 0
                           ? Answer{}
                           : Answer{Status::NotFound, {}, QStringLiteral("not found")};
            },
            std::move(reply));
    }

    // Held requests.
    qsizetype waiting() const { return m_waiting.size(); }
    // Answers held request `index` (0: the oldest still waiting) now.
    void answer(qsizetype index) { m_waiting.takeAt(index)(); }

private:
    void later(std::function<Answer()> act, Reply reply) {
        if (mode == Mode::Silent)
            return;
        auto run = [act = std::move(act), reply = std::move(reply)] { reply(act()); };
        if (held)
            m_waiting << run;
        else
            QTimer::singleShot(0, run);
    }
    std::optional<Answer> unavailable() const {
        if (mode == Mode::Missing)
            return Answer{Status::NoKeychain, {}, QStringLiteral("No keychain service available")};
        if (mode == Mode::Refuses)
            return Answer{Status::Failed, {}, QStringLiteral("Access denied by the user")};
        return std::nullopt;
    }
    QList<std::function<void()>> m_waiting;
};
