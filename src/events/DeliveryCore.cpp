// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/DeliveryCore.h"

#include "events/SongSender.h"
#include "events/SongText.h"
#include "events/WireBytes.h"
#include "watch/UP_NotifyFile.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

QString originText(DeliveryCore::Origin origin) {
    switch (origin) {
    case DeliveryCore::Origin::User:
        break;
    case DeliveryCore::Origin::Tray:
        return QStringLiteral("from the tray");
    case DeliveryCore::Origin::AutoStart:
        return QStringLiteral("by the auto start");
    }
    return QStringLiteral("by the user");
}

QString inSeconds(int ms) {
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

const char* const TestFailed = QT_TRANSLATE_NOOP("StatusText", "ERROR: Test Failed!");

} // namespace

// ---- inputs ----

void DeliveryCore::command(Command command, Origin origin, const Fields& fields) {
    if (busy()) {
        // Given while the window still showed the state the job began in.
        m_waiting.push_back({command, origin, fields, !m_lookAtJobStart});
        return;
    }
    run(command, origin, fields, !m_running);
}

void DeliveryCore::fileChanged() {
    if (!m_running)
        return; // a tick that was under way when the adaptor stopped
    if (m_job == Job::RetryTick && m_step == Step::Poll) {
        m_changeSeen = true;
        return;
    }
    if (busy()) {
        m_changeWaiting = true;
        return;
    }
    startChangeJob(Job::Change);
}

void DeliveryCore::readDone(const ReadOutcome& outcome) {
    if (m_step != Step::Read)
        return;
    m_step = Step::None;
    logRead(outcome);
    if (const auto report = readerReport(outcome))
        status(report->first, report->second);
    const std::optional<QString> previous = m_lastRead;
    if (outcome.kind == ReadOutcome::Kind::Read) {
        // News is decided on the receiver's title alone: a change of an "&" to an "e" is no song.
        m_lastRead = outcome.title;
        m_lastOwn = outcome.ownTitle.isNull() ? outcome.title : outcome.ownTitle;
    } else
        m_lastRead.reset(); // the next read is news, whatever it holds
    if (m_job == Job::Test || m_job == Job::Start)
        commandRead(outcome);
    else
        songRead(outcome, previous != outcome.title);
}

void DeliveryCore::replied(const HttpResult& result) {
    if (m_step != Step::Reply)
        return;
    m_step = Step::None;
    log(requestLogLine(QStringLiteral("Song"), m_sending, result, m_sendingRetry));
    const bool accepted = ReplyAccepted(result.text);
    status(result.shown(), accepted ? 1 : 2);
    if (m_job == Job::Change || m_job == Job::RetryTick || m_job == Job::StartCheck) {
        songReplied(result);
        return;
    }
    emitOut(Output::Kind::Pump);
    if (m_job == Job::Start && accepted) {
        if (m_origin != Origin::AutoStart) // the auto start's attempt gave it to them already
            toDestinations(m_sending);
        emitOut(Output::Kind::ShowRunning);
        m_look = true;
        status(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Waiting for current song change")),
               1);
        emitOut(Output::Kind::Pump);
        emitOut(Output::Kind::StartWatching, m_fields.path);
        m_step = Step::Watch;
        return;
    }
    if (m_job == Job::Start)
        startFailed(result.noConnection());
    else
        endJob();
}

void DeliveryCore::polled() {
    if (m_step != Step::Poll)
        return;
    m_step = Step::None;
    if (std::exchange(m_changeSeen, false)) {
        emitOut(Output::Kind::ReadSong);
        m_step = Step::Read;
        return;
    }
    sendRetry();
}

void DeliveryCore::watchStarted(const QString& error) {
    if (m_step != Step::Watch)
        return;
    m_step = Step::None;
    if (error.isEmpty()) {
        m_running = true;
        log(QStringLiteral("Adaptor started ") + originText(m_origin));
        if (m_retry == Retry::AutoStart)
            endRetry(QStringLiteral("started at retry %1").arg(m_retries));
        // The watching took the file as it is now as its base: a song written while the start's
        // request was under way would wait for the next change. One more look finds it.
        startChangeJob(Job::StartCheck);
        return;
    }
    // The file went between the test and the watching: nothing runs, so nothing looks running.
    emitOut(Output::Kind::ShowIdle, QString(), 0);
    m_look = false;
    status(error == QLatin1String(FileToWatchMissing) ? ShownText::own(FileToWatchMissing)
                                                      : ShownText(error),
           2);
    if (m_origin != Origin::AutoStart)
        emitOut(Output::Kind::ErrorBox, error);
    startFailed(true);
}

void DeliveryCore::wake() {
    if (busy() || m_userBusy) {
        m_wakeDue = true;
        return;
    }
    handleWake();
}

