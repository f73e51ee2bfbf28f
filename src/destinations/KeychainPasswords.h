// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationSettings.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class DestinationHub;
class SecretBackend;

// The destinations' passwords in the keychain, asked without waiting: the program's loop goes on
// (the song file is read, signals and clicks are handled) while the keychain takes its time, and a
// destination whose password is still out holds its titles until it comes.
class KeychainPasswords : public QObject {
    Q_OBJECT
public:
    // How long the keychain may take to answer one request.
    static constexpr int TimeoutMs = 15000;

    // The system's keychain (its module is loaded on the first request).
    explicit KeychainPasswords(DestinationHub& hub, QObject* parent = nullptr);
    // Another keychain, which outlives this object: tests give a fake one.
    KeychainPasswords(DestinationHub& hub, SecretBackend& backend, QObject* parent = nullptr);
    ~KeychainPasswords() override;

    void setTimeout(int ms);

    // After LoadDestinations and hub.setDestinations: reads the passwords of the destinations that
    // wait for one, and puts each into the hub as it comes. A keychain that fails or does not
    // answer in time leaves that destination without a password, and says so in the log. A newer
    // fetch (the settings read again) makes the answers to an older one go unused.
    void fetch(const QString& settingsFile, const QList<Destination>& loaded);

    // What SaveDestinations should assume: learnt from the keychain's answers so far.
    KeychainPresence presence() const;

    // After the settings file is in place: the keychain entries the save changed. Where the
    // keychain turns out to be missing, the password goes into the file after all (owner-only).
    void store(const PasswordChanges& changes);

    // Requests still out.
    bool busy() const;

signals:
    // A line for the log; it never holds a password.
    void logLine(const QString& line);
    // The last request out has been answered or has timed out.
    void idle();

private:
    struct Request;
    void ask(Request request);
    void answered(const QString& id, const QString& password);
    void learn(int status, const QString& error);

    DestinationHub& m_hub;
    std::unique_ptr<SecretBackend> m_own;
    SecretBackend& m_backend;
    int m_timeoutMs = TimeoutMs;
    int m_generation = 0;
    int m_open = 0;
    KeychainPresence m_presence = KeychainPresence::Unknown;
    bool m_toldMissing = false;
};
