// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TXMLConfig;

// Where a destination's password is kept: the system's keychain where one answers, else its
// section of the settings file, which is then kept readable by its owner only. Where a keychain
// answers, the file never holds the password: a copy left there from a time without one goes at
// the next save.

// The keychain as the store sees it. The system's is KeychainBackend; tests put a fake in its
// place, so that no test depends on a desktop keyring.
class SecretBackend {
public:
    enum class Status {
        Ok,
        NotFound,   // the keychain answers and holds nothing under the key
        NoKeychain, // no keychain answers on this machine: the file keeps the password
        Failed,     // the keychain is there but refused or did not answer in time
    };
    struct Answer {
        Status status = Status::Ok;
        QString secret; // read: the password
        QString error;  // what the keychain said
    };

    virtual ~SecretBackend() = default;
    virtual Answer read(const QString& key) = 0;
    virtual Answer write(const QString& key, const QString& secret) = 0;
    virtual Answer remove(const QString& key) = 0;
};

// The system's keychain through QtKeychain: the Secret Service or KWallet on Linux, the
// Credential Manager on Windows, under the service name "Velumar". Each call waits for its
// answer in an event loop of its own (user input stays queued), at most TimeoutMs.
class KeychainBackend : public SecretBackend {
public:
    static constexpr int TimeoutMs = 15000;

    Answer read(const QString& key) override;
    Answer write(const QString& key, const QString& secret) override;
    Answer remove(const QString& key) override;
};

// The key of a destination's password: the settings file's absolute path, "#" and the id, so that
// two settings files never share a password.
QString SecretKey(const QString& SettingsFile, const QString& Id);

// The password of destination Id, whose settings are in Section; empty when it has none. Throws
// std::runtime_error (UTF-8) when the keychain is there but cannot be read.
QString LoadPassword(const TXMLConfig& Config, const QString& Section, const QString& Id,
                     SecretBackend& Backend);
// Keeps the password (an empty one: removes it) in the keychain, else in the section with the file
// made private to its owner. Throws as above when the keychain is there but refuses it.
void SavePassword(TXMLConfig& Config, const QString& Section, const QString& Id,
                  const QString& Password, SecretBackend& Backend);
// A removed destination's password leaves the keychain. Best effort: a keychain that cannot do it
// now does not stop the save.
void ErasePassword(const TXMLConfig& Config, const QString& Id, SecretBackend& Backend);
