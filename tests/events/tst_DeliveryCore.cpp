// SPDX-License-Identifier: GPL-3.0-or-later
// The delivery core without a window: a few orders of events written out, then thousands of random
// ones against a simulated song file, watcher, receiver, clock and user, checking after every step
// what must always hold. A failing random run prints its seed and the steps that led there.
#include "events/DeliveryCore.h"
#include "support/FirstSeed.h"

#include <QtTest>

#include <functional>
#include <optional>
#include <random>

namespace {

using Core = DeliveryCore;
using Out = Core::Output;
using Command = Core::Command;
using Origin = Core::Origin;

enum class Receiver { Up, Down, Declines, Silent, Rejects };

HttpResult replyOf(Receiver receiver) {
    const QString failed = QStringLiteral("ERROR: Connection failed!");
    switch (receiver) {
    case Receiver::Up:
        break;
    case Receiver::Down:
        return {failed, HttpFailure::Refused, false, 0};
    case Receiver::Declines:
        return {QStringLiteral("Busy"), HttpFailure::None, true, 200};
    case Receiver::Silent:
        return {failed, HttpFailure::TimedOut, false, 0};
    case Receiver::Rejects:
        return {failed, HttpFailure::Rejected, true, 404};
    }
    return {QStringLiteral("OK"), HttpFailure::None, true, 200};
}

const RetrySchedule Schedule({10000, 20000, 40000, 60000});
constexpr int LongestWait = 60000;

// Everything around the core. It carries out the core's outputs as the window does, and checks
// the rules that must hold whatever the order of events.
class World {
public:
    Core core{Schedule};

    // The song file.
    QString title = QStringLiteral("Song A");
    bool exists = true;
    bool held = false; // a writer holds it: reads are refused
    int version = 0;   // what the watcher sees of it

    // The watcher.
    bool watching = false;
    int seen = -1;
    bool recheck = false;
    qint64 nextTick = -1;

    // The receiver; replies come at once, as from the window's blocking request, or later, as
    // from a worker.
    Receiver receiver = Receiver::Up;
    std::mt19937* replyDelays = nullptr;
    struct Request {
        QString title;
        int retry;
        bool byCommand;
    };
    std::optional<Request> outstanding;
    qint64 replyAt = -1;

    qint64 now = 0;
    qint64 wakeAt = -1;

    QList<Request> sent;
    QStringList shared;           // what the other destinations got
    bool destinationsFed = false; // since the last StopDestinations
    QStringList statuses;
    QStringList logs;
    bool look = false;
    int errorBoxes = 0;
    std::function<void()> onPump;

    QString broken; // the first rule broken, with when
    QStringList steps;

    static Core::Fields fields() {
        return {QStringLiteral("http://127.0.0.1"), QStringLiteral("8181"),
                QStringLiteral("/srv/CurrentSong.txt")};
    }

    void command(Command command, Origin origin, const Core::Fields& f = fields()) {
        step(QStringLiteral("%1 %2").arg(command == Command::Test ? "Test" : "Start/Stop",
                                         origin == Origin::User   ? "by the user"
                                         : origin == Origin::Tray ? "from the tray"
                                                                  : "by the auto start"));
        const bool checked = !core.busy() && !draining && origin != Origin::AutoStart &&
                             !(command == Command::Test && core.running());
        const qsizetype before = statuses.size();
        core.command(command, origin, f);
        if (checked)
            statusChecks << before;
        drain();
    }
    void writeSong(const QString& text) {
        step(QStringLiteral("song file: \"%1\"").arg(text));
        title = text;
        exists = true;
        ++version;
    }
    void touch() {
        step(QStringLiteral("song file touched"));
        ++version;
    }
    void remove() {
        step(QStringLiteral("song file removed"));
        exists = false;
        ++version;
    }
    void hold(bool on) {
        step(on ? QStringLiteral("song file held") : QStringLiteral("song file released"));
        held = on;
    }
    void setReceiver(Receiver r) {
        static const char* const names[] = {"up", "down", "declining", "silent", "rejecting"};
        step(QStringLiteral("receiver %1").arg(names[int(r)]));
        receiver = r;
    }
    void userBusy(bool busy) {
        step(busy ? QStringLiteral("a dialog opens") : QStringLiteral("the dialog closes"));
        core.setUserBusy(busy);
        drain();
    }
    void fieldsEdited() {
        step(QStringLiteral("the user edits a field"));
        core.fieldsEdited();
        drain();
    }

