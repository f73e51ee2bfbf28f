// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/HttpGet.h"
#include "events/RetrySchedule.h"
#include "events/ShownText.h"

#include <QString>

#include <deque>
#include <optional>
#include <utility>

// What goes out to the receiver and when, decided in one place, without a window, a timer or a
// socket. Commands, read outcomes, replies, the watcher's reports and wake-ups come in; reads,
// sends, statuses, log lines and the next wake-up go out, taken one by one with next(). The caller
// carries out each output and answers those that ask for an outcome (a read, a send, a look at
// the file, the start of watching).
//
// At most one job (a command, a change of the file, a retry) is under way at a time. What comes in
// meanwhile waits its turn: the user's commands first, then a change, then a due retry. A command
// that waited keeps the meaning it had when it was given: a click on Start made while the window
// still showed "Start" starts, even when the window has started by the time it is handled.
//
// Two songs are kept apart: the title last read (a running adaptor sends a title only when it
// differs from that one) and the title that found no receiver and waits to be tried again.
//
// The station's other destinations get the songs of the running adaptor (before the receiver's
// request, which may block), a user's start's song once the start has succeeded, and, while an
// automatic start waits for the receiver, the song read at each of its attempts: a receiver that
// is down at sign-in keeps nobody else waiting for more than the longest wait of the retries.
class DeliveryCore {
public:
    enum class Command { StartStop, Test };
    enum class Origin { User, Tray, AutoStart };
    enum class Retry { None, Song, AutoStart };
    enum class Field { Host, Port, Path };

    // The texts of the fields as they stand when a command is given.
    struct Fields {
        QString host;
        QString port;
        QString path;
    };

    struct ReadOutcome {
        enum class Kind { Read, NotFound, AccessDenied };
        // Not an aggregate: reads written as {kind, title, path} stay whole.
        ReadOutcome(Kind kind = Kind::Read, QString title = QString(), QString path = QString(),
                    QString ownTitle = QString())
            : kind(kind), title(std::move(title)), path(std::move(path)),
              ownTitle(std::move(ownTitle)) {}

        Kind kind = Kind::Read;
        QString title;    // when read: the event receiver's title (SongText::titleFrom)
        QString path;     // the path as given
        QString ownTitle; // when read: the song's own title (SongText::ownTitleFrom); null: `title`
    };

    struct Output {
        enum class Kind {
            ReadSong,         // read the song file; answer with readDone()
            Send,             // send the song event for title `text` (retry `number`, 0 for none);
                              // answer with replied()
            Poll,             // let the watcher look at the file once (it may report a change
                              // through fileChanged()); answer with polled()
            ShowRunning,      // the running look: fields and Test off, Stop captions
            StartWatching,    // watch the file at path `text`; answer with watchStarted()
            StopWatching,     // the watcher stops: the adaptor is idle from here on
            ShowIdle,         // the idle look; `number` 1: the current song text is emptied
            RecheckNextTick,  // the watcher offers the file again at its next tick
            Status,           // the status line: `text`, icon `number` (KeepIcon: unchanged)
            Focus,            // a field check failed: the focus goes to Field `number`
            ErrorBox,         // the standard error box with `text`
            Pump,             // the window handles the messages already waiting, once
            Log,              // a line `text` for the log of the day
            Wake,             // call wake() in `number` ms; -1: no wake-up is wanted any more
            ToDestinations,   // the other destinations get song `text`, the receiver's title, and
                              // `ownText`, its own (each takes a title once)
            StopDestinations, // the other destinations drop what waits for them
        };
        Kind kind;
        QString text;
        int number = 0;
        bool byCommand = false; // a Send that a Test or Start asked for, not the running adaptor
        // A Status for a song not sent because its title had not changed: nothing failed, though
        // the status line shows it with the red lamp and no text.
        bool skipped = false;
        // For ToDestinations: the song's own title, "&" and all.
        QString ownText;
        // For ReadSong, Send and StartWatching: the fields of the command they serve (for the
        // running adaptor, those of its start). Texts typed since then are not the adaptor's.
        Fields fields;
        // For Status: `text` as a window shows it, in its user's language.
        ShownText shown;
    };
    static constexpr int KeepIcon = -1;

