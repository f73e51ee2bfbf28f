// SPDX-License-Identifier: GPL-3.0-or-later
// The core decides; this file only does.
#include "driver/DeliveryDriver.h"

#include "destinations/DestinationSettings.h"
#include "destinations/SkipRules.h"
#include "events/ShownError.h"
#include "events/SongFile.h"
#include "events/SongSender.h"
#include "events/SongText.h"
#include "metrics/MetricsFile.h"
#include "settings/UC_XMLConfig.h"
#include "watch/ChangeNotices.h"
#include "watch/QuietFile.h"
#include "watch/UP_NotifyFile.h"

#include <QDateTime>
#include <QDir>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {
constexpr int PollInterval = 1000;
// How often a retry held back by an open dialog looks whether it has closed.
constexpr int BusyCheckInterval = 250;
// The end waits this long at most for the metrics file that says the adaptor no longer runs: well
// within the bound of the process's end.
constexpr int MetricsLastWriteMs = 1000;

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

DeliveryDriver::DeliveryDriver(DriverShell& shell, const QString& logPath, QObject* parent)
    : QObject(parent), m_shell(shell), m_eventLog(logPath), m_notifier(new TFileNotification(this)),
      m_wakeTimer(new QTimer(this)), m_busyCheck(new QTimer(this)),
      m_notices(new ChangeNotices(this)), m_pacer(PollInterval), m_look(new QTimer(this)) {
    m_notifier->setObjectName(QStringLiteral("FNotifier"));
    m_clock.start();
    // A notice only brings the watcher's next look forward: the look decides, as a poll does.
    connect(m_notices, &ChangeNotices::noticed, this, &DeliveryDriver::noticed);
    connect(m_notices, &ChangeNotices::logLine, this, &DeliveryDriver::log);
    // Each poll also makes the watch again if it was lost.
    connect(m_notifier->FTimer, &QTimer::timeout, m_notices, &ChangeNotices::rearm);
    // The settle time is tens of milliseconds: a coarse timer could stretch it by 5 %.
    m_look->setSingleShot(true);
    m_look->setTimerType(Qt::PreciseTimer);
    connect(m_look, &QTimer::timeout, this, [this] { m_shell.guard([this] { lookNow(); }); });
    m_destinations.setLog(&m_eventLog);
    connect(&m_destinations, &DestinationHub::logLine, this,
            [this](const QString& line) { m_shell.logged(line); });
    connect(&m_keychain, &KeychainPasswords::logLine, this,
            [this](const QString& line) { log(line); });
    connect(&m_destinations, &DestinationHub::destinationsChanged, &m_metrics,
            &Metrics::setDestinations);
    connect(&m_destinations, &DestinationHub::destinationsChanged, this,
            &DeliveryDriver::findRuleFaults);
    connect(&m_destinations, &DestinationHub::resultChanged, &m_metrics,
            [this](const QString& id, const DestinationResult& result) {
                m_metrics.destinationState(id, result.state);
                if (result.gaveUpRule > 0)
                    m_metrics.ruleGaveUp(id);
            });
    connect(&m_destinations, &DestinationHub::requestEnded, &m_metrics,
            [this](const QString& id, DestinationResult::State outcome) {
                m_metrics.destinationRequest(id, outcome, nowMs());
            });
    m_wakeTimer->setSingleShot(true);
    connect(m_wakeTimer, &QTimer::timeout, this,
            [this] { m_shell.guard([this] { wakeTimerTick(); }); });
    m_busyCheck->setSingleShot(true);
    connect(m_busyCheck, &QTimer::timeout, this, [this] {
        m_shell.guard([this] {
            if (m_shell.userBusy()) {
                m_busyCheck->start(BusyCheckInterval);
                return;
            }
            setUserBusy(false);
        });
    });
}

DeliveryDriver::~DeliveryDriver() {
    if (!m_metricsFile)
        return;
    m_metrics.setRunning(false, nowMs());
    m_metricsFile->writeLast(MetricsLastWriteMs);
}

