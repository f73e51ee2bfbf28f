// SPDX-License-Identifier: GPL-3.0-or-later
// The system's keychain, through the module that holds QtKeychain. The module is loaded on the
// first call and stays loaded: jobs it started may still answer after their asker is gone.
#include "destinations/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

namespace {

using CreateKeychain = SecretBackend* (*)();

// The answer of a keychain that is not there, from the event loop as every answer comes.
void answerLater(const SecretBackend::Reply& reply, const QString& error) {
    QTimer::singleShot(0, QCoreApplication::instance(), [reply, error] {
        reply({SecretBackend::Status::NoKeychain, QString(), error});
    });
}

} // namespace

KeychainBackend::KeychainBackend() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QString::fromLatin1(ModuleName);
    // Beside the program: the build folder and the Windows folder; an installed Linux copy keeps
    // it in lib/velumar beside bin/.
    m_candidates << QDir(folder).filePath(name)
                 << QDir::cleanPath(folder + QStringLiteral("/../lib/velumar/") + name);
}

KeychainBackend::KeychainBackend(const QString& modulePath) : m_candidates{modulePath} {}

KeychainBackend::~KeychainBackend() {
    delete m_module;
}

SecretBackend* KeychainBackend::module(QString* error) {
    if (!m_tried) {
        m_tried = true;
        QStringList reasons;
        for (const QString& candidate : std::as_const(m_candidates)) {
            QLibrary library(candidate);
            // Never unloaded: the process ends with it.
            const auto create = reinterpret_cast<CreateKeychain>(library.resolve(EntryName));
            if (create) {
                m_module = create();
                break;
            }
            reasons << library.errorString();
        }
        if (!m_module)
            m_error = QStringLiteral("the keychain module could not be loaded (%1)")
                          .arg(reasons.join(QStringLiteral("; ")));
    }
    *error = m_error;
    return m_module;
}

void KeychainBackend::read(const QString& key, Reply reply) {
    QString error;
    if (SecretBackend* backend = module(&error))
        backend->read(key, std::move(reply));
    else
        answerLater(reply, error);
}

void KeychainBackend::write(const QString& key, const QString& secret, Reply reply) {
    QString error;
    if (SecretBackend* backend = module(&error))
        backend->write(key, secret, std::move(reply));
    else
        answerLater(reply, error);
}

void KeychainBackend::remove(const QString& key, Reply reply) {
    QString error;
    if (SecretBackend* backend = module(&error))
        backend->remove(key, std::move(reply));
    else
        answerLater(reply, error);
}
