// SPDX-License-Identifier: GPL-3.0-or-later
// The system's keychain through QtKeychain. A build without it (the Windows tool chain's first
// recipe) has none: passwords then stay in the settings file, kept for its owner's eyes only.
#include "destinations/SecretStore.h"

#ifdef VELUMAR_HAVE_KEYCHAIN

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <functional>

namespace {

const QString ServiceName = QStringLiteral("Velumar");

// Runs a started job to its end, or to the time-out. A job that outlives the wait deletes itself
// when it ends; the connection goes with the loop, so nothing here is touched then.
SecretBackend::Answer await(QKeychain::Job* job, const std::function<QString()>& secretOf) {
    using Status = SecretBackend::Status;
    SecretBackend::Answer answer{Status::Failed, QString(),
                                 QStringLiteral("The keychain did not answer within %1 s")
                                     .arg(KeychainBackend::TimeoutMs / 1000)};
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        answer.error = done->errorString();
        switch (done->error()) {
        case QKeychain::NoError:
            answer.status = Status::Ok;
            answer.error.clear();
            if (secretOf)
                answer.secret = secretOf();
            break;
        case QKeychain::EntryNotFound:
            answer.status = Status::NotFound;
            break;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
        case QKeychain::OtherError:
            // What a Linux server without a session bus or a secret service reports.
            answer.status = Status::NoKeychain;
            break;
        case QKeychain::CouldNotDeleteEntry:
        case QKeychain::AccessDeniedByUser:
        case QKeychain::AccessDenied:
            answer.status = Status::Failed;
            break;
        }
        loop.quit();
    });
    QTimer::singleShot(KeychainBackend::TimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

} // namespace

SecretBackend::Answer KeychainBackend::read(const QString& key) {
    auto* job = new QKeychain::ReadPasswordJob(ServiceName);
    job->setKey(key);
    return await(job, [job] { return job->textData(); });
}

SecretBackend::Answer KeychainBackend::write(const QString& key, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(ServiceName);
    job->setKey(key);
    job->setTextData(secret);
    return await(job, {});
}

SecretBackend::Answer KeychainBackend::remove(const QString& key) {
    auto* job = new QKeychain::DeletePasswordJob(ServiceName);
    job->setKey(key);
    return await(job, {});
}

#else

namespace {
SecretBackend::Answer none() {
    return {SecretBackend::Status::NoKeychain, QString(),
            QStringLiteral("This build of Velumar has no keychain")};
}
} // namespace

SecretBackend::Answer KeychainBackend::read(const QString&) {
    return none();
}

SecretBackend::Answer KeychainBackend::write(const QString&, const QString&) {
    return none();
}

SecretBackend::Answer KeychainBackend::remove(const QString&) {
    return none();
}

#endif