void DeliveryDriver::setMetricsFile(const QString& path) {
    if (path == (m_metricsFile ? m_metricsFile->path() : QString()))
        return;
    m_metricsFile.reset();
    if (path.isEmpty()) {
        log(QStringLiteral("Metrics file: none"));
        return;
    }
    log(QStringLiteral("Metrics file: ") + QDir::toNativeSeparators(path));
    m_metricsFile =
        std::make_unique<MetricsFile>(m_metrics, path, [this](const QString& line) { log(line); });
}

void DeliveryDriver::countState() {
    // A start that waits for its receiver or song file counts as running: titles are meant to go.
    m_metrics.setRunning(m_core.running() || m_core.retrying() == DeliveryCore::Retry::AutoStart,
                         nowMs());
    m_metrics.setRetryWaiting(m_core.retrying() == DeliveryCore::Retry::Song ? 1 : 0);
}

// ---- inputs ----

void DeliveryDriver::command(DeliveryCore::Command command, DeliveryCore::Origin origin,
                             const DeliveryCore::Fields& fields) {
    m_core.command(command, origin, fields);
    drive();
}

void DeliveryDriver::fileChanged() {
    if (!m_notifier)
        return;
    const TFileInfo& entry = m_notifier->Observation();
    m_lookReported = m_lookReported || m_lookingNow;
    m_pacer.looked({entry, true, !m_lookingNow, QuietFile::quietForMs(entry, nowMs())}, clockMs());
    if (m_corePolling) {
        // A retry's tick asked for this look, and a change found now comes before the retried
        // song: the core hears of it at once, and its read waits for the file to be quiet.
        m_pacer.takeRead();
        m_notifier->FTimer->stop();
        m_core.fileChanged();
        planLook();
        return;
    }
    follow();
}

void DeliveryDriver::follow() {
    // A change the poll found before any notice told of it: the watch may be on a folder that was
    // replaced. Made afresh, it follows the folder that is there now.
    if (m_pacer.takeRenew())
        m_notices->renew();
    if (m_pacer.takeRead()) {
        // No poll while the change is read and sent; the timer starts a new period afterwards.
        m_notifier->FTimer->stop();
        m_core.fileChanged();
        const QScopedValueRollback<bool> readingChange(m_readingChange, true);
        drive();
    }
    planLook();
}

void DeliveryDriver::planLook() {
    const std::optional<qint64> at =
        m_notifier && m_core.running() ? m_pacer.lookAt() : std::nullopt;
    if (!at) {
        m_look->stop();
        return;
    }
    m_look->start(int(std::max<qint64>(0, *at - clockMs())));
}

void DeliveryDriver::fieldsEdited() {
    m_core.fieldsEdited();
    drive();
}

void DeliveryDriver::setUserBusy(bool busy) {
    m_core.setUserBusy(busy);
    drive();
}

void DeliveryDriver::closed() {
    m_core.closed();
    drive(); // its last log lines
    m_wakeTimer->stop();
    m_busyCheck->stop();
    m_notices->stop();
    m_look->stop();
    m_pacer.reset();
    delete m_notifier;
    m_notifier = nullptr;
    m_metrics.setRunning(false, nowMs());
}

bool DeliveryDriver::running() const {
    return m_notifier && m_notifier->FTimer->isActive();
}

void DeliveryDriver::wakeTimerTick() {
    // An automatic attempt never runs under a dialog: it waits until the dialog closes.
    const bool busy = m_shell.userBusy();
    m_core.setUserBusy(busy);
    m_core.wake();
    if (busy)
        m_busyCheck->start(BusyCheckInterval);
    drive();
}

void DeliveryDriver::noticed() {
    if (!m_notifier || !m_core.running())
        return;
    m_pacer.noticed(clockMs());
    planLook();
}

void DeliveryDriver::lookNow() {
    if (!m_notifier || !m_core.running())
        return;
    m_lookReported = false;
    {
        const QScopedValueRollback<bool> lookingNow(m_lookingNow, true);
        m_notifier->TimerTick();
    }
    if (!m_notifier)
        return; // closed by what the change brought
    if (!m_lookReported) {
        // Nothing new for the watcher; the entry as it stands still tells whether it settled.
        const TFileInfo& entry = m_notifier->Observation();
        m_pacer.looked({entry, false, false, QuietFile::quietForMs(entry, nowMs())}, clockMs());
    }
    follow();
}