    // Time passes: watcher ticks, wake-ups and replies, in their order.
    void advance(qint64 ms) {
        const qint64 until = now + ms;
        for (;;) {
            qint64 at = until + 1;
            int what = 0;
            if (watching && nextTick >= 0 && nextTick < at)
                at = nextTick, what = 1;
            if (wakeAt >= 0 && wakeAt < at)
                at = wakeAt, what = 2;
            if (outstanding && replyAt < at)
                at = replyAt, what = 3;
            if (what == 0)
                break;
            now = at;
            if (what == 1) {
                nextTick = now + 1000;
                look_at_file();
            } else if (what == 2) {
                wakeAt = -1;
                core.wake();
            } else {
                deliverReply();
            }
            drain();
        }
        now = until;
    }

    void drain() {
        if (draining)
            return; // a command in a message pump: the outer loop carries out what follows
        draining = true;
        while (const std::optional<Out> out = core.next())
            carry(*out);
        draining = false;
        if (core.busy())
            return;
        check(look == core.running(),
              "the window looks running while nothing runs, or the reverse");
        check(watching == core.running(),
              "the watcher runs while the adaptor is idle, or the reverse");
        check(!destinationsFed || core.running() || core.retrying() == Core::Retry::AutoStart,
              "the other destinations keep songs while nothing runs or waits to start");
        for (const qsizetype before : std::as_const(statusChecks))
            check(statuses.size() > before, "a command of the user ended without a status");
        statusChecks.clear();
    }

    // The receiver has answered the song in the file.
    bool delivered() const { return exists && answered == title; }

    void check(bool ok, const char* rule) {
        if (!ok && broken.isEmpty())
            broken = QStringLiteral("at %1 ms: %2").arg(now).arg(QLatin1String(rule));
    }

private:
    bool draining = false;
    QList<qsizetype> statusChecks;
    std::optional<QString> answered; // the receiver answered this title, and the file still has it

    void step(const QString& what) { steps << QStringLiteral("%1 ms: %2").arg(now).arg(what); }

    void look_at_file() {
        if (!watching)
            return;
        if (version != seen || recheck) {
            seen = version;
            recheck = false;
            core.fileChanged();
        }
    }

    Core::ReadOutcome read() {
        const QString path = QStringLiteral("/srv/CurrentSong.txt");
        using Kind = Core::ReadOutcome::Kind;
        if (!exists) {
            answered.reset();
            return {Kind::NotFound, QString(), path};
        }
        if (held) {
            answered.reset();
            return {Kind::AccessDenied, QString(), path};
        }
        if (answered != title)
            answered.reset();
        return {Kind::Read, title, path};
    }

    void deliverReply() {
        const Request request = *outstanding;
        outstanding.reset();
        const HttpResult result = replyOf(receiver);
        if (!result.noConnection())
            answered = request.title;
        core.replied(result);
    }

    void carry(const Out& out) {
        switch (out.kind) {
        case Out::Kind::ReadSong:
            core.readDone(read());
            break;
        case Out::Kind::Send:
            check(!outstanding, "a request while another is under way");
            check(exists && out.text == title, "a title that is no longer in the file went out");
            check(out.byCommand || answered != out.text,
                  "a title went out again after the receiver had answered it");
            sent << Request{out.text, out.number, out.byCommand};
            outstanding = sent.last();
            if (replyDelays) {
                replyAt = now + std::uniform_int_distribution<int>(0, 3000)(*replyDelays);
            } else {
                deliverReply();
            }
            break;
        case Out::Kind::Poll:
            look_at_file();
            core.polled();
            break;
        case Out::Kind::ShowRunning:
            look = true;
            break;
        case Out::Kind::StartWatching:
            if (exists) {
                watching = true;
                seen = version;
                recheck = false;
                nextTick = now + 1000;
                core.watchStarted(QString());
            } else {
                core.watchStarted(QStringLiteral("File to watch doesn't exist"));
            }
            break;
        case Out::Kind::StopWatching:
            watching = false;
            nextTick = -1;
            break;
        case Out::Kind::ShowIdle:
            look = false;
            break;
        case Out::Kind::RecheckNextTick:
            recheck = true;
            break;
        case Out::Kind::Status:
            statuses << out.text;
            break;
        case Out::Kind::Focus:
            break;
        case Out::Kind::ErrorBox:
            ++errorBoxes;
            break;
        case Out::Kind::Pump:
            if (onPump)
                onPump();
            break;
        case Out::Kind::Log:
            logs << out.text;
            break;
        case Out::Kind::Wake:
            wakeAt = out.number < 0 ? -1 : now + out.number;
            break;
        case Out::Kind::ToDestinations:
            check(!out.text.isEmpty() || core.running(),
                  "an empty file's nothing went to the other destinations at a start");
            shared << out.text;
            destinationsFed = true;
            break;
        case Out::Kind::StopDestinations:
            destinationsFed = false;
            break;
        }
    }
};

int requestsFor(const World& world, const QString& title) {
    return int(std::count_if(world.sent.cbegin(), world.sent.cend(),
                             [&](const World::Request& r) { return r.title == title; }));
}

} // namespace