    DeliveryCore() = default;
    explicit DeliveryCore(const RetrySchedule& schedule) : m_schedule(schedule) {}
    void setSchedule(const RetrySchedule& schedule) { m_schedule = schedule; }

    // Inputs.
    void command(Command command, Origin origin, const Fields& fields);
    void fileChanged();
    void readDone(const ReadOutcome& outcome);
    void replied(const HttpResult& result);
    void polled();
    void watchStarted(const QString& error); // empty when the watching began
    void wake();
    // While a dialog is open, automatic attempts wait for it to close.
    void setUserBusy(bool busy);
    // The user changed the receiver or the song file: an automatic start no longer applies.
    void fieldsEdited();
    // The window closed: nothing more goes out.
    void closed();

    // The next output, in order; nullopt when there is none.
    std::optional<Output> next();

    bool running() const { return m_running; }
    bool busy() const { return m_job != Job::None; }
    Retry retrying() const { return m_retry; }

    // The reader's own report of a read that failed, and its icon; nullopt for a read.
    static std::optional<std::pair<ShownText, int>> readerReport(const ReadOutcome& outcome);
    // One request in the log: what, the text as it went onto the wire, the reply and how it ended.
    static QString requestLogLine(const QString& what, const QString& text,
                                  const HttpResult& result, int retry);

private:
    enum class Job { None, Test, Start, StartCheck, Change, RetryTick };
    enum class Step { None, Read, Reply, Watch, Poll };
    struct Waiting {
        Command command;
        Origin origin;
        Fields fields;
        bool start; // for Start/Stop: what the window showed when it was given
    };

    void run(Command command, Origin origin, const Fields& fields, bool start);
    bool checkFields(const Fields& fields, Command command, Origin origin);
    void stop(Origin origin);
    void beginJob(Job job, Origin origin);
    void endJob();
    void runWaiting();
    void startChangeJob(Job job);
    void songRead(const ReadOutcome& outcome, bool news);
    void commandRead(const ReadOutcome& outcome);
    void send(const QString& title, int retry);
    void songReplied(const HttpResult& result);
    void startFailed(bool worthRetrying);
    void sendRetry();
    void handleWake();
    void beginRetry(Retry kind);
    void armRetry();
    void endRetry(const QString& how);
    void toDestinations(const QString& title);
    void status(const ShownText& shown, int icon);
    void log(const QString& line);
    void logRead(const ReadOutcome& outcome);
    void emitOut(Output::Kind kind, const QString& text = QString(), int number = 0);
    QString retried() const;
    bool userCommandWaiting() const;

    RetrySchedule m_schedule;
    std::deque<Output> m_out;

    bool m_running = false; // watching the file
    bool m_look = false;    // the window shows the running look
    bool m_userBusy = false;

    std::optional<QString> m_lastRead; // the title of the last read; none after a failed one
    QString m_lastOwn;                 // its own title
    ReadOutcome::Kind m_readLogged = ReadOutcome::Kind::Read;

    Retry m_retry = Retry::None;
    int m_retries = 0;                // attempts made in this retry
    std::optional<QString> m_pending; // the song that found no receiver
    Fields m_autoStartFields;
    bool m_wakeDue = false;

    Job m_job = Job::None;
    Step m_step = Step::None;
    Origin m_origin = Origin::User;
    Fields m_fields;
    bool m_lookAtJobStart = false;
    QString m_sending;
    int m_sendingRetry = 0;
    bool m_changeSeen = false;    // reported during the look that a retry tick asked for
    bool m_changeWaiting = false; // reported while another job ran
    std::deque<Waiting> m_waiting;
    QString m_statusText;
};