// ---- the log ----

void DeliveryDriver::log(const QString& line) {
    m_eventLog.write(line);
    m_shell.logged(line);
}

void DeliveryDriver::logSettingsLoaded(const QString& settingsFile,
                                       const DeliveryCore::Fields& fields, const QString& more) {
    log(QStringLiteral("Settings loaded: %1 (receiver %2:%3, song file %4%5)")
            .arg(QDir::toNativeSeparators(settingsFile), EventLog::withoutCredentials(fields.host),
                 fields.port, QDir::toNativeSeparators(fields.path),
                 more.isEmpty() ? QString() : QStringLiteral(", ") + more));
}

std::optional<ShownText> DeliveryDriver::loadDestinations(const TXMLConfig& config) {
    QList<Destination> loaded;
    try {
        LoadedDestinations read = LoadDestinations(config);
        loaded = std::move(read.destinations);
        m_refused = std::move(read.refused);
    } catch (const std::exception& error) {
        return shownError(error);
    }
    for (const RefusedDestination& refused : m_refused)
        log(QStringLiteral("Destination not read: ") + refused.text());
    // Read again (a reload): a destination keeps the password already in force instead of
    // holding its titles until the keychain has answered once more.
    const QList<Destination> before = m_destinations.destinations();
    for (Destination& destination : loaded) {
        if (!destination.passwordPending)
            continue;
        for (const Destination& known : before) {
            if (known.id == destination.id && known.kind == destination.kind &&
                !known.passwordPending && !known.password.isEmpty()) {
                destination.password = known.password;
                destination.passwordPending = false;
            }
        }
    }
    m_loadingDestinations = true;
    m_destinations.setDestinations(loaded);
    m_loadingDestinations = false;
    m_keychain.fetch(config.FileName(), loaded);
    if (const qsizetype count = m_destinations.destinations().size(); count > 0)
        log(QStringLiteral("Destinations loaded: %1, %2 on")
                .arg(count)
                .arg(m_destinations.switchedOn()));
    return std::nullopt;
}

void DeliveryDriver::findRuleFaults(const QList<Destination>& destinations) {
    QList<RuleFault> found;
    for (const Destination& destination : destinations) {
        SkipRules::Fault fault;
        if (!destination.enabled || SkipRules::parse(destination.skipPatterns, &fault))
            continue;
        const RuleFault ruleFault{destination.id, destination.name, fault.shown()};
        const bool told = std::any_of(
            m_ruleFaults.cbegin(), m_ruleFaults.cend(), [&ruleFault](const RuleFault& known) {
                return known.id == ruleFault.id && known.text == ruleFault.text;
            });
        // Written by hand, such a rule would otherwise be seen nowhere but in the dialog.
        if (m_loadingDestinations || !told)
            log(QStringLiteral("%1: a skip rule does not parse, so no title goes out until it is "
                               "put right: %2")
                    .arg(ruleFault.name, ruleFault.text.text));
        found.append(ruleFault);
    }
    m_ruleFaults = found;
}

// ---- outputs ----

void DeliveryDriver::drive() {
    // An input given during one of the outputs (in the window's pump, or the watcher's report of
    // a poll the core asked for) goes to the core, which holds it back while a job is under way;
    // the loop below carries out what it decides then.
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
    countState();
    // The watcher polls exactly while the core has the adaptor running.
    if (m_notifier && m_core.running() && !m_notifier->FTimer->isActive())
        m_notifier->FTimer->start();
    m_shell.settled();
}

