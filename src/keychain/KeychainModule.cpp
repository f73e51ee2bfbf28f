// SPDX-License-Identifier: GPL-3.0-or-later
// The keychain module: QtKeychain behind the program's SecretBackend. It is a library of its own,
// loaded only when a password is read or saved, so that a station without passwords never maps
// QtKeychain. Its jobs answer through their finished signal: nothing here waits.
#include "destinations/SecretStore.h"

#include <QObject>

#include <qt6keychain/keychain.h>

namespace {

const QString ServiceName = QStringLiteral("Velumar");

class QtKeychainBackend : public QObject, public SecretBackend {
public:
    void read(const QString& key, Reply reply) override {
        auto* job = new QKeychain::ReadPasswordJob(ServiceName);
        job->setKey(key);
        start(job, std::move(reply));
    }
    void write(const QString& key, const QString& secret, Reply reply) override {
        auto* job = new QKeychain::WritePasswordJob(ServiceName);
        job->setKey(key);
        job->setTextData(secret);
        start(job, std::move(reply));
    }
    void remove(const QString& key, Reply reply) override {
        auto* job = new QKeychain::DeletePasswordJob(ServiceName);
        job->setKey(key);
        start(job, std::move(reply));
    }

private:
    // The job deletes itself once it has answered; the connection goes with this object.
    void start(QKeychain::Job* job, Reply reply) {
        connect(job, &QKeychain::Job::finished, this,
                [reply = std::move(reply)](QKeychain::Job* done) { reply(answerOf(done)); });
        job->start();
    }

    static Answer answerOf(QKeychain::Job* done) {
        Answer answer{Status::Failed, QString(), done->errorString()};
        switch (done->error()) {
        case QKeychain::NoError:
            answer.status = Status::Ok;
            answer.error.clear();
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                answer.secret = read->textData();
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
            break;
        }
        return answer;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT SecretBackend* velumarCreateKeychain() {
    return new QtKeychainBackend;
}
