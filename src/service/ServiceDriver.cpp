// SPDX-License-Identifier: GPL-3.0-or-later
// The service's side of the delivery core: the window's UF_QuorvelDelivery.cpp without the
// window. The core decides; this file only does.
#include "service/ServiceDriver.h"

#include "destinations/DestinationSettings.h"
#include "events/SongFile.h"
#include "events/SongSender.h"
#include "events/SongText.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"
#include "watch/UP_NotifyFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <exception>

#include <unistd.h>

namespace {

constexpr int PollInterval = 1000;

bool sameFields(const DeliveryCore::Fields& a, const DeliveryCore::Fields& b) {
    return a.host == b.host && a.port == b.port && a.path == b.path;
}

// The field checks of a user's Start, with the name the settings file gives each field.
QString missingField(const DeliveryCore::Fields& fields) {
    if (fields.host.isEmpty())
        return QStringLiteral("names no receiver (Host is empty)");
    if (fields.port.isEmpty())
        return QStringLiteral("names no receiver (Port is empty)");
    if (fields.path.isEmpty())
        return QStringLiteral("names no song file (TextFile is empty)");
    return QString();
}

void writeToStandardError(const QByteArray& line) {
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t written = ::write(STDERR_FILENO, line.constData() + done, line.size() - done);
        if (written <= 0)
            return; // nobody reads it: the log file still has the line
        done += written;
    }
}

} // namespace

template <typename Body> void ServiceDriver::guarded(Body body) {
    // An exception must not unwind through Qt's event dispatch.
    try {
        body();
    } catch (const std::exception& error) {
        if (m_finished)
            return;
        m_finished = true;
        log(QStringLiteral("Service exit: unexpected error: ") + QString::fromUtf8(error.what()));
        emit finished(ServiceExit::Software);
    }
}

ServiceDriver::ServiceDriver(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(settingsFile),
      m_eventLog(EventLog::pathForSettings(settingsFile)), m_notifier(new TFileNotification(this)),
      m_wakeTimer(new QTimer(this)) {
    connect(&m_destinations, &DestinationHub::logLine, this,
            [this](const QString& line) { log(line); });
    connect(&m_keychain, &KeychainPasswords::logLine, this,
            [this](const QString& line) { log(line); });
    connect(m_notifier, &TFileNotification::OnChanged, this, [this] {
        guarded([this] {
            m_core.fileChanged();
            // A change seen during a poll the core asked for is the core's already.
            if (!m_driving)
                settle();
        });
    });
    m_wakeTimer->setSingleShot(true);
    connect(m_wakeTimer, &QTimer::timeout, this, [this] {
        guarded([this] {
            m_core.wake();
            settle();
        });
    });
}

ServiceDriver::~ServiceDriver() = default;

void ServiceDriver::log(const QString& event) const {
    m_eventLog.write(event);
    // The journal stamps each line itself.
    writeToStandardError(EventLog::lineText(event).toUtf8() + '\n');
}

ServiceDriver::Loaded ServiceDriver::load() const {
    const QString file = QDir::toNativeSeparators(m_settingsFile);
    Loaded loaded;
    // A missing file would load as the defaults, which name no song file: say what is wrong.
    if (!QFileInfo(m_settingsFile).isFile()) {
        loaded.error = QStringLiteral("Settings file %1 not found: write it with the window's "
                                      "File > Save Settings")
                           .arg(file);
        return loaded;
    }
    TAdaptorSettings settings;
    try {
        const TXMLConfig config(m_settingsFile);
        LoadAdaptorSettings(config, settings);
        // The destinations' own trouble leaves the receiver's deliveries as they are.
        try {
            loaded.destinations = LoadDestinations(config);
        } catch (const std::exception& error) {
            loaded.destinationsError = QString::fromUtf8(error.what());
        }
    } catch (const std::exception& error) {
        loaded.error = QStringLiteral("Settings file %1 cannot be read: %2")
                           .arg(file, QString::fromUtf8(error.what()));
        return loaded;
    }
    const DeliveryCore::Fields fields{settings.FHost, QString::number(settings.FPort),
                                      settings.FTextFile};
    if (const QString missing = missingField(fields); !missing.isEmpty()) {
        loaded.error = QStringLiteral("Settings file %1 %2").arg(file, missing);
        return loaded;
    }
    loaded.fields = fields;
    loaded.described = QStringLiteral("%1 (receiver %2:%3, song file %4)")
                           .arg(file, EventLog::withoutCredentials(fields.host), fields.port,
                                QDir::toNativeSeparators(fields.path));
    return loaded;
}

std::optional<int> ServiceDriver::start() {
    log(QStringLiteral("Service start: Velumar %1, settings file %2")
            .arg(QStringLiteral(VELUMAR_VERSION), QDir::toNativeSeparators(m_settingsFile)));
    const Loaded loaded = load();
    if (!loaded.fields) {
        log(QStringLiteral("Settings refused: ") + loaded.error);
        log(QStringLiteral("Service exit: the settings must be put right"));
        return ServiceExit::BadSettings;
    }
    log(QStringLiteral("Settings loaded: ") + loaded.described);
    takeDestinations(loaded);
    m_fields = *loaded.fields;
    m_core.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::AutoStart, m_fields);
    settle();
    return std::nullopt;
}

