// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"
#include "destinations/SkipRules.h"
#include "events/RetrySchedule.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <optional>

// What one destination sends and when, without a thread, a timer or a socket: titles, replies and
// wake-ups come in, sends, results, log lines and the next wake-up go out through next().
//
// One request at a time. A new title replaces one still waiting (for its retry, or behind the
// request under way); a title the destination already took is not sent again. A request that
// failed for want of a peer is tried again on the schedule; one refused for its setup (a bad
// template, a wrong password, a certificate error) waits for the next title.
//
// Before that, the destination's rules, in this order: a title that matches a skip rule is kept
// back (or gives way to the replacement, sent once until a title that matches no rule comes);
// each title waits out the delay from the time it came, in order, none dropped for a newer one
// (the listener hears each); no request starts within the least interval of the one before,
// retries included, and of the titles that come within it only the newest goes out at its end.
// Time is an input too (setNow(), before each of the others).
class DestinationState {
public:
    struct Outcome {
        enum class Kind { Delivered, Retry, Fail };
        Kind kind = Kind::Delivered;
        QString text; // how it ended, for the result and the log
    };
    struct Output {
        enum class Kind {
            Send,   // send `text` (retry `number`, 0 for none); answer with replied()
            Result, // the destination's result changed: `result`
            Log,    // a line `text` for the log of the day (the caller adds the name)
            Wake,   // call wake() in `number` ms; -1: no wake-up is wanted any more
            Due,    // call due() in `number` ms; -1: nothing waits for its time any more
        };
        Kind kind;
        QString text;
        int number = 0;
        DestinationResult result;
    };

    // What goes out and when, from the destination's settings.
    struct Rules {
        SkipRules skip;
        std::optional<SkipRules::Fault> fault; // a pattern that does not parse: nothing goes out
        SkipAction skipAction = SkipAction::KeepLast;
        QString replacement; // empty: a matching title is kept back, whatever the action
        qint64 delayMs = 0;
        qint64 intervalMs = 0;
    };
    static Rules rulesOf(const Destination& destination);

    DestinationState() = default;
    explicit DestinationState(const RetrySchedule& schedule) : m_schedule(schedule) {}

    // New rules drop the titles that waited for their time under the old ones.
    void setRules(const Rules& rules);
    // The time of the inputs that follow: monotonic ms, and the time of day then (for the
    // results' "Waiting until HH:MM:SS"; invalid: `ms` counted from midnight).
    void setNow(qint64 ms, const QDateTime& wall = QDateTime());

    // A song on the air. `force`: send even when the destination took this title already
    // (the user's Test).
    void title(const QString& text, bool force = false);
    void replied(const Outcome& outcome);
    void wake();
    // A title's time has come, or the interval's end.
    void due();
    // The adaptor stopped or the destination went off: a waiting title is dropped.
    void stop();
    // The request under way ends without an answer (the adaptor stopped, the settings changed):
    // `why` goes to the log; nothing is tried again until the next title.
    void abandon(const QString& why);
    // `title` cannot go out yet (its password is still being read): nothing waits for a retry,
    // and the result says `why` until the caller sends the title again.
    void hold(const QString& title, const QString& why);

    std::optional<Output> next();
    const DestinationResult& result() const { return m_result; }

private:
    // A title that has not gone out yet: behind the request under way (it goes out when that
    // ends), or waiting for its retry's wake-up.
    struct Waiting {
        QString title;
        bool forced = false;
        int retry = 0;      // > 0: waits for the wake-up of this retry
        bool gated = false; // waits for the end of the least interval instead
    };
    // A title that waits for its time (the delay) before it goes on to the rest.
    struct Delayed {
        QString text; // what the destination gets: the title or the replacement
        qint64 at = 0;
        bool forced = false;
        int replacedBy = 0; // the rule whose replacement this is
    };

    void admit(const Delayed& delayed);
    void release(const Delayed& delayed);
    void pass(const QString& text, bool force); // on to the one-request-at-a-time part
    void process();
    std::optional<qint64> gateEnd() const;
    QString timeOfDay(qint64 at) const;

    std::optional<QString> heading() const;
    void send(const QString& title, bool forced, int retry);
    void sendWaiting();
    void settle(const QString& title);
    void dropWaiting(const QString& why);
    void disarmWake();
    void setResult(DestinationResult::State state, const QString& text, const QString& title,
                   int gaveUpRule = 0);
    void emitOut(Output::Kind kind, const QString& text = QString(), int number = 0);

    RetrySchedule m_schedule;
    std::deque<Output> m_out;
    DestinationResult m_result;

    std::optional<QString> m_taken; // the title the destination last took
    struct UnderWay {
        QString title;
        bool forced = false;
        int retry = 0;
    };
    std::optional<UnderWay> m_underWay;
    std::optional<Waiting> m_waiting;
    bool m_wakeArmed = false;
    bool m_stopped = false; // until the next title: a request that ends now is not tried again
    QString m_failure;      // what went wrong last, while the destination is in trouble

    Rules m_rules;
    qint64 m_now = 0;
    QDateTime m_wall;
    std::deque<Delayed> m_delayed;         // in the order they came
    bool m_delayedChanged = false;         // since the last look at the result
    std::optional<qint64> m_lastRequestAt; // when the last request started
    std::optional<qint64> m_dueAt;         // the due() asked for
    bool m_replacing = false; // the replacement is on its way or out: matching titles add nothing
    int m_replaceRule = 0;    // the rule of the replacement last passed on
};
