// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Where a destination's password is kept: the system's keychain where one answers, else its
// section of the settings file, which is then kept readable by its owner only.

// The keychain as the program sees it. Every call returns at once and answers later, from the
// event loop: a keychain that takes its time (a desktop prompt, a D-Bus peer that never answers)
// holds up nothing, and no event loop of ours runs inside a load or a save. The system's is
// KeychainBackend; tests put a fake in its place, so that no test depends on a desktop keyring.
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
    // Called once, later, on the thread that asked; never from within the call that asked.
    using Reply = std::function<void(const Answer&)>;

    virtual ~SecretBackend() = default;
    virtual void read(const QString& key, Reply reply) = 0;
    virtual void write(const QString& key, const QString& secret, Reply reply) = 0;
    virtual void remove(const QString& key, Reply reply) = 0;
};

// The system's keychain: QtKeychain (the Secret Service or KWallet on Linux, the Credential Manager
// on Windows, under the service name "Velumar") lives in a module of its own, velumar-keychain,
// loaded on the first call only, so that a station without passwords never maps it. A module that
// cannot be loaded (a build without QtKeychain, a package without the module) is no keychain:
// every call answers NoKeychain with the reason.
class KeychainBackend : public SecretBackend {
public:
    // The module beside the program, else in the private library folder of an installed copy.
    KeychainBackend();
    // The module at this path (without its suffix), for tests.
    explicit KeychainBackend(const QString& modulePath);
    ~KeychainBackend() override;

    void read(const QString& key, Reply reply) override;
    void write(const QString& key, const QString& secret, Reply reply) override;
    void remove(const QString& key, Reply reply) override;

    // The module's file name without its suffix.
    static constexpr const char* ModuleName = "velumar-keychain";
    // The function the module exports: a new backend, owned by the caller.
    static constexpr const char* EntryName = "velumarCreateKeychain";

private:
    SecretBackend* module(QString* error);
    QStringList m_candidates;
    bool m_tried = false;
    SecretBackend* m_module = nullptr;
    QString m_error;
};

// The key of a destination's password: the settings file's absolute path, "#" and the id, so that
// two settings files never share a password.
QString SecretKey(const QString& SettingsFile, const QString& Id);
