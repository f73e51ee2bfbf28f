// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/ServiceShell.h"

#include "events/EventLog.h"
#include "events/EventUrl.h"
#include "events/HttpRequest.h"
#include "events/ShownError.h"
#include "language/Language.h"
#include "metrics/MetricsFile.h"
#include "service/SystemdNotify.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"
#include "watch/UP_NotifyFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <exception>

#include <unistd.h>

namespace {

bool sameFields(const DeliveryCore::Fields& a, const DeliveryCore::Fields& b) {
    return a.host == b.host && a.port == b.port && a.path == b.path;
}

// The field checks of a user's Start, and what the request builder would refuse, with the name
// the settings file gives each field: such a receiver can never be sent to, so waiting for it
// would only have systemd start the service again and again.
ShownText fieldTrouble(const DeliveryCore::Fields& fields) {
    if (fields.host.isEmpty())
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "names no receiver (Host is empty)"));
    if (fields.port.isEmpty())
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "names no receiver (Port is empty)"));
    if (fields.path.isEmpty())
        return ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "names no song file (TextFile is empty)"));
    TCurrentSong song;
    song.Title = QStringLiteral("-");
    if (!buildHttpRequest(SongEventUrl(fields.host, QStringLiteral("80"), song)))
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                "names a receiver that cannot be sent to (Host "
                                                "\"%1\" is no http:// address with a host name)"),
                              {EventLog::withoutCredentials(fields.host)});
    if (!buildHttpRequest(SongEventUrl(fields.host, fields.port, song)))
        return ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                "names a receiver that cannot be sent to (Port %1 "
                                                "is not between 1 and 65535)"),
                              {fields.port});
    return {};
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

ServiceShell::ServiceShell(const QString& settingsFile, SystemdNotify& manager, QObject* parent)
    : QObject(parent), m_settingsFile(settingsFile), m_manager(manager),
      m_driver(*this, EventLog::pathForSettings(settingsFile)) {
    connect(m_driver.notifier(), &TFileNotification::OnChanged, this,
            [this] { guard([this] { m_driver.fileChanged(); }); });
    // The destinations in the status line, as the window's status bar shows them.
    const DestinationHub* hub = &m_driver.destinations();
    connect(hub, &DestinationHub::destinationsChanged, this, &ServiceShell::updateStatus);
    connect(hub, &DestinationHub::resultChanged, this, &ServiceShell::updateStatus);
}

ServiceShell::~ServiceShell() = default;

void ServiceShell::guard(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        stop(ServiceExit::Software,
             QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        stop(ServiceExit::Software, QStringLiteral("unexpected error"));
    }
}

void ServiceShell::stop(int exitCode, const QString& why) {
    if (m_finished)
        return;
    m_finished = true;
    log(QStringLiteral("Service exit: ") + why);
    m_manager.stopping();
    emit finished(exitCode);
}

void ServiceShell::log(const QString& event) {
    m_driver.log(event);
}

void ServiceShell::logged(const QString& line) {
    // The journal stamps each line itself.
    writeToStandardError(EventLog::lineText(line).toUtf8() + '\n');
}

void ServiceShell::showStatus(const DeliveryCore::Output& status) {
    // The same title written again is no news, and the text before it still says how things are.
    if (status.skipped)
        return;
    m_status.receiver = status.shown;
    updateStatus();
}

void ServiceShell::songRead(const DeliveryCore::ReadOutcome& outcome, const QString& /*memo*/) {
    // The status line names the file alone ("CurrentSong.txt not found!"): here its path too,
    // and why.
    using Kind = DeliveryCore::ReadOutcome::Kind;
    const QString file = QDir::toNativeSeparators(outcome.path);
    switch (outcome.kind) {
    case Kind::Read:
        m_status.songFile = {};
        break;
    case Kind::NotFound:
        m_status.songFile = ShownText::own(
            QFileInfo(outcome.path).absoluteDir().exists()
                ? QT_TRANSLATE_NOOP("StatusText", "Song file %1 not found")
                : QT_TRANSLATE_NOOP("StatusText", "Song file %1 not found: no such folder"),
            {file});
        break;
    case Kind::AccessDenied:
        m_status.songFile = ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "Song file %1 cannot be read (access denied)"), {file});
        break;
    }
    updateStatus();
}

void ServiceShell::setMetricsFile(const QString& path) {
    const MetricsFile* before = m_driver.metricsFile();
    if (path == (before ? before->path() : QString()))
        return;
    m_driver.setMetricsFile(path);
    m_status.metricsFile = {};
    updateStatus();
    if (const MetricsFile* now = m_driver.metricsFile())
        connect(now, &MetricsFile::written, this, [this](bool ok, const ShownText& error) {
            m_status.metricsFile = ok ? ShownText() : error;
            updateStatus();
        });
}

void ServiceShell::updateStatus() {
    if (m_finished)
        return;
    m_status.destinations = DestinationsOverview::of(m_driver.destinations());
    m_status.ruleFaults = m_driver.ruleFaults();
    m_status.refused = m_driver.refusedDestinations();
    // Nothing to say yet before the first status line.
    if (const QString text = m_status.text(); !text.isEmpty())
        m_manager.status(text);
}

