// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationState.h"

#include <QTime>

#include <algorithm>
#include <utility>

namespace {

QString inSeconds(int ms) {
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

// The result's texts, in English for the log and the service, translated by a window.
ShownText nextTryIn(const ShownText& failure, int ms) {
    return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1, next try in %2"),
                          {failure, inSeconds(ms)});
}

ShownText waitingUntil(const QString& time) {
    return ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Waiting until %1"), {time});
}

ShownText byRule(const char* source, int rule) {
    return ShownText::own(source, {QString::number(rule)});
}

const char* const Delivered = QT_TRANSLATE_NOOP("StatusText", "Delivered");
const char* const Sending = QT_TRANSLATE_NOOP("StatusText", "Sending");
const char* const Failed = QT_TRANSLATE_NOOP("StatusText", "Failed");

QString quoted(const QString& title) {
    return u'"' + title + u'"';
}

const QString NewerTitle = QStringLiteral("a newer title replaced it");
const char* const WaitingForPassword = QT_TRANSLATE_NOOP("StatusText", "Waiting for its password");

} // namespace

// ---- inputs ----

DestinationState::Rules DestinationState::rulesOf(const Destination& destination) {
    Rules rules;
    SkipRules::Fault fault;
    if (std::optional<SkipRules> skip = SkipRules::parse(destination.skipPatterns, &fault))
        rules.skip = std::move(*skip);
    else
        rules.fault = fault;
    rules.skipAction = destination.skipAction;
    rules.replacement = destination.replacement;
    rules.delayMs = qint64(std::clamp(destination.delaySeconds, 0, 120)) * 1000;
    rules.intervalMs = qint64(std::clamp(destination.minIntervalSeconds, 0, 3600)) * 1000;
    return rules;
}

DestinationState::Settings DestinationState::settingsOf(const Destination& destination) {
    return {rulesOf(destination), destination.enabled, destination.passwordPending,
            destination.kind == DestinationKind::EventReceiver};
}

void DestinationState::setNow(qint64 ms, const QDateTime& wall) {
    m_now = std::max(m_now, ms);
    m_wall = wall;
}

void DestinationState::setSettings(const Settings& settings) {
    // A request under way is not abandoned for the change: its bytes may have reached the server,
    // and starting its title again would give that server the title twice (a web hook would post
    // twice). It ends with the settings it went out with, and stands for the change: a retry of it
    // goes out with the new settings; a refusal waits for the next title, as any does.
    ++m_settingsCount;
    if (m_underWay)
        m_underWay->settings = m_settingsCount;
    m_rules = settings.rules;
    m_on = settings.on;
    m_passwordPending = settings.passwordPending;
    m_receiverText = settings.receiverText;
    if (!m_on) {
        // What waited goes before anything could start: a destination switched off sends none
        // of it. A request under way ends as it ends, and is not tried again.
        if (m_waiting && m_waiting->retry > 0)
            setResult(m_result.state, m_failure, m_waiting->title); // no next try to announce
        dropAll(QStringLiteral("switched off"));
        // It waits no more.
        if (m_result.state == DestinationResult::State::Waiting)
            setResult(DestinationResult::State::Idle, {}, m_result.title);
        process();
        return;
    }
    if (m_passwordPending) {
        if (m_onAir) {
            holdForPassword(sentText(m_onAir->title));
            return;
        }
        dropAll(QString());
        process();
        return;
    }
    // The titles still waiting for their delay are judged again by the new rules, in order, from
    // the time each came: a shorter delay lets them go when it says, at once if that has passed. A
    // title past its delay waits on behind the request under way, or for the end of the interval,
    // which is now the new interval's.
    const std::deque<Delayed> delayed = std::exchange(m_delayed, {});
    m_delayedChanged = true;
    m_replacing = false;
    // The settings the song on the air was taken with are gone: it goes out again, through the
    // new rules, unless a request carries it (see pass()).
    const auto isOnAir = [&](const Delayed& d) {
        return m_onAir && d.ask != Ask::Test && d.came == m_onAir->came &&
               d.title == m_onAir->title;
    };
    // In the order they came: the songs before it, the Tests after it.
    const auto later = [&](const Delayed& d) {
        return d.came > m_onAir->came || (d.ask == Ask::Test && d.came == m_onAir->came);
    };
    bool judged = !m_onAir || std::any_of(delayed.cbegin(), delayed.cend(), isOnAir);
    for (const Delayed& d : delayed) {
        if (!judged && later(d)) {
            judge(m_onAir->title, m_onAir->came, Ask::Change);
            judged = true;
        }
        judge(d.title, d.came, isOnAir(d) ? Ask::Change : d.ask);
    }
    if (!judged)
        judge(m_onAir->title, m_onAir->came, Ask::Change);
    process();
    // A title that still waits for the interval's end: the new one's.
    if (m_waiting && m_waiting->gated && m_result.state == DestinationResult::State::Waiting)
        setResult(DestinationResult::State::Waiting,
                  waitingUntil(timeOfDay(gateEnd().value_or(m_now))), m_waiting->title);
}

