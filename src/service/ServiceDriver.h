// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationHub.h"
#include "destinations/KeychainPasswords.h"
#include "events/DeliveryCore.h"
#include "events/EventLog.h"
#include "events/HttpGet.h"

#include <QObject>
#include <QString>

#include <optional>

class QTimer;
class TFileNotification;

// Exit codes, in the sense of sysexits.h, so that systemd's Restart=on-failure can tell a stop
// from trouble that passes and from a configuration that needs a person.
namespace ServiceExit {
constexpr int Stopped = 0;
constexpr int Usage = 64;           // EX_USAGE: the command line is wrong
constexpr int ReceiverRefused = 69; // EX_UNAVAILABLE: the receiver answered the start, not "OK"
constexpr int Software = 70;        // EX_SOFTWARE: an error nobody expected
constexpr int SecondCopy = 75;      // EX_TEMPFAIL: another copy runs on the settings file
constexpr int BadSettings = 78;     // EX_CONFIG: unreadable settings, or no receiver, no song file
} // namespace ServiceExit

// The deliveries without a window: carries out what the delivery core asks for (reads of the
// song file, requests, the watcher, wake-ups, log lines) and feeds back each outcome, as the
// window does, and starts as the window's auto start does: at once, trying again until the
// receiver and the song file are there. Statuses, focus and the window's looks have nobody to
// show them to; every log line also goes to standard error for the journal.
class ServiceDriver : public QObject {
    Q_OBJECT
public:
    ServiceDriver(const QString& settingsFile, QObject* parent = nullptr);
    ~ServiceDriver() override;

    // Loads the settings and starts the adaptor. An exit code when the settings do not let it
    // start at all (finished() is not emitted then).
    std::optional<int> start();
    // Loads the settings again. A file that cannot be read, or names no receiver or song file, is
    // logged and changes nothing; new values start the adaptor anew with them.
    void reload();

    // One line for the log of the day, and without its time to standard error.
    void log(const QString& event) const;

signals:
    // Nothing more will go out: the program ends with this code.
    void finished(int exitCode);

private:
    struct Loaded {
        std::optional<DeliveryCore::Fields> fields;
        QString error;     // why there are none
        QString described; // the settings in words, for the log
        // The extra destinations; none when they could not be read (destinationsError says why).
        std::optional<QList<Destination>> destinations;
        QString destinationsError;
    };
    void takeDestinations(const Loaded& loaded);
    Loaded load() const;

    void drive();
    void settle();
    void carry(const DeliveryCore::Output& output);
    DeliveryCore::ReadOutcome readSong() const;
    void startWatching(const QString& path);
    template <typename Body> void guarded(Body body);

    QString m_settingsFile;
    EventLog m_eventLog;
    DeliveryCore m_core;
    DeliveryCore::Fields m_fields;
    HttpTimeouts m_timeouts;
    TFileNotification* m_notifier = nullptr;
    QTimer* m_wakeTimer = nullptr;
    bool m_driving = false;
    bool m_finished = false;
    DestinationHub m_destinations;
    KeychainPasswords m_keychain{m_destinations};
};