void ServiceShell::requestBegins() {
    // The request may hold the loop for its whole time-out: the watchdog's time starts afresh.
    m_manager.alive();
}

ServiceShell::Loaded ServiceShell::load() const {
    const QString file = QDir::toNativeSeparators(m_settingsFile);
    Loaded loaded;
    // A missing file would load as the defaults, which name no song file: say what is wrong.
    if (!QFileInfo(m_settingsFile).isFile()) {
        loaded.error = ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                        "Settings file %1 not found: write it with "
                                                        "the window's File > Save Settings"),
                                      {file});
        return loaded;
    }
    TAdaptorSettings settings;
    try {
        loaded.config = std::make_unique<const TXMLConfig>(m_settingsFile);
        LoadAdaptorSettings(*loaded.config, settings);
        loaded.language = settings.FLanguage;
    } catch (const std::exception& error) {
        loaded.error =
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Settings file %1 cannot be read: %2"),
                           {file, shownError(error)});
        return loaded;
    }
    const DeliveryCore::Fields fields{settings.FHost, QString::number(settings.FPort),
                                      settings.FTextFile};
    if (const ShownText trouble = fieldTrouble(fields); !trouble.isEmpty()) {
        loaded.error =
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Settings file %1 %2"), {file, trouble});
        return loaded;
    }
    loaded.fields = fields;
    loaded.metricsFile = settings.FMetricsFile;
    return loaded;
}

void ServiceShell::takeDestinations(const TXMLConfig& config) {
    // The destinations' own trouble leaves the receiver's deliveries as they are.
    const bool hadSome = !m_driver.destinations().destinations().isEmpty();
    if (const std::optional<ShownText> error = m_driver.loadDestinations(config))
        log(QStringLiteral("Destinations not read: %1%2")
                .arg(error->text,
                     hadSome ? QStringLiteral("; the destinations in force stay") : QString()));
}

std::optional<int> ServiceShell::start() {
    m_loading = true;
    log(QStringLiteral("Service start: Velumar %1, settings file %2")
            .arg(QStringLiteral(VELUMAR_VERSION), QDir::toNativeSeparators(m_settingsFile)));
    const Loaded loaded = load();
    // The status speaks the user's language; the journal stays English.
    ProgramLanguage::Apply(loaded.language);
    if (!loaded.fields) {
        log(QStringLiteral("Settings refused: ") + loaded.error.text);
        log(QStringLiteral("Service exit: the settings must be put right"));
        m_finished = true;
        m_manager.stopping();
        return ServiceExit::BadSettings;
    }
    m_driver.logSettingsLoaded(m_settingsFile, *loaded.fields);
    takeDestinations(*loaded.config);
    if (!loaded.metricsFile.isEmpty())
        setMetricsFile(loaded.metricsFile);
    m_fields = *loaded.fields;
    startAdaptor();
    return std::nullopt;
}

void ServiceShell::reload() {
    if (m_finished)
        return;
    if (m_loading) {
        // A start or reload is under way (the keychain's answer may be awaited inside it): this
        // one follows it, so the adaptor is never started twice over.
        m_reloadWanted = true;
        return;
    }
    m_loading = true;
    m_manager.reloading();
    const Loaded loaded = load();
    // A settings file that cannot be read leaves the language in force.
    if (loaded.fields)
        ProgramLanguage::Apply(loaded.language);
    if (!loaded.fields) {
        const ShownText refused = ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "Settings refused: %1; the settings in force stay"),
            {loaded.error});
        log(refused.text);
        // systemctl reload says nothing of it: the status shows it until the next song.
        m_status.receiver = refused;
        updateStatus();
        endLoading();
        return;
    }
    m_driver.logSettingsLoaded(m_settingsFile, *loaded.fields);
    takeDestinations(*loaded.config);
    setMetricsFile(loaded.metricsFile);
    if (sameFields(*loaded.fields, m_fields)) {
        endLoading();
        return;
    }
    // As the window after the user's change: stop, then start as the auto start does, so the
    // song on the air goes to the new receiver and a receiver not there yet is waited for.
    log(QStringLiteral("Settings changed: the adaptor starts again with them"));
    m_driver.fieldsEdited();
    if (m_driver.core().running())
        m_driver.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User, m_fields);
    m_fields = *loaded.fields;
    startAdaptor();
}

void ServiceShell::startAdaptor() {
    if (!m_finished)
        m_driver.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::AutoStart,
                         m_fields);
    endLoading();
}

void ServiceShell::endLoading() {
    m_loading = false;
    // The start's answer may have been no "OK": then the service ends, and is never ready.
    settled();
    if (m_finished)
        return;
    m_manager.ready();
    if (m_reloadWanted) {
        m_reloadWanted = false;
        QTimer::singleShot(0, this, [this] { guard([this] { reload(); }); });
    }
}

void ServiceShell::settled() {
    const DeliveryCore& core = m_driver.core();
    if (m_loading || m_finished || core.running() || core.busy() ||
        core.retrying() != DeliveryCore::Retry::None)
        return;
    // The start was answered, and not with "OK": the core tries no more by itself. Idle for good
    // is no service; systemd starts it again after its delay.
    stop(ServiceExit::ReceiverRefused, QStringLiteral("the receiver did not accept the start"));
}
