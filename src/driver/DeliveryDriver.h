// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationHub.h"
#include "destinations/DestinationSettings.h"
#include "destinations/KeychainPasswords.h"
#include "driver/DriverShell.h"
#include "events/DeliveryCore.h"
#include "events/EventLog.h"
#include "events/HttpGet.h"
#include "metrics/Metrics.h"
#include "watch/ReadPacer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class ChangeNotices;
class MetricsFile;
class QTimer;
class TFileNotification;
class TXMLConfig;

// Carries out what the delivery core decides, for the window and the service alike: it owns the
// core, the file watcher, the wake-up timer, the log of the day and the other destinations, reads
// the song file, sends the requests and feeds each outcome back. What only one program does (the
// looks, the status line, focus, error boxes, the pump) goes to its shell.
//
// Reads, requests and the watching use the fields of the command they serve, never the texts of
// the fields as they stand now: what the user types after a command is not what the command took.
class DeliveryDriver : public QObject {
    Q_OBJECT
public:
    DeliveryDriver(DriverShell& shell, const QString& logPath, QObject* parent = nullptr);
    ~DeliveryDriver() override;
    DeliveryDriver(const DeliveryDriver&) = delete;
    DeliveryDriver& operator=(const DeliveryDriver&) = delete;

    // Inputs, each carried out at once (a command given inside one of the outputs' pumps waits in
    // the core for the job under way).
    void command(DeliveryCore::Command command, DeliveryCore::Origin origin,
                 const DeliveryCore::Fields& fields);
    // The watcher's report. The shell connects notifier()'s OnChanged here through its own
    // handler (the window's FileChanged), guarded as its other handlers are.
    void fileChanged();
    void fieldsEdited();
    void setUserBusy(bool busy);
    // The program ends: the watcher goes, and nothing more is read, sent or shown; the core's last
    // log lines are written.
    void closed();

    // Exactly while the watcher's timer is on.
    bool running() const;

    DeliveryCore& core() { return m_core; }
    const DeliveryCore& core() const { return m_core; }
    // The watcher; null once closed.
    TFileNotification* notifier() const { return m_notifier; }
    // The file system's notices, which bring the watcher's next look forward.
    ChangeNotices* notices() const { return m_notices; }
    EventLog& eventLog() { return m_eventLog; }
    DestinationHub& destinations() { return m_destinations; }
    // The destinations' passwords in the keychain: read at each load, stored after a save.
    KeychainPasswords& keychain() { return m_keychain; }
    HttpTimeouts& timeouts() { return m_timeouts; }
    // The figures for monitoring, counted always; written to a file only while one is set.
    const Metrics& metrics() const { return m_metrics; }
    // Empty: no file, no timer. A new path takes over at once; the old file stays as it was.
    void setMetricsFile(const QString& path);
    MetricsFile* metricsFile() const { return m_metricsFile.get(); }

    // One line for the log of the day; the shell hears of it.
    void log(const QString& line);
    // "Settings loaded: FILE (receiver HOST:PORT, song file PATH[, more])".
    void logSettingsLoaded(const QString& settingsFile, const DeliveryCore::Fields& fields,
                           const QString& more = QString());
    // The other destinations of the settings file go to the hub, and the log says how many. When
    // the list cannot be read the hub keeps what it has, and the reason comes back. A destination
    // that cannot be read is left off, the others go on, and the log names it.
    std::optional<ShownText> loadDestinations(const TXMLConfig& config);
    // Those the last load that read the list left off, for the save that keeps them.
    const QList<RefusedDestination>& refusedDestinations() const { return m_refused; }

    // A destination that is on and has a skip rule that does not parse: it gets no title at all.
    // Logged as the destinations are taken: each one at every load of the settings, and a new or
    // changed one when the list comes from elsewhere (the dialog).
    struct RuleFault {
        QString id;
        QString name;
        ShownText text; // "Rule 2: missing closing parenthesis at position 7"
    };
    const QList<RuleFault>& ruleFaults() const { return m_ruleFaults; }

    // The song file at path: what the core needs of the read, and the text a window shows.
    struct SongRead {
        DeliveryCore::ReadOutcome outcome;
        QString memo; // the text, when read
    };
    static SongRead readSong(const QString& path);

private:
    void drive();
    void carry(const DeliveryCore::Output& output);
    void startWatching(const QString& path);
    void wakeTimerTick();
    void noticed();
    void lookNow();
    void follow();
    void planLook();
    qint64 clockMs() const { return m_clock.elapsed(); }
    SongRead readWhenQuiet(const QString& path);
    void countState();
    void findRuleFaults(const QList<Destination>& destinations);

    DriverShell& m_shell;
    EventLog m_eventLog;
    DeliveryCore m_core;
    HttpTimeouts m_timeouts;
    TFileNotification* m_notifier = nullptr;
    QTimer* m_wakeTimer = nullptr;
    QTimer* m_busyCheck = nullptr; // looks again whether the dialog that holds back a retry is gone
    bool m_driving = false;
    ChangeNotices* m_notices = nullptr;
    // When the song file is looked at and read; m_look carries out its looks.
    ReadPacer m_pacer;
    QTimer* m_look = nullptr;
    QElapsedTimer m_clock;        // the pacer's clock
    bool m_readingChange = false; // the read under way serves a change of the file
    bool m_lookingNow = false;    // the watcher looks because the pacer asked
    bool m_lookReported = false;  // that look reported a change
    bool m_corePolling = false;   // the core asked the watcher to look, and decides on it now
    DestinationHub m_destinations;
    QList<RefusedDestination> m_refused;
    KeychainPasswords m_keychain{m_destinations};
    Metrics m_metrics;
    std::unique_ptr<MetricsFile> m_metricsFile;
    QList<RuleFault> m_ruleFaults;
    bool m_loadingDestinations = false; // every fault is logged again
};