void DeliveryCore::setUserBusy(bool busy) {
    m_userBusy = busy;
    if (!busy)
        runWaiting();
}

void DeliveryCore::fieldsEdited() {
    if (m_retry == Retry::AutoStart)
        endRetry(QStringLiteral("dropped, the settings were changed by the user"));
}

void DeliveryCore::closed() {
    m_out.clear();
    endRetry(QStringLiteral("dropped, the window closed"));
    m_waiting.clear();
    m_job = Job::None;
    m_step = Step::None;
    m_running = false;
    m_changeWaiting = false;
    m_wakeDue = false;
}

std::optional<DeliveryCore::Output> DeliveryCore::next() {
    if (m_out.empty())
        return std::nullopt;
    Output out = std::move(m_out.front());
    m_out.pop_front();
    return out;
}

// ---- commands ----

void DeliveryCore::run(Command command, Origin origin, const Fields& fields, bool start) {
    if (origin != Origin::AutoStart && m_retry == Retry::AutoStart)
        endRetry(QStringLiteral("dropped, a command ") + originText(origin));
    if (command == Command::Test) {
        // Test is off while the adaptor runs; a click given before it started comes to nothing.
        if (m_running || !checkFields(fields, command, origin))
            return;
        m_fields = fields;
        beginJob(Job::Test, origin);
        emitOut(Output::Kind::ReadSong);
        m_step = Step::Read;
        return;
    }
    if (start == m_running)
        return; // what the command asked for is already so
    if (!checkFields(fields, command, origin))
        return;
    if (m_running) {
        stop(origin);
        return;
    }
    m_fields = fields;
    if (origin == Origin::AutoStart)
        m_autoStartFields = fields;
    beginJob(Job::Start, origin);
    emitOut(Output::Kind::ReadSong);
    m_step = Step::Read;
}

bool DeliveryCore::checkFields(const Fields& fields, Command command, Origin origin) {
    const bool start = command == Command::StartStop;
    const struct {
        const QString& text;
        Field field;
        const char* source;
    } checks[] = {
        {fields.host, Field::Host, QT_TRANSLATE_NOOP("StatusText", "ERROR: Invalid Host Name!")},
        {fields.port, Field::Port, QT_TRANSLATE_NOOP("StatusText", "ERROR: Invalid Port Number!")},
        {fields.path, Field::Path,
         start ? QT_TRANSLATE_NOOP("StatusText", "ERROR: CurrentSong.txt not exist!")
               : QT_TRANSLATE_NOOP("StatusText", "ERROR: CurrentSong.txt not found!")},
    };
    for (const auto& check : checks) {
        if (!check.text.isEmpty())
            continue;
        const ShownText shown = ShownText::own(check.source);
        const QString& message = shown.text;
        status(shown, 2);
        emitOut(Output::Kind::Focus, QString(), int(check.field));
        if (start) {
            log(QStringLiteral("Start %1 refused: %2").arg(originText(origin), message));
            if (origin == Origin::AutoStart && m_retry == Retry::AutoStart)
                endRetry(QStringLiteral("dropped, ") + message);
        }
        return false;
    }
    return true;
}