void DestinationState::song(const Title& title) {
    m_onAir = OnAir{title, m_now};
    if (!m_on)
        return; // kept for when it is switched on
    if (m_passwordPending) {
        holdForPassword(sentText(title));
        return;
    }
    judge(title, m_now, Ask::Song);
}

void DestinationState::test(const Title& title) {
    if (m_passwordPending) {
        holdForPassword(sentText(title));
        return;
    }
    judge(title, m_now, Ask::Test);
}

void DestinationState::judge(const Title& title, qint64 came, Ask ask) {
    using State = DestinationResult::State;
    const bool force = ask != Ask::Song;
    const QString& text = title.own; // every kind's rules match the song's own title
    if (m_rules.fault) {
        setResult(State::Error, m_rules.fault->shown(), text);
        return;
    }
    if (const SkipRules::Match match = m_rules.skip.match(text)) {
        const int rule = match.rule;
        if (match.gaveUp) {
            // It counts as a match (see SkipRules), and is said each time, in trouble or not.
            const ShownText why =
                byRule(QT_TRANSLATE_NOOP(
                           "StatusText",
                           "Rule %1 gave up on the title (its match limit), taken as a match"),
                       rule);
            emitOut(Output::Kind::Log, QStringLiteral("Song %1: ").arg(quoted(text)) + why.text);
            setResult(State::Skipped, why, text, rule);
        }
        if (m_rules.skipAction == SkipAction::Replace && !m_rules.replacement.isEmpty()) {
            // Once, until a title that matches no rule comes; a Test asks for it again.
            if (m_replacing && !force)
                return;
            m_replacing = true;
            emitOut(Output::Kind::Log,
                    QStringLiteral("Song %1: replaced by rule %2").arg(quoted(text)).arg(rule));
            admit({m_rules.replacement, came + m_rules.delayMs, ask, rule, title, came});
        } else {
            emitOut(Output::Kind::Log,
                    QStringLiteral("Song %1: skipped by rule %2").arg(quoted(text)).arg(rule));
            // A destination in trouble stays shown so; a Test hears what came of it.
            if (!match.gaveUp && (force || !m_result.failing()))
                setResult(State::Skipped,
                          byRule(QT_TRANSLATE_NOOP("StatusText", "Skipped by rule %1"), rule),
                          text);
        }
        process();
        return;
    }
    m_replacing = false;
    admit({sentText(title), came + m_rules.delayMs, ask, 0, title, came});
    process();
}

const QString& DestinationState::sentText(const Title& title) const {
    // The event receiver's query string goes out unescaped: its copies get the text it gets.
    return m_receiverText ? title.receiver : title.own;
}

void DestinationState::due() {
    m_dueAt.reset(); // asked again below if it came a little early
    process();
}