void DeliveryDriver::carry(const DeliveryCore::Output& output) {
    using Kind = DeliveryCore::Output::Kind;
    if (!m_notifier && output.kind != Kind::Log)
        return; // closed: nothing more is read, sent or shown
    switch (output.kind) {
    case Kind::ReadSong: {
        const SongRead read = readWhenQuiet(output.fields.path);
        m_shell.songRead(read.outcome, read.memo);
        m_core.readDone(read.outcome);
        break;
    }
    case Kind::Send: {
        TCurrentSong song;
        song.Title = output.text;
        song.Duration = QStringLiteral("10000");
        song.SongType = QStringLiteral("S");
        m_shell.requestBegins();
        const HttpResult result =
            SendSongEvent(output.fields.host, output.fields.port, song, m_timeouts);
        if (!output.byCommand && output.number == 0)
            m_metrics.songChanged(nowMs());
        m_metrics.receiverReplied(Metrics::resultOf(result), nowMs());
        m_core.replied(result);
        break;
    }
    case Kind::Poll: {
        {
            const QScopedValueRollback<bool> corePolling(m_corePolling, true);
            m_notifier->TimerTick();
        }
        m_core.polled();
        break;
    }
    case Kind::StartWatching:
        startWatching(output.fields.path);
        break;
    case Kind::StopWatching:
        m_notifier->FTimer->stop();
        m_notices->stop();
        m_look->stop();
        m_pacer.reset();
        break;
    case Kind::RecheckNextTick:
        m_notifier->ReportNextTickAsChange();
        // The writer's close brings no notice (Qt's watcher does not report closes).
        m_pacer.recheck(clockMs(), m_notices->watching());
        planLook();
        break;
    case Kind::ToDestinations:
        m_destinations.song(output.text, output.ownText);
        break;
    case Kind::StopDestinations:
        m_destinations.stop();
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
        m_shell.showRunning();
        break;
    case Kind::ShowIdle:
        m_shell.showIdle(output.number == 1);
        break;
    case Kind::Status:
        m_shell.showStatus(output);
        break;
    case Kind::Focus:
        m_shell.focusField(DeliveryCore::Field(qBound(0, output.number, 2)));
        break;
    case Kind::ErrorBox:
        m_shell.showError(output.text);
        break;
    case Kind::Pump:
        m_shell.pump();
        break;
    }
}

void DeliveryDriver::startWatching(const QString& path) {
    QString error;
    m_notifier->FTimer->stop();
    m_notifier->FTimer->setInterval(PollInterval);
    m_look->stop();
    m_pacer.reset();
    try {
        m_notifier->WatchFile(path);
        m_notifier->FTimer->start();
        m_notices->watch(path);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        m_notices->stop();
    }
    m_core.watchStarted(error);
}

DeliveryDriver::SongRead DeliveryDriver::readWhenQuiet(const QString& path) {
    using Kind = DeliveryCore::ReadOutcome::Kind;
    // A writer may be between two pieces of the title: read once the entry has been quiet. A
    // change comes here settled already; a command's read (which the core awaits at once), or a
    // change that waited behind another job while the writer began anew, waits here, bounded.
    TFileInfo quiet = GetFileInfo(path);
    if (!m_pacer.mayReadAtOnce(quiet, QuietFile::quietForMs(quiet, nowMs())))
        quiet = QuietFile::waitUntilQuiet(path);
    SongRead read = readSong(path);
    // What was read is no change for the watcher; a write since the quiet look still is.
    m_notifier->AdvanceBaseline(path, quiet);
    const bool isRead = read.outcome.kind == Kind::Read;
    m_pacer.readDone({quiet, read.outcome.kind == Kind::AccessDenied,
                      isRead ? std::optional<QString>(read.outcome.title) : std::nullopt,
                      m_readingChange},
                     clockMs());
    planLook();
    return read;
}

DeliveryDriver::SongRead DeliveryDriver::readSong(const QString& path) {
    using Kind = DeliveryCore::ReadOutcome::Kind;
    if (!songFileExists(path))
        return {{Kind::NotFound, QString(), path}, QString()};
    const std::optional<QByteArray> bytes = readSongFileBytes(path);
    if (!bytes)
        return {{Kind::AccessDenied, QString(), path}, QString()};
    QString memo = SongText::memoText(*bytes);
    const QString title = SongText::titleFrom(memo);
    return {{Kind::Read, title, path, SongText::ownTitleFrom(memo)}, std::move(memo)};
}