void ServiceDriver::reload() {
    const Loaded loaded = load();
    if (!loaded.fields) {
        log(QStringLiteral("Settings refused: ") + loaded.error +
            QStringLiteral("; the settings in force stay"));
        return;
    }
    log(QStringLiteral("Settings loaded: ") + loaded.described);
    takeDestinations(loaded);
    if (sameFields(*loaded.fields, m_fields))
        return;
    // As the window after the user's change: stop, then start as the auto start does, so the
    // song on the air goes to the new receiver and a receiver not there yet is waited for.
    log(QStringLiteral("Settings changed: the adaptor starts again with them"));
    m_core.fieldsEdited();
    if (m_core.running())
        m_core.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User, m_fields);
    drive();
    m_fields = *loaded.fields;
    m_core.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::AutoStart, m_fields);
    settle();
}

void ServiceDriver::takeDestinations(const Loaded& loaded) {
    if (!loaded.destinations) {
        log(QStringLiteral("Destinations not read: %1%2")
                .arg(loaded.destinationsError,
                     m_destinations.destinations().isEmpty()
                         ? QString()
                         : QStringLiteral("; the destinations in force stay")));
        return;
    }
    m_destinations.setDestinations(*loaded.destinations);
    m_keychain.fetch(m_settingsFile, *loaded.destinations);
    if (!loaded.destinations->isEmpty())
        log(QStringLiteral("Destinations loaded: %1, %2 on")
                .arg(loaded.destinations->size())
                .arg(m_destinations.switchedOn()));
}

void ServiceDriver::drive() {
    // A change reported during one of the outputs goes to the core, which holds it back while a
    // job is under way; the loop below carries out what it decides then.
    if (m_driving)
        return;
    m_driving = true;
    try {
        while (const std::optional<DeliveryCore::Output> output = m_core.next())
            carry(*output);
    } catch (...) {
        m_driving = false;
        throw;
    }
    m_driving = false;
    if (m_core.running() && !m_notifier->FTimer->isActive())
        m_notifier->FTimer->start();
}

void ServiceDriver::settle() {
    drive();
    if (m_finished || m_core.running() || m_core.busy() ||
        m_core.retrying() != DeliveryCore::Retry::None)
        return;
    // The start was answered, and not with "OK": the core tries no more by itself. Idle for good
    // is no service; systemd starts it again after its delay.
    m_finished = true;
    log(QStringLiteral("Service exit: the receiver did not accept the start"));
    emit finished(ServiceExit::ReceiverRefused);
}

void ServiceDriver::carry(const DeliveryCore::Output& output) {
    using Kind = DeliveryCore::Output::Kind;
    switch (output.kind) {
    case Kind::ReadSong:
        m_core.readDone(readSong());
        break;
    case Kind::Send: {
        TCurrentSong song;
        song.Title = output.text;
        song.Duration = QStringLiteral("10000");
        song.SongType = QStringLiteral("S");
        m_core.replied(SendSongEvent(m_fields.host, m_fields.port, song, m_timeouts));
        break;
    }
    case Kind::Poll:
        m_notifier->TimerTick();
        m_core.polled();
        break;
    case Kind::StartWatching:
        startWatching(output.text);
        break;
    case Kind::StopWatching:
        m_notifier->FTimer->stop();
        break;
    case Kind::ToDestinations:
        m_destinations.song(output.text);
        break;
    case Kind::StopDestinations:
        m_destinations.stop();
        break;
    case Kind::RecheckNextTick:
        m_notifier->ReportNextTickAsChange();
        break;
    case Kind::Log:
        log(output.text);
        break;
    case Kind::Wake:
        if (output.number < 0)
            m_wakeTimer->stop();
        else
            m_wakeTimer->start(output.number);
        break;
    case Kind::ShowRunning:
    case Kind::ShowIdle:
    case Kind::Status:
    case Kind::Focus:
    case Kind::ErrorBox:
    case Kind::Pump:
        // The window's; the log says what matters of them.
        break;
    }
}

DeliveryCore::ReadOutcome ServiceDriver::readSong() const {
    using Kind = DeliveryCore::ReadOutcome::Kind;
    const QString& path = m_fields.path;
    if (!songFileExists(path))
        return {Kind::NotFound, QString(), path};
    const std::optional<QByteArray> bytes = readSongFileBytes(path);
    if (!bytes)
        return {Kind::AccessDenied, QString(), path};
    return {Kind::Read, SongText::titleFrom(SongText::memoText(*bytes)), path};
}

void ServiceDriver::startWatching(const QString& path) {
    QString error;
    m_notifier->FTimer->stop();
    m_notifier->FTimer->setInterval(PollInterval);
    try {
        m_notifier->WatchFile(path);
        m_notifier->FTimer->start();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    m_core.watchStarted(error);
}
