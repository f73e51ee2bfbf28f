// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/SecretStore.h"

#include "settings/UC_XMLConfig.h"

#include <QFileInfo>

#include <functional>
#include <stdexcept>

namespace {

const QString PasswordKey = QStringLiteral("Password");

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
