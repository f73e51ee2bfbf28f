// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/SecretStore.h"

#include "settings/UC_XMLConfig.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <functional>
#include <stdexcept>

namespace {

const QString ServiceName = QStringLiteral("Velumar");
const QString PasswordKey = QStringLiteral("Password");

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

QString textOf(const SecretBackend::Answer& answer) {
    return answer.error.isEmpty() ? QStringLiteral("no reason given") : answer.error;
}

[[noreturn]] void fail(const QString& what, const QString& id,
                       const SecretBackend::Answer& answer) {
    throw std::runtime_error(QStringLiteral("The password of destination %1 could not be %2: %3")
                                 .arg(id, what, textOf(answer))
                                 .toStdString());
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

QString SecretKey(const QString& SettingsFile, const QString& Id) {
    return QFileInfo(SettingsFile).absoluteFilePath() + u'#' + Id;
}

QString LoadPassword(const TXMLConfig& Config, const QString& Section, const QString& Id,
                     SecretBackend& Backend) {
    const SecretBackend::Answer answer = Backend.read(SecretKey(Config.FileName(), Id));
    switch (answer.status) {
    case SecretBackend::Status::Ok:
        return answer.secret;
    case SecretBackend::Status::NotFound:
    case SecretBackend::Status::NoKeychain:
        // Kept in the file on a machine without a keychain, or before one came.
        return Config.ReadString(Section, PasswordKey, QString());
    case SecretBackend::Status::Failed:
        break;
    }
    fail(QStringLiteral("read from the keychain"), Id, answer);
}

void SavePassword(TXMLConfig& Config, const QString& Section, const QString& Id,
                  const QString& Password, SecretBackend& Backend) {
    const QString key = SecretKey(Config.FileName(), Id);
    const SecretBackend::Answer answer =
        Password.isEmpty() ? Backend.remove(key) : Backend.write(key, Password);
    switch (answer.status) {
    case SecretBackend::Status::Ok:
    case SecretBackend::Status::NotFound:
        Config.EraseKey(Section, PasswordKey);
        return;
    case SecretBackend::Status::NoKeychain:
        if (Password.isEmpty()) {
            Config.EraseKey(Section, PasswordKey);
        } else {
            Config.WriteString(Section, PasswordKey, Password);
            Config.SetOwnerOnly();
        }
        return;
    case SecretBackend::Status::Failed:
        break;
    }
    fail(Password.isEmpty() ? QStringLiteral("removed from the keychain")
                            : QStringLiteral("stored in the keychain"),
         Id, answer);
}

void ErasePassword(const TXMLConfig& Config, const QString& Id, SecretBackend& Backend) {
    Backend.remove(SecretKey(Config.FileName(), Id));
}
