// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/KeychainPasswords.h"

#include "destinations/DestinationHub.h"
#include "destinations/SecretStore.h"
#include "settings/UC_XMLConfig.h"

#include <QDir>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <functional>

struct KeychainPasswords::Request {
    enum class Kind { Read, Write, Remove };
    Kind kind = Kind::Read;
    QString key;
    QString secret;
    std::function<void(const SecretBackend::Answer&)> then;
};

namespace {

QString nameOf(const QList<Destination>& list, const QString& id) {
    for (const Destination& d : list) {
        if (d.id == id)
            return d.name.isEmpty() ? id : d.name;
    }
    return id;
}

QString reasonOf(const SecretBackend::Answer& answer) {
    return answer.error.isEmpty() ? QStringLiteral("no reason given") : answer.error;
}

} // namespace

KeychainPasswords::KeychainPasswords(DestinationHub& hub, QObject* parent)
    : QObject(parent), m_hub(hub), m_own(std::make_unique<KeychainBackend>()), m_backend(*m_own) {}

KeychainPasswords::KeychainPasswords(DestinationHub& hub, SecretBackend& backend, QObject* parent)
    : QObject(parent), m_hub(hub), m_backend(backend) {}

KeychainPasswords::~KeychainPasswords() = default;

void KeychainPasswords::setTimeout(int ms) {
    m_timeoutMs = ms;
}

KeychainPresence KeychainPasswords::presence() const {
    return m_presence;
}

bool KeychainPasswords::busy() const {
    return m_open > 0;
}

void KeychainPasswords::ask(Request request) {
    // One answer per request: the keychain's or the time-out's, whichever comes first; a late one
    // (or one after this object is gone) goes unused.
    auto done = std::make_shared<bool>(false);
    const QPointer<KeychainPasswords> self(this);
    auto finish = [self, done, then = request.then](const SecretBackend::Answer& answer) {
        if (*done || !self)
            return;
        *done = true;
        --self->m_open;
        then(answer);
        if (self && self->m_open == 0)
            emit self->idle();
    };
    ++m_open;
    QTimer::singleShot(m_timeoutMs, this, [finish, seconds = m_timeoutMs / 1000] {
        finish({SecretBackend::Status::Failed, QString(),
                QStringLiteral("the keychain did not answer within %1 s").arg(seconds)});
    });
    // Whatever the backend does, the answer is taken from the loop, never from within this call.
    auto reply = [finish](const SecretBackend::Answer& answer) {
        QTimer::singleShot(0, [finish, answer] { finish(answer); });
    };
    switch (request.kind) {
    case Request::Kind::Read:
        m_backend.read(request.key, reply);
        break;
    case Request::Kind::Write:
        m_backend.write(request.key, request.secret, reply);
        break;
    case Request::Kind::Remove:
        m_backend.remove(request.key, reply);
        break;
    }
}

void KeychainPasswords::learn(int status, const QString& error) {
    switch (SecretBackend::Status(status)) {
    case SecretBackend::Status::Ok:
    case SecretBackend::Status::NotFound:
        m_presence = KeychainPresence::Present;
        break;
    case SecretBackend::Status::NoKeychain:
        m_presence = KeychainPresence::Missing;
        if (!m_toldMissing) {
            m_toldMissing = true;
            emit logLine(QStringLiteral("No keychain: %1; passwords are kept in the settings file")
                             .arg(error.isEmpty() ? QStringLiteral("none answers") : error));
        }
        break;
    case SecretBackend::Status::Failed:
        // There, but refusing or slow: it still exists, so passwords stay out of the file.
        if (m_presence == KeychainPresence::Unknown)
            m_presence = KeychainPresence::Present;
        break;
    }
}

void KeychainPasswords::fetch(const QString& settingsFile, const QList<Destination>& loaded) {
    const int generation = ++m_generation;
    bool probe = m_presence == KeychainPresence::Unknown;
    for (const Destination& d : loaded) {
        if (!UsesPassword(d.kind))
            continue;
        if (!d.passwordPending) {
            // A password from the file: the keychain is asked once, only to learn whether there is
            // one, so that the next save knows where passwords go.
            if (probe) {
                probe = false;
                Request request;
                request.key = SecretKey(settingsFile, d.id);
                request.then = [this](const SecretBackend::Answer& answer) {
                    learn(int(answer.status), answer.error);
                };
                ask(std::move(request));
            }
            continue;
        }
        probe = false;
        Request request;
        request.key = SecretKey(settingsFile, d.id);
        request.then = [this, generation, id = d.id](const SecretBackend::Answer& answer) {
            learn(int(answer.status), answer.error);
            if (generation != m_generation)
                return;
            if (answer.status == SecretBackend::Status::Failed)
                emit logLine(QStringLiteral("Password of destination %1 not read from the "
                                            "keychain: %2; it goes without one")
                                 .arg(nameOf(m_hub.destinations(), id), reasonOf(answer)));
            answered(id, answer.status == SecretBackend::Status::Ok ? answer.secret : QString());
        };
        ask(std::move(request));
    }
}

void KeychainPasswords::answered(const QString& id, const QString& password) {
    QList<Destination> list = m_hub.destinations();
    for (Destination& d : list) {
        if (d.id != id || !d.passwordPending)
            continue;
        d.passwordPending = false;
        // One typed in meanwhile is newer than the keychain's.
        if (d.password.isEmpty())
            d.password = password;
        m_hub.setDestinations(list);
        return;
    }
}

void KeychainPasswords::store(const PasswordChanges& changes) {
    const QString file = changes.settingsFile;
    for (const auto& entry : changes.store) {
        // Named copies: clang 14, which builds the fuzz targets, cannot capture a structured
        // binding in a lambda.
        const QString id = entry.first;
        const QString password = entry.second;
        Request request;
        request.kind = Request::Kind::Write;
        request.key = SecretKey(file, id);
        request.secret = password;
        request.then = [this, file, id, password](const SecretBackend::Answer& answer) {
            learn(int(answer.status), answer.error);
            if (answer.status == SecretBackend::Status::NoKeychain) {
                // The file was written without it, before this machine was known to have none.
                try {
                    TXMLConfig config(file);
                    KeepPasswordInFile(config, id, password);
                    config.Save();
                } catch (const std::exception& error) {
                    emit logLine(QStringLiteral("Password of destination %1 not kept in %2: %3")
                                     .arg(nameOf(m_hub.destinations(), id),
                                          QDir::toNativeSeparators(file),
                                          QString::fromUtf8(error.what())));
                }
            } else if (answer.status == SecretBackend::Status::Failed) {
                emit logLine(QStringLiteral("Password of destination %1 not stored in the "
                                            "keychain: %2; Save Settings again to keep it")
                                 .arg(nameOf(m_hub.destinations(), id), reasonOf(answer)));
            }
        };
        ask(std::move(request));
    }
    for (const QString& id : changes.erase) {
        Request request;
        request.kind = Request::Kind::Remove;
        request.key = SecretKey(file, id);
        request.then = [this, id](const SecretBackend::Answer& answer) {
            learn(int(answer.status), answer.error);
            if (answer.status == SecretBackend::Status::Failed)
                emit logLine(
                    QStringLiteral("Password of destination %1 not removed from the keychain: %2")
                        .arg(id, reasonOf(answer)));
        };
        ask(std::move(request));
    }
}
