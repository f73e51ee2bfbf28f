// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driver/DeliveryDriver.h"
#include "driver/DriverShell.h"
#include "events/DeliveryCore.h"
#include "service/ServiceStatus.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class SystemdNotify;
class TXMLConfig;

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

// The service around the delivery driver: it loads the settings and starts as the window's auto
// start does (at once, trying again until the receiver and the song file are there), reloads
// them, and decides the exit code. The service manager hears when it is ready, reloads and
// stops, and the status line's text; focus and the window's looks have nobody to show them to.
// Every log line also goes to standard error for the journal.
class ServiceShell : public QObject, private DriverShell {
    Q_OBJECT
public:
    ServiceShell(const QString& settingsFile, SystemdNotify& manager, QObject* parent = nullptr);
    ~ServiceShell() override;

    // Loads the settings and starts the adaptor. An exit code when the settings do not let it
    // start at all (finished() is not emitted then).
    std::optional<int> start();
    // Loads the settings again. A file that cannot be read, or names no receiver or song file, is
    // logged and changes nothing; new values start the adaptor anew with them. Asked for during
    // the start or another reload, it runs once that one is over.
    void reload();
    // Ends the service with this code after a last log line: nothing more goes out.
    void stop(int exitCode, const QString& why);

    // One line for the log of the day, and without its time to standard error.
    void log(const QString& event);

    // Runs a handler's body; an error escaping it ends the service with code 70.
    void guard(const std::function<void()>& body) override;

signals:
    // Nothing more will go out: the program ends with this code.
    void finished(int exitCode);

private:
    struct Loaded {
        std::optional<DeliveryCore::Fields> fields;
        ShownText error; // why there are none
        QString metricsFile;
        QString language; // the settings' Language: empty, the environment's (LANGUAGE, LANG)
        std::unique_ptr<const TXMLConfig> config;
    };
    Loaded load() const;
    void takeDestinations(const TXMLConfig& config);
    void startAdaptor();
    void endLoading();
    void settled() override;
    void logged(const QString& line) override;
    void showStatus(const DeliveryCore::Output& status) override;
    void songRead(const DeliveryCore::ReadOutcome& outcome, const QString& memo) override;
    void requestBegins() override;
    void setMetricsFile(const QString& path);
    void updateStatus();

    QString m_settingsFile;
    SystemdNotify& m_manager;
    DeliveryDriver m_driver;
    DeliveryCore::Fields m_fields;
    ServiceStatus m_status;
    bool m_loading = false;      // a start or reload is under way
    bool m_reloadWanted = false; // asked for meanwhile
    bool m_finished = false;
};