Q_DECLARE_METATYPE(Receiver)
Q_DECLARE_METATYPE(DeliveryCore::Origin)

class DeliveryCoreTest : public QObject {
    Q_OBJECT

private slots:
    void testAfterTheReceiverCameUp();
    void startWhileTheAutoStartWaits();
    void autoStartWaitsForFileAndReceiver_data();
    void autoStartWaitsForFileAndReceiver();
    void songFileGoneBeforeWatching_data();
    void songFileGoneBeforeWatching();
    void songWrittenDuringTheStart();
    void retryTickWhileTheWriterHoldsANewSong();
    void automaticAttemptsWaitForADialog();
    void editingAFieldEndsTheAutoStart();
    void clickGivenDuringAnAutomaticStart_data();
    void clickGivenDuringAnAutomaticStart();
    void sameTitleIsNoNewsWhileRunning();
    void outputsCarryTheFieldsOfTheirCommand();
    void otherDestinationsDoNotWaitForTheReceiver();
    void destinationsGetBothTextsOfARead();
    void randomOrdersOfEvents_data();
    void randomOrdersOfEvents();
};

// The morning check: a test finds no receiver; once it is up, the next test sends and says OK.
void DeliveryCoreTest::testAfterTheReceiverCameUp() {
    World world;
    world.setReceiver(Receiver::Down);
    world.command(Command::Test, Origin::User);
    QCOMPARE(world.statuses.last(), QStringLiteral("ERROR: Connection failed!"));
    world.setReceiver(Receiver::Up);
    world.command(Command::Test, Origin::User);
    QCOMPARE(world.statuses.last(), QStringLiteral("OK"));
    QCOMPARE(requestsFor(world, QStringLiteral("Song A")), 2);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

// Sign-in before the receiver: the user's Start ends the automatic retrying and starts at once.
void DeliveryCoreTest::startWhileTheAutoStartWaits() {
    World world;
    world.setReceiver(Receiver::Down);
    world.command(Command::StartStop, Origin::AutoStart);
    QCOMPARE(world.core.retrying(), Core::Retry::AutoStart);
    world.setReceiver(Receiver::Up);
    world.advance(3000);
    world.command(Command::StartStop, Origin::User);
    QVERIFY(world.core.running());
    QCOMPARE(world.core.retrying(), Core::Retry::None);
    QCOMPARE(world.statuses.last(), QStringLiteral("Waiting for current song change"));
    QVERIFY(world.logs.contains("Retry of the auto start ends: dropped, a command by the user"));
    world.writeSong(QStringLiteral("Song B"));
    world.advance(1000);
    QCOMPARE(requestsFor(world, QStringLiteral("Song B")), 1);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

void DeliveryCoreTest::autoStartWaitsForFileAndReceiver_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("firstStatus");
    QTest::newRow("no receiver") << "receiver"
                                 << "ERROR: Connection failed!";
    QTest::newRow("no song file") << "missing"
                                  << "ERROR: Test Failed!";
    QTest::newRow("an empty song file") << "empty"
                                        << "ERROR: Test Failed!";
    QTest::newRow("a held song file") << "held"
                                      << "ERROR: Test Failed!";
}

void DeliveryCoreTest::autoStartWaitsForFileAndReceiver() {
    QFETCH(QString, fault);
    QFETCH(QString, firstStatus);
    World world;
    if (fault == "receiver")
        world.setReceiver(Receiver::Down);
    else if (fault == "missing")
        world.remove();
    else if (fault == "empty")
        world.writeSong(QString());
    else
        world.hold(true);
    world.command(Command::StartStop, Origin::AutoStart);
    QCOMPARE(world.statuses.last(), firstStatus);
    QCOMPARE(world.core.retrying(), Core::Retry::AutoStart);
    QCOMPARE(world.sent.size(), fault == "receiver" ? 1 : 0);

    world.advance(35000); // three attempts, each failing the same way
    QVERIFY(!world.core.running());
    QCOMPARE(world.logs.filter("Start by the auto start failed").size(), 1);

    world.setReceiver(Receiver::Up);
    world.hold(false);
    world.writeSong(QStringLiteral("Morning Show"));
    world.advance(40000);
    QVERIFY(world.core.running());
    QCOMPARE(world.core.retrying(), Core::Retry::None);
    QCOMPARE(world.sent.last().title, QStringLiteral("Morning Show"));
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

void DeliveryCoreTest::songFileGoneBeforeWatching_data() {
    QTest::addColumn<Origin>("origin");
    QTest::newRow("the user's start") << Origin::User;
    QTest::newRow("the auto start") << Origin::AutoStart;
}

// The file vanishes in the message pump between the test's request and the watching: the window
// goes back to idle with the error; an automatic start keeps trying.
void DeliveryCoreTest::songFileGoneBeforeWatching() {
    QFETCH(Origin, origin);
    World world;
    world.onPump = [&] {
        if (world.look)
            world.exists = false;
    };
    world.command(Command::StartStop, origin);
    world.onPump = nullptr;
    QVERIFY(!world.core.running());
    QVERIFY(!world.look);
    QCOMPARE(world.statuses.last(), QStringLiteral("File to watch doesn't exist"));
    QCOMPARE(world.errorBoxes, origin == Origin::User ? 1 : 0);
    QCOMPARE(world.core.retrying(),
             origin == Origin::User ? Core::Retry::None : Core::Retry::AutoStart);
    world.writeSong(QStringLiteral("Song A"));
    world.advance(10000);
    QCOMPARE(world.core.running(), origin == Origin::AutoStart);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

// A song written while the start's request was under way goes out once the watching has begun,
// and is tried again like any other when it finds no receiver.
void DeliveryCoreTest::songWrittenDuringTheStart() {
    World world;
    world.onPump = [&] {
        world.onPump = nullptr;
        world.writeSong(QStringLiteral("Song B"));
        world.setReceiver(Receiver::Down);
    };
    world.command(Command::StartStop, Origin::User);
    QVERIFY(world.core.running());
    QCOMPARE(world.sent.last().title, QStringLiteral("Song B"));
    QCOMPARE(world.core.retrying(), Core::Retry::Song);
    world.setReceiver(Receiver::Up);
    world.advance(10000);
    QCOMPARE(requestsFor(world, QStringLiteral("Song B")), 2);
    QVERIFY(world.delivered());
    QCOMPARE(world.core.retrying(), Core::Retry::None);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

// A song found no receiver; at the retry's tick the playout program holds the file with the next
// song: the old title does not go out again, the new one goes out when the file is released.
void DeliveryCoreTest::retryTickWhileTheWriterHoldsANewSong() {
    World world;
    world.command(Command::StartStop, Origin::User);
    world.setReceiver(Receiver::Down);
    world.writeSong(QStringLiteral("Song B"));
    world.advance(1000);
    QCOMPARE(world.core.retrying(), Core::Retry::Song);
    world.setReceiver(Receiver::Up);
    world.writeSong(QStringLiteral("Song C"));
    world.hold(true);
    world.advance(12000); // ticks and the retry's tick, all refused
    QCOMPARE(requestsFor(world, QStringLiteral("Song B")), 1);
    world.hold(false);
    world.advance(1000);
    QCOMPARE(requestsFor(world, QStringLiteral("Song C")), 1);
    QCOMPARE(world.statuses.last(), QStringLiteral("OK"));
    QCOMPARE(world.core.retrying(), Core::Retry::None);
    QVERIFY(world.logs.contains("Retry of song \"Song B\" ends: dropped, a new song replaced it"));
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

void DeliveryCoreTest::automaticAttemptsWaitForADialog() {
    World world;
    world.setReceiver(Receiver::Down);
    world.command(Command::StartStop, Origin::AutoStart);
    world.setReceiver(Receiver::Up);
    world.userBusy(true);
    world.advance(30000);
    QCOMPARE(world.sent.size(), 1);
    QVERIFY(!world.core.running());
    world.userBusy(false);
    QVERIFY(world.core.running());
    QCOMPARE(world.sent.size(), 2);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

void DeliveryCoreTest::editingAFieldEndsTheAutoStart() {
    World world;
    world.setReceiver(Receiver::Down);
    world.command(Command::StartStop, Origin::AutoStart);
    world.fieldsEdited();
    QCOMPARE(world.core.retrying(), Core::Retry::None);
    world.setReceiver(Receiver::Up);
    world.advance(70000);
    QVERIFY(!world.core.running());
    QCOMPARE(world.sent.size(), 1);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

void DeliveryCoreTest::clickGivenDuringAnAutomaticStart_data() {
    QTest::addColumn<Receiver>("receiver");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("requests");
    // The click was a Start: it is not turned into a Stop because the auto start got there first.
    QTest::newRow("the auto start starts") << Receiver::Up << true << 1;
    // The user's Start takes over from the automatic retrying and tries itself.
    QTest::newRow("the auto start fails") << Receiver::Down << false << 2;
}

// A click made while the auto start's request was under way is handled when it has ended.
void DeliveryCoreTest::clickGivenDuringAnAutomaticStart() {
    QFETCH(Receiver, receiver);
    QFETCH(bool, running);
    QFETCH(int, requests);
    World world;
    std::mt19937 delays(1);
    world.replyDelays = &delays;
    world.setReceiver(receiver);
    world.command(Command::StartStop, Origin::AutoStart);
    QVERIFY(world.outstanding);
    world.command(Command::StartStop, Origin::User);
    world.advance(3001);
    QCOMPARE(world.core.running(), running);
    QCOMPARE(world.sent.size(), requests);
    QCOMPARE(world.core.retrying(), Core::Retry::None);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

// The running adaptor keeps the rule: the same title again sends nothing, even after a failure.
// Reads, requests and the watching of a start and of the running adaptor name the fields the start
// took; a command given meanwhile with other texts changes none of them.
void DeliveryCoreTest::outputsCarryTheFieldsOfTheirCommand() {
    Core core(Schedule);
    const Core::Fields started = World::fields();
    const Core::Fields typed{QStringLiteral("http://127.0.0.1.typo"), QStringLiteral("818"),
                             QStringLiteral("/srv/CurrentSong.txt.old")};
    const auto nextOf = [&core](Out::Kind kind) {
        for (std::optional<Out> out = core.next(); out; out = core.next())
            if (out->kind == kind)
                return *out;
        return Out{
            Out::Kind::Log, QStringLiteral("no such output"), 0, false, false, QString(), {}, {}};
    };
    const auto isStarted = [&started](const Out& out) {
        return out.fields.host == started.host && out.fields.port == started.port &&
               out.fields.path == started.path;
    };
    using Kind = Core::ReadOutcome::Kind;
    const HttpResult ok{QStringLiteral("OK"), HttpFailure::None, true, 200};

    core.command(Command::StartStop, Origin::AutoStart, started);
    QVERIFY(isStarted(nextOf(Out::Kind::ReadSong)));
    // Clicks with other texts, given while the start's request blocks.
    core.command(Command::Test, Origin::User, typed);
    core.command(Command::StartStop, Origin::User, typed);
    core.readDone({Kind::Read, QStringLiteral("Song A"), started.path});
    QVERIFY(isStarted(nextOf(Out::Kind::Send)));
    core.replied(ok);
    QVERIFY(isStarted(nextOf(Out::Kind::StartWatching)));
    core.watchStarted(QString());
    QVERIFY(core.running());
    QVERIFY(isStarted(nextOf(Out::Kind::ReadSong)));
    core.readDone({Kind::Read, QStringLiteral("Song A"), started.path});
    while (core.next()) {
    }

    core.fileChanged();
    QVERIFY(isStarted(nextOf(Out::Kind::ReadSong)));
    core.readDone({Kind::Read, QStringLiteral("Song B"), started.path});
    const Out send = nextOf(Out::Kind::Send);
    QCOMPARE(send.text, QStringLiteral("Song B"));
    QVERIFY(isStarted(send));
}

// The receiver's title decides what is news; the other destinations get the song's own text too.
// "Tom & Jerry" made "Tom e Jerry" by hand is the same song: it goes nowhere again.
void DeliveryCoreTest::destinationsGetBothTextsOfARead() {
    Core core;
    const Core::Fields fields = World::fields();
    using Kind = Core::ReadOutcome::Kind;
    const HttpResult ok{QStringLiteral("OK"), HttpFailure::None, true, 200};
    QList<std::pair<QString, QString>> shared;
    int sends = 0;
    const auto drain = [&] {
        while (const std::optional<Out> out = core.next()) {
            if (out->kind == Out::Kind::ToDestinations)
                shared.append({out->text, out->ownText});
            if (out->kind == Out::Kind::Send)
                ++sends;
        }
    };
    core.command(Command::StartStop, Origin::User, fields);
    drain();
    core.readDone(
        {Kind::Read, QStringLiteral("Tom e Jerry"), fields.path, QStringLiteral("Tom & Jerry")});
    drain();
    core.replied(ok);
    drain();
    core.watchStarted(QString());
    drain();
    QVERIFY(core.running());
    QCOMPARE(shared, (QList<std::pair<QString, QString>>{{"Tom e Jerry", "Tom & Jerry"}}));

    core.fileChanged();
    drain();
    core.readDone(
        {Kind::Read, QStringLiteral("Tom e Jerry"), fields.path, QStringLiteral("Tom e Jerry")});
    drain();
    core.fileChanged();
    drain();
    core.readDone(
        {Kind::Read, QStringLiteral("Rock e Roll"), fields.path, QStringLiteral("Rock & Roll")});
    drain();
    QCOMPARE(shared, (QList<std::pair<QString, QString>>{{"Tom e Jerry", "Tom & Jerry"},
                                                         {"Rock e Roll", "Rock & Roll"}}));
    QCOMPARE(sends, 2);
}

void DeliveryCoreTest::sameTitleIsNoNewsWhileRunning() {
    World world;
    world.command(Command::StartStop, Origin::User);
    world.setReceiver(Receiver::Declines);
    world.writeSong(QStringLiteral("Song B"));
    world.advance(1000);
    QCOMPARE(world.statuses.last(), QStringLiteral("Busy"));
    world.touch();
    world.advance(1000);
    QCOMPARE(requestsFor(world, QStringLiteral("Song B")), 1);
    QCOMPARE(world.statuses.last(), QString());
    // Gone and back: its return is news.
    world.remove();
    world.advance(1000);
    world.writeSong(QStringLiteral("Song B"));
    world.advance(1000);
    QCOMPARE(requestsFor(world, QStringLiteral("Song B")), 2);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

// The receiver is down at sign-in: the other destinations get the song of each automatic
// attempt, so a new song reaches them within the longest wait; they get no more once the
// automatic start is given up, and a running adaptor's song before its request.
void DeliveryCoreTest::otherDestinationsDoNotWaitForTheReceiver() {
    World world;
    world.setReceiver(Receiver::Down);
    world.command(Command::StartStop, Origin::AutoStart);
    QCOMPARE(world.shared, QStringList{"Song A"});
    world.writeSong(QStringLiteral("Song B"));
    world.advance(LongestWait);
    QVERIFY(!world.core.running());
    QCOMPARE(world.shared.last(), QStringLiteral("Song B"));
    QVERIFY(world.destinationsFed);

    world.fieldsEdited();
    QVERIFY(!world.destinationsFed);
    const qsizetype given = world.shared.size();
    world.writeSong(QStringLiteral("Song C"));
    world.advance(2 * LongestWait);
    QCOMPARE(world.shared.size(), given);

    // A user's start gives its song once the receiver has taken it.
    world.command(Command::StartStop, Origin::User);
    QCOMPARE(world.shared.size(), given);
    world.setReceiver(Receiver::Up);
    world.command(Command::StartStop, Origin::User);
    QCOMPARE(world.shared.last(), QStringLiteral("Song C"));
    world.setReceiver(Receiver::Silent);
    world.writeSong(QStringLiteral("Song D"));
    world.advance(1000);
    QCOMPARE(world.shared.last(), QStringLiteral("Song D"));
    world.command(Command::StartStop, Origin::User);
    QVERIFY(!world.destinationsFed);
    QVERIFY2(world.broken.isEmpty(), qPrintable(world.broken));
}

void DeliveryCoreTest::randomOrdersOfEvents_data() {
    QTest::addColumn<bool>("laterReplies");
    QTest::newRow("blocking requests") << false;
    QTest::newRow("replies that come later") << true;
}

// Thousands of random days in miniature. After each step: nothing stale goes out, nothing goes out
// again once the receiver answered it (a time-out may repeat), no request overlaps another, every
// command of the user ends in a status, and the window looks running exactly while it runs. At the
// end the receiver comes up for good: the song on the air reaches it within the longest wait, and
// an automatic start that was still trying has started.
void DeliveryCoreTest::randomOrdersOfEvents() {
    QFETCH(bool, laterReplies);
    const int runs = 50000;
    const QStringList titles = {QStringLiteral("Song A"), QStringLiteral("Song B"),
                                QStringLiteral("Song C"), QString()};
    const unsigned first = firstSeed();
    for (int run = 0; run < runs; ++run) {
        const unsigned seed = first + unsigned(run);
        std::mt19937 random(seed);
        std::mt19937 delays(seed ^ 0x5bd1e995u);
        auto chance = [&](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(random) < percent;
        };
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        auto userCommand = [&](World& world) {
            const Command command = chance(70) ? Command::StartStop : Command::Test;
            const Origin origin =
                command == Command::Test || chance(70) ? Origin::User : Origin::Tray;
            Core::Fields fields = World::fields();
            if (chance(5))
                fields.host.clear();
            world.command(command, origin, fields);
        };

        World world;
        if (laterReplies)
            world.replyDelays = &delays;
        world.onPump = [&] {
            if (chance(15))
                userCommand(world);
        };
        if (chance(50)) {
            world.setReceiver(Receiver(pick(5)));
            world.command(Command::StartStop, Origin::AutoStart);
        }
        const int steps = 10 + pick(50);
        for (int i = 0; i < steps && world.broken.isEmpty(); ++i) {
            switch (pick(12)) {
            case 0:
            case 1:
                userCommand(world);
                break;
            case 2:
            case 3:
                world.writeSong(titles.at(pick(int(titles.size()))));
                break;
            case 4:
                world.touch();
                break;
            case 5:
                if (chance(50))
                    world.remove();
                else
                    world.writeSong(titles.at(pick(int(titles.size()))));
                break;
            case 6:
                world.hold(!world.held);
                if (world.held && chance(50))
                    world.writeSong(titles.at(pick(int(titles.size()))));
                break;
            case 7:
            case 8:
                world.setReceiver(Receiver(pick(5)));
                break;
            case 9:
                world.userBusy(chance(30));
                break;
            case 10:
                if (chance(20))
                    world.fieldsEdited();
                break;
            default:
                break;
            }
            world.advance(pick(2) ? pick(1500) : pick(70000));
        }

        // The receiver up for good, a song in the file and the file free, no dialog.
        const bool autoStartTrying = world.core.retrying() == Core::Retry::AutoStart;
        world.setReceiver(Receiver::Up);
        world.hold(false);
        if (!world.exists || world.title.isEmpty())
            world.writeSong(QStringLiteral("Song D"));
        world.userBusy(false);
        world.advance(LongestWait + 5000);
        if (world.core.running())
            world.check(world.delivered(), "the song on the air never reached the receiver");
        if (autoStartTrying)
            world.check(world.core.running(), "the automatic start never started");

        if (!world.broken.isEmpty()) {
            QFAIL(
                qPrintable(QStringLiteral("seed %1, %2\n  ").arg(seed).arg(world.broken) +
                           world.steps.join(QStringLiteral("\n  ")) +
                           QStringLiteral("\n  the log's last lines:\n    ") +
                           world.logs.mid(world.logs.size() - 12).join(QStringLiteral("\n    "))));
        }
    }
}

QTEST_APPLESS_MAIN(DeliveryCoreTest)
#include "tst_DeliveryCore.moc"