void DestinationState::pass(const QString& text, Ask ask) {
    const bool known = ask == Ask::Change ? carries(text) : ask == Ask::Song && heading() == text;
    if (known) {
        // On its way already, or taken: a failure since (a Test's, a request's cut short by a
        // stop) no longer concerns the song on the air.
        if (!m_waiting && !m_underWay)
            settle(text);
        return;
    }
    // What waited is stale now: the newest title replaces it, whatever it was.
    if (m_waiting)
        dropWaiting(m_waiting->title != text ? NewerTitle : QString());
    if (m_underWay) {
        if (ask == Ask::Test || m_underWay->title != text)
            m_waiting = Waiting{text, ask, 0};
        return;
    }
    if (ask == Ask::Song ? m_taken == text : ask == Ask::Change && carries(text)) {
        settle(text); // a retry gave way to the title the destination holds
        return;
    }
    send(text, ask, 0);
}

bool DestinationState::carries(const QString& text) const {
    // What goes out last: a title waiting behind the request under way or for the interval (not
    // a retry, which failed to reach the server), the request under way, or the one taken (for a
    // change, with the settings in force).
    if (m_waiting)
        return m_waiting->retry == 0 && m_waiting->title == text;
    if (m_underWay)
        return m_underWay->title == text;
    return m_taken == text && m_takenWith == m_settingsCount;
}

void DestinationState::replied(const Outcome& outcome) {
    if (!m_underWay)
        return; // no request is under way: nothing to answer
    const UnderWay done = *std::exchange(m_underWay, std::nullopt);

    QString line = QStringLiteral("Song ") + quoted(done.title);
    if (done.retry > 0)
        line += QStringLiteral(", retry %1").arg(done.retry);
    line += QStringLiteral(": ");
    using State = DestinationResult::State;
    switch (outcome.kind) {
    case Outcome::Kind::Delivered:
        m_taken = done.title;
        m_takenWith = done.settings;
        m_failure = {};
        emitOut(Output::Kind::Log,
                line + (outcome.text.isEmpty() ? QStringLiteral("delivered") : outcome.text.text));
        // With a newer title behind it, the destination has not delivered the song on the air:
        // the result goes straight on to that title's request.
        if (m_waiting && m_waiting->retry == 0)
            setResult(State::Sending, ShownText::own(Sending), m_waiting->title);
        else
            setResult(State::Delivered,
                      outcome.text.isEmpty() ? ShownText::own(Delivered) : outcome.text,
                      done.title);
        break;
    case Outcome::Kind::Retry:
        m_failure = outcome.text.isEmpty() ? ShownText::own(Failed) : outcome.text;
        if (m_waiting || !retries()) {
            emitOut(Output::Kind::Log, line + m_failure.text);
            if (m_waiting && m_waiting->title != done.title)
                emitOut(Output::Kind::Log,
                        QStringLiteral("Retry of %1 given up: ").arg(quoted(done.title)) +
                            NewerTitle);
            setResult(State::Failing, m_failure, done.title);
        } else {
            // Nothing newer to send: the same title again, after the schedule's wait.
            const int retry = done.retry + 1;
            const ShownText next = nextTryIn(m_failure, m_schedule.delayMs(retry));
            emitOut(Output::Kind::Log, line + next.text);
            m_waiting = Waiting{done.title, done.ask, retry};
            m_wakeArmed = true;
            emitOut(Output::Kind::Wake, QString(), m_schedule.delayMs(retry));
            setResult(State::Failing, next, done.title);
        }
        break;
    case Outcome::Kind::Fail:
        // Refused for its setup: trying the same again would only be refused again.
        m_failure = outcome.text.isEmpty() ? ShownText::own(Failed) : outcome.text;
        emitOut(Output::Kind::Log, line + m_failure.text + QStringLiteral(", not tried again"));
        setResult(State::Error, m_failure, done.title);
        break;
    }
    // What waited behind the request goes out now, whatever its outcome.
    if (m_waiting && m_waiting->retry == 0 && !m_waiting->gated)
        sendWaiting();
    process();
}

