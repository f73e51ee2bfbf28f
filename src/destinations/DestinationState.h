// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"
#include "destinations/SkipRules.h"
#include "events/RetrySchedule.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <optional>

// What one destination sends and when, without a thread, a timer or a socket: its settings, songs,
// Tests, replies and wake-ups come in, sends, results, log lines and the next wake-up go out
// through next().
//
// One request at a time. A new title replaces one still waiting (for its retry, or behind the
// request under way); a title the destination already took is not sent again. A request that
// failed for want of a peer is tried again on the schedule while it stands for the song on the
// air of a destination that is on; one refused for its setup (a bad template, a wrong password, a
// certificate error) waits for the next title.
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
        ShownText text; // how it ended, for the result and the log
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

    // All of a destination's settings that decide what it sends and when.
    struct Settings {
        Rules rules;
        bool on = true;
        // Its password is still being read: titles are held, and the result says so.
        bool passwordPending = false;
        // It copies the event receiver's request: it sends the receiver's text of a title.
        bool receiverText = false;
    };
    static Settings settingsOf(const Destination& destination);

    // A title in the two texts a destination needs: the song's own (line breaks removed, "&"
    // kept), which every kind's skip rules match, and the event receiver's ("&" made "e"), which
    // the kind that copies the receiver's request sends.
    struct Title {
        QString own;
        QString receiver;
        bool operator==(const Title&) const = default;
    };

    DestinationState() = default;
    explicit DestinationState(const RetrySchedule& schedule) : m_schedule(schedule) {}

    // The time of the inputs that follow: monotonic ms, and the time of day then (for the
    // results' "Waiting until HH:MM:SS"; invalid: `ms` counted from midnight).
    void setNow(qint64 ms, const QDateTime& wall = QDateTime());

    // The destination's settings changed (anything that decides what it sends, where or when),
    // or it was switched off or on; never called for a change of its name alone. Off: nothing
    // that waited goes out. On: the titles waiting for their delay and the song on the air go
    // through the new rules from the time each came, the song on the air once more even if the
    // destination took it (unless a request carries it with the new settings).
    void setSettings(const Settings& settings);
    // A song on the air, until stop(): a destination that is on gets it through its rules; one
    // that is off keeps it for when it is switched on.
    void song(const Title& title);
    // The user's Test: the title through the rules, sent even when the destination took it
    // already, and whether the destination is on or off. Without a song on the air to stand for
    // (switched off, or the adaptor stopped) it is one attempt, never tried again.
    void test(const Title& title);
    void replied(const Outcome& outcome);
    void wake();
    // A title's time has come, or the interval's end.
    void due();
    // The adaptor stopped: no song is on the air any more, and a waiting title is dropped.
    void stop();
    // The request under way ends without an answer (the adaptor stopped): `why` goes to the log;
    // nothing is tried again until the next title.
    void abandon(const ShownText& why);

    std::optional<Output> next();
    const DestinationResult& result() const { return m_result; }

private:
    // Who asks for a title to go out: a song (not sent again once the destination took it), the
    // user's Test (sent even so), or a change of the settings (not sent again once the
    // destination took it with the settings in force, nor while a request carries it).
    enum class Ask { Song, Test, Change };
    // A title that has not gone out yet: behind the request under way (it goes out when that
    // ends), or waiting for its retry's wake-up.
    struct Waiting {
        QString title;
        Ask ask = Ask::Song;
        int retry = 0;      // > 0: waits for the wake-up of this retry
        bool gated = false; // waits for the end of the least interval instead
    };
    // A title that waits for its time (the delay) before it goes on to the rest.
    struct Delayed {
        QString text; // what the destination gets: the title or the replacement
        qint64 at = 0;
        Ask ask = Ask::Song;
        int replacedBy = 0; // the rule whose replacement this is
        Title title;        // what came, and when: judged again when the settings change
        qint64 came = 0;
    };

    // A title through the skip rules, on to the delay counted from `came`.
    void judge(const Title& title, qint64 came, Ask ask);
    // The destination took `text` with the settings in force, or a request carries it.
    bool carries(const QString& text) const;
    const QString& sentText(const Title& title) const;
    // Titles cannot go out before the password comes: nothing waits, the result says so.
    void holdForPassword(const QString& title);
    // A request that fails for want of a peer is tried again: it stands for the song on the air.
    bool retries() const;
    void dropAll(const QString& why);
    void admit(const Delayed& delayed);
    void release(const Delayed& delayed);
    void pass(const QString& text, Ask ask); // on to the one-request-at-a-time part
    void process();
    std::optional<qint64> gateEnd() const;
    QString timeOfDay(qint64 at) const;

    std::optional<QString> heading() const;
    void send(const QString& title, Ask ask, int retry);
    void sendWaiting();
    void settle(const QString& title);
    void dropWaiting(const QString& why);
    void disarmWake();
    void setResult(DestinationResult::State state, const ShownText& text, const QString& title,
                   int gaveUpRule = 0);
    void emitOut(Output::Kind kind, const QString& text = QString(), int number = 0);

    RetrySchedule m_schedule;
    std::deque<Output> m_out;
    DestinationResult m_result;

    std::optional<QString> m_taken; // the title the destination last took
    int m_settingsCount = 0;        // the changes of the settings so far
    int m_takenWith = 0;            // the settings m_taken went with, by that count
    struct UnderWay {
        QString title;
        Ask ask = Ask::Song;
        int retry = 0;
        int settings = 0; // the settings it stands for
    };
    std::optional<UnderWay> m_underWay;
    std::optional<Waiting> m_waiting;
    bool m_wakeArmed = false;
    ShownText m_failure; // what went wrong last, while the destination is in trouble

    // The last song() since the last stop(), and when it came.
    struct OnAir {
        Title title;
        qint64 came = 0;
    };
    std::optional<OnAir> m_onAir;

    Rules m_rules;
    bool m_on = true;
    bool m_passwordPending = false;
    bool m_receiverText = false;
    qint64 m_now = 0;
    QDateTime m_wall;
    std::deque<Delayed> m_delayed;         // in the order they came
    bool m_delayedChanged = false;         // since the last look at the result
    std::optional<qint64> m_lastRequestAt; // when the last request started
    std::optional<qint64> m_dueAt;         // the due() asked for
    bool m_replacing = false; // the replacement is on its way or out: matching titles add nothing
    int m_replaceRule = 0;    // the rule of the replacement last passed on
};