void DeliveryCore::stop(Origin origin) {
    if (m_retry == Retry::Song)
        endRetry(QStringLiteral("dropped, stopped ") + originText(origin));
    emitOut(Output::Kind::StopWatching);
    emitOut(Output::Kind::StopDestinations);
    m_running = false;
    status(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Stopped by User")), 0);
    emitOut(Output::Kind::ShowIdle, QString(), 1);
    m_look = false;
    emitOut(Output::Kind::Pump);
    log(QStringLiteral("Adaptor stopped ") + originText(origin));
}

void DeliveryCore::commandRead(const ReadOutcome& outcome) {
    // A user's Test and Start send the song in the file, whatever was sent before: a command
    // asks for a send. An empty file holds no song yet.
    if (outcome.kind == ReadOutcome::Kind::Read && !outcome.title.isEmpty()) {
        // The receiver may be down all morning; the station's other destinations need not wait
        // for it.
        if (m_origin == Origin::AutoStart)
            toDestinations(outcome.title);
        send(outcome.title, 0);
        return;
    }
    status(ShownText::own(TestFailed), 2);
    emitOut(Output::Kind::Pump);
    if (m_job == Job::Start)
        startFailed(true);
    else
        endJob();
}

void DeliveryCore::startFailed(bool worthRetrying) {
    const Origin origin = m_origin;
    if (origin != Origin::AutoStart) {
        log(QStringLiteral("Start %1 failed: %2").arg(originText(origin), m_statusText));
    } else if (m_retry == Retry::AutoStart) {
        if (worthRetrying)
            armRetry();
        else
            endRetry(QStringLiteral("dropped, ended with \"%1\"").arg(m_statusText));
    } else {
        log(QStringLiteral("Start %1 failed: %2").arg(originText(origin), m_statusText));
        // A command of the user given meanwhile takes over.
        if (worthRetrying && !userCommandWaiting())
            beginRetry(Retry::AutoStart);
    }
    if (m_retry != Retry::AutoStart)
        emitOut(Output::Kind::StopDestinations); // nothing runs, and nothing waits to start
    endJob();
}

// ---- songs of the running adaptor ----

void DeliveryCore::startChangeJob(Job job) {
    beginJob(job, Origin::User);
    emitOut(Output::Kind::ReadSong);
    m_step = Step::Read;
}

void DeliveryCore::songRead(const ReadOutcome& outcome, bool news) {
    const bool tick = m_job == Job::RetryTick;
    switch (outcome.kind) {
    case ReadOutcome::Kind::NotFound:
        // Its return is a change of its own, and its song goes out then.
        endRetry(QStringLiteral("dropped, the song file is gone"));
        endJob();
        return;
    case ReadOutcome::Kind::AccessDenied:
        // The playout program may hold the file well past its last write, and its close need not
        // change the entry: the file is offered again at each poll until a read goes through. The
        // writer may be putting a new song in, so the waiting one does not go out meanwhile.
        emitOut(Output::Kind::RecheckNextTick);
        if (tick && m_retry == Retry::Song)
            armRetry();
        endJob();
        return;
    case ReadOutcome::Kind::Read:
        break;
    }
    const QString& title = outcome.title;
    if (!news) {
        // The same title again is no news to the receiver. A retry's tick still tries the song
        // that found no receiver.
        if (tick) {
            sendRetry();
            return;
        }
        if (m_job != Job::StartCheck) {
            status(QString(), 2);
            m_out.back().skipped = true;
        }
        endJob();
        return;
    }
    if (m_pending && *m_pending != title)
        endRetry(QStringLiteral("dropped, a new song replaced it"));
    toDestinations(title);
    if (m_retry == Retry::Song && m_pending == title) {
        // The waiting song, read again: this request is its next attempt.
        ++m_retries;
        send(title, m_retries);
        return;
    }
    send(title, 0);
}

void DeliveryCore::send(const QString& title, int retry) {
    m_sending = title;
    m_sendingRetry = retry;
    emitOut(Output::Kind::Send, title, retry);
    m_out.back().byCommand = m_job == Job::Test || m_job == Job::Start;
    m_step = Step::Reply;
}

void DeliveryCore::songReplied(const HttpResult& result) {
    const bool accepted = ReplyAccepted(result.text);
    if (m_retry == Retry::Song && m_pending == m_sending) {
        if (result.noConnection())
            armRetry();
        else
            endRetry(accepted ? QStringLiteral("delivered at retry %1").arg(m_retries)
                              : QStringLiteral("dropped, the receiver answered"));
    } else if (result.noConnection()) {
        m_pending = m_sending;
        beginRetry(Retry::Song);
    }
    endJob();
}

void DeliveryCore::sendRetry() {
    // Unchanged since the last read, which found this title: it is still the song on the air.
    if (m_retry != Retry::Song || !m_pending || m_lastRead != m_pending) {
        if (m_retry == Retry::Song)
            armRetry();
        endJob();
        return;
    }
    ++m_retries;
    send(*m_pending, m_retries);
}

// ---- retries ----

void DeliveryCore::handleWake() {
    m_wakeDue = false;
    switch (m_retry) {
    case Retry::None:
        return;
    case Retry::Song:
        if (!m_running) {
            endRetry(QStringLiteral("dropped, the adaptor is not running"));
            return;
        }
        // A change of the file since the last poll comes first: a new song replaces this one.
        beginJob(Job::RetryTick, Origin::AutoStart);
        m_changeSeen = false;
        emitOut(Output::Kind::Poll);
        m_step = Step::Poll;
        return;
    case Retry::AutoStart:
        ++m_retries;
        run(Command::StartStop, Origin::AutoStart, m_autoStartFields, true);
        return;
    }
}

void DeliveryCore::beginRetry(Retry kind) {
    m_retry = kind;
    m_retries = 0;
    log(QStringLiteral("Retry of %1 begins: next attempt in %2")
            .arg(retried(), inSeconds(m_schedule.delayMs(1))));
    armRetry();
}

void DeliveryCore::armRetry() {
    m_wakeDue = false;
    emitOut(Output::Kind::Wake, QString(), m_schedule.delayMs(m_retries + 1));
}

void DeliveryCore::endRetry(const QString& how) {
    if (m_retry == Retry::None)
        return;
    log(QStringLiteral("Retry of %1 ends: %2").arg(retried(), how));
    if (m_retry == Retry::AutoStart && !m_running)
        emitOut(Output::Kind::StopDestinations); // what its attempts gave them is dropped too
    m_retry = Retry::None;
    m_pending.reset();
    m_wakeDue = false;
    emitOut(Output::Kind::Wake, QString(), -1);
}

void DeliveryCore::toDestinations(const QString& title) {
    emitOut(Output::Kind::ToDestinations, title);
    // Every title that goes to them is one read's, and mostly the last read's.
    m_out.back().ownText = m_lastRead == title ? m_lastOwn : title;
}

QString DeliveryCore::retried() const {
    if (m_retry == Retry::AutoStart)
        return QStringLiteral("the auto start");
    return QStringLiteral("song \"%1\"")
        .arg(QString::fromLatin1(toWireBytes(m_pending.value_or(QString()))));
}

// ---- jobs ----

void DeliveryCore::beginJob(Job job, Origin origin) {
    m_job = job;
    m_origin = origin;
    m_lookAtJobStart = m_look;
}

void DeliveryCore::endJob() {
    m_job = Job::None;
    m_step = Step::None;
    runWaiting();
}

void DeliveryCore::runWaiting() {
    while (!busy()) {
        if (!m_waiting.empty()) {
            const Waiting waiting = m_waiting.front();
            m_waiting.pop_front();
            run(waiting.command, waiting.origin, waiting.fields, waiting.start);
        } else if (m_changeWaiting) {
            m_changeWaiting = false;
            if (m_running)
                startChangeJob(Job::Change);
        } else if (m_wakeDue && !m_userBusy) {
            handleWake();
        } else {
            return;
        }
    }
}

bool DeliveryCore::userCommandWaiting() const {
    return std::any_of(m_waiting.cbegin(), m_waiting.cend(),
                       [](const Waiting& w) { return w.origin != Origin::AutoStart; });
}

// ---- reports ----

std::optional<std::pair<ShownText, int>> DeliveryCore::readerReport(const ReadOutcome& outcome) {
    const QString name = SongText::fileNameOf(outcome.path);
    switch (outcome.kind) {
    case ReadOutcome::Kind::Read:
        break;
    case ReadOutcome::Kind::NotFound:
        return std::make_pair(
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1 not found!"), {name}), 3);
    case ReadOutcome::Kind::AccessDenied:
        return std::make_pair(
            ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1 acess denied!"), {name}), KeepIcon);
    }
    return std::nullopt;
}

QString DeliveryCore::requestLogLine(const QString& what, const QString& text,
                                     const HttpResult& result, int retry) {
    // The text as the receiver got it: one byte per character.
    QString line = QStringLiteral("%1 \"%2\"").arg(what, QString::fromLatin1(toWireBytes(text)));
    if (retry > 0)
        line += QStringLiteral(", retry %1").arg(retry);
    line += QStringLiteral(": ") +
            (result.text.isEmpty() ? QStringLiteral("(empty reply)") : result.text);
    if (result.failure != HttpFailure::None) {
        line += QStringLiteral(" (") + describeFailure(result.failure);
        if (result.status != 0)
            line += QStringLiteral(", status %1").arg(result.status);
        line += u')';
    }
    return line;
}

void DeliveryCore::status(const ShownText& shown, int icon) {
    m_statusText = shown.text;
    emitOut(Output::Kind::Status, shown.text, icon);
    m_out.back().shown = shown;
}

void DeliveryCore::log(const QString& line) {
    emitOut(Output::Kind::Log, line);
}

void DeliveryCore::logRead(const ReadOutcome& outcome) {
    // A refused read is tried again every second: the log tells when the trouble begins and when
    // it ends, not each time.
    if (m_readLogged == outcome.kind)
        return;
    m_readLogged = outcome.kind;
    const QString file = QDir::toNativeSeparators(outcome.path);
    switch (outcome.kind) {
    case ReadOutcome::Kind::Read:
        log(QStringLiteral("Song file read again: ") + file);
        break;
    case ReadOutcome::Kind::NotFound:
        log(QStringLiteral("Song file not found: ") + file);
        break;
    case ReadOutcome::Kind::AccessDenied:
        log(QStringLiteral("Song file cannot be read (access denied): ") + file);
        break;
    }
}

void DeliveryCore::emitOut(Output::Kind kind, const QString& text, int number) {
    m_out.push_back({kind, text, number, false, false, QString(), {}, {}});
    if (kind == Output::Kind::ReadSong || kind == Output::Kind::Send ||
        kind == Output::Kind::StartWatching)
        m_out.back().fields = m_fields;
}