void DestinationState::wake() {
    if (!m_wakeArmed)
        return; // a wake-up from before the retry was given up
    m_wakeArmed = false;
    if (!m_waiting || m_underWay || m_waiting->gated)
        return;
    sendWaiting();
    process();
}

void DestinationState::stop() {
    m_onAir.reset();
    if (m_waiting && m_waiting->retry > 0)
        setResult(m_result.state, m_failure, m_waiting->title); // no next try to announce
    dropAll(QStringLiteral("stopped"));
    process();
}

void DestinationState::abandon(const ShownText& why) {
    if (!m_underWay)
        return;
    const UnderWay done = *std::exchange(m_underWay, std::nullopt);
    emitOut(Output::Kind::Log, QStringLiteral("Song %1: ").arg(quoted(done.title)) + why.text);
    // Not delivered, and not failing either: nothing is known of it.
    setResult(DestinationResult::State::Idle,
              ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Not delivered: %1"), {why}),
              done.title);
    // The caller decides what goes next (the song on the air after a change of the settings).
    if (m_waiting)
        dropWaiting(QString());
    process();
}

void DestinationState::holdForPassword(const QString& title) {
    if (m_waiting)
        dropWaiting(QString());
    m_delayed.clear();
    setResult(DestinationResult::State::Idle, ShownText::own(WaitingForPassword), title);
    process();
}

std::optional<DestinationState::Output> DestinationState::next() {
    if (m_out.empty())
        return std::nullopt;
    Output out = std::move(m_out.front());
    m_out.pop_front();
    return out;
}

// ---- decisions ----

bool DestinationState::retries() const {
    // Anything else would be tried again for good: no newer song comes to end it.
    return m_on && !m_passwordPending && m_onAir;
}

void DestinationState::dropAll(const QString& why) {
    if (m_waiting)
        dropWaiting(why);
    m_delayed.clear();
    m_replacing = false;
}

void DestinationState::admit(const Delayed& delayed) {
    if (delayed.ask == Ask::Song && !m_delayed.empty() && m_delayed.back().text == delayed.text)
        return; // on its way already
    m_delayed.push_back(delayed);
    m_delayedChanged = true;
}

void DestinationState::release(const Delayed& delayed) {
    if (delayed.replacedBy > 0)
        m_replaceRule = delayed.replacedBy;
    pass(delayed.text, delayed.ask);
}

void DestinationState::process() {
    while (!m_delayed.empty() && m_delayed.front().at <= m_now) {
        const Delayed delayed = m_delayed.front();
        m_delayed.pop_front();
        m_delayedChanged = true;
        release(delayed);
    }
    if (m_waiting && m_waiting->gated && !m_underWay && gateEnd().value_or(m_now) <= m_now)
        sendWaiting();

    using State = DestinationResult::State;
    // Nothing else under way: the result says when the next title goes.
    if (std::exchange(m_delayedChanged, false) && !m_delayed.empty() && !m_underWay && !m_waiting &&
        !m_result.failing())
        setResult(State::Waiting, waitingUntil(timeOfDay(m_delayed.front().at)),
                  m_delayed.front().text);

    std::optional<qint64> at;
    if (!m_delayed.empty())
        at = m_delayed.front().at;
    if (m_waiting && m_waiting->gated) {
        const qint64 end = gateEnd().value_or(m_now);
        at = at ? std::min(*at, end) : end;
    }
    if (at == m_dueAt)
        return;
    m_dueAt = at;
    emitOut(Output::Kind::Due, QString(), at ? int(std::max<qint64>(*at - m_now, 0)) : -1);
}

std::optional<qint64> DestinationState::gateEnd() const {
    if (m_rules.intervalMs <= 0 || !m_lastRequestAt)
        return std::nullopt;
    return *m_lastRequestAt + m_rules.intervalMs;
}

QString DestinationState::timeOfDay(qint64 at) const {
    if (m_wall.isValid())
        return m_wall.addMSecs(at - m_now).toString(QStringLiteral("HH:mm:ss"));
    return QTime(0, 0).addMSecs(int(at % (24 * 3600 * 1000))).toString(QStringLiteral("HH:mm:ss"));
}

std::optional<QString> DestinationState::heading() const {
    if (m_waiting)
        return m_waiting->title;
    if (m_underWay)
        return m_underWay->title;
    return m_taken;
}

void DestinationState::sendWaiting() {
    const Waiting waiting = *std::exchange(m_waiting, std::nullopt);
    disarmWake();
    const bool taken = waiting.ask == Ask::Change
                           ? carries(waiting.title)
                           : waiting.ask == Ask::Song && m_taken == waiting.title;
    if (waiting.retry == 0 && taken) {
        settle(waiting.title); // the request in front of it failed; the destination holds this one
        return;
    }
    send(waiting.title, waiting.ask, waiting.retry);
}

void DestinationState::send(const QString& title, Ask ask, int retry) {
    using State = DestinationResult::State;
    if (const std::optional<qint64> end = gateEnd(); end && m_now < *end) {
        // Too soon after the last request: the newest title goes out at the interval's end.
        m_waiting = Waiting{title, ask, retry, true};
        if (retry > 0)
            setResult(State::Failing, nextTryIn(m_failure, int(*end - m_now)), title);
        else if (!m_result.failing())
            setResult(State::Waiting, waitingUntil(timeOfDay(*end)), title);
        return;
    }
    m_lastRequestAt = m_now;
    m_underWay = UnderWay{title, ask, retry, m_settingsCount};
    emitOut(Output::Kind::Send, title, retry);
    // A destination in trouble stays shown in trouble until a request ends well.
    if (m_result.failing()) {
        setResult(
            m_result.state,
            retry > 0
                ? ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1, retry %2 under way"),
                                 {m_failure, QString::number(retry)})
                : ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1, sending again"), {m_failure}),
            title);
    } else {
        setResult(State::Sending, ShownText::own(Sending), title);
    }
}

void DestinationState::settle(const QString& title) {
    // The song on the air is the one the destination took: a passing failure of a title that
    // came in between is over, as is a request given up or a title held. A refusal for the setup
    // stays shown until a request ends well.
    using State = DestinationResult::State;
    if (m_result.state != State::Failing && m_result.state != State::Sending &&
        m_result.state != State::Idle && m_result.state != State::Skipped &&
        m_result.state != State::Waiting)
        return;
    if (m_result.state == State::Idle && !m_taken)
        return; // nothing was ever delivered
    m_failure = {};
    setResult(DestinationResult::State::Delivered, ShownText::own(Delivered), title);
}

void DestinationState::dropWaiting(const QString& why) {
    if (m_waiting->retry > 0 && !why.isEmpty())
        emitOut(Output::Kind::Log,
                QStringLiteral("Retry of %1 given up: ").arg(quoted(m_waiting->title)) + why);
    m_waiting.reset();
    disarmWake();
}

void DestinationState::disarmWake() {
    if (!std::exchange(m_wakeArmed, false))
        return;
    emitOut(Output::Kind::Wake, QString(), -1);
}

void DestinationState::setResult(DestinationResult::State state, const ShownText& text,
                                 const QString& title, int gaveUpRule) {
    DestinationResult result{state, text, title, gaveUpRule};
    // The replacement delivered: the destination shows it for a title that was kept back.
    if (state == DestinationResult::State::Delivered && m_replaceRule > 0 &&
        title == m_rules.replacement)
        result = {DestinationResult::State::Skipped,
                  byRule(QT_TRANSLATE_NOOP("StatusText", "Replaced by rule %1"), m_replaceRule),
                  title};
    if (result == m_result)
        return;
    m_result = result;
    Output out{Output::Kind::Result, QString(), 0, result};
    m_out.push_back(std::move(out));
}

void DestinationState::emitOut(Output::Kind kind, const QString& text, int number) {
    m_out.push_back({kind, text, number, DestinationResult()});
}
