// SPDX-License-Identifier: GPL-3.0-or-later
// One destination's decisions without a thread or a socket: scripted orders of events written out,
// then thousands of random ones checked after every step for what must always hold. A failing
// random run prints its seed and the steps that led there.
#include "destinations/DestinationState.h"
#include "support/FirstSeed.h"

#include <QtTest>

#include <algorithm>

#include <optional>
#include <random>

namespace {

using Out = DestinationState::Output;
using Outcome = DestinationState::Outcome;
using State = DestinationResult::State;

const RetrySchedule Schedule({10000, 20000, 40000, 60000});

QString stateName(State state) {
    switch (state) {
    case State::Idle:
        break;
    case State::Sending:
        return QStringLiteral("Sending");
    case State::Delivered:
        return QStringLiteral("Delivered");
    case State::Failing:
        return QStringLiteral("Failing");
    case State::Error:
        return QStringLiteral("Error");
    case State::Skipped:
        return QStringLiteral("Skipped");
    case State::Waiting:
        return QStringLiteral("Waiting");
    }
    return QStringLiteral("Idle");
}

QString shown(const DestinationResult& result) {
    const QString text =
        QStringLiteral("%1: %2 [%3]").arg(stateName(result.state), result.text(), result.title);
    return result.gaveUpRule > 0 ? text + QStringLiteral(" gave up: %1").arg(result.gaveUpRule)
                                 : text;
}

DestinationState::Rules rules(int delaySeconds, int intervalSeconds, const QStringList& patterns,
                              const QString& replacement) {
    Destination destination;
    destination.delaySeconds = delaySeconds;
    destination.minIntervalSeconds = intervalSeconds;
    destination.skipPatterns = patterns;
    destination.skipAction = replacement.isEmpty() ? SkipAction::KeepLast : SkipAction::Replace;
    destination.replacement = replacement;
    return DestinationState::rulesOf(destination);
}

// A title in both texts: "own|receiver", or one text for both.
DestinationState::Title titleOf(const QString& text) {
    return {text.section(u'|', 0, 0), text.contains(u'|') ? text.section(u'|', 1) : text};
}

// Runs a script of steps ("title A", "force A" for a Test, "ok", "retry <text>", "fail <text>",
// "wake", "stop", "at <ms>" for the time, "due", and "settings <delay s> <interval s>" with any
// of "off", "pending" (its password) and "receiver" (the event receiver's copy), the skip
// `patterns` and `replacement` kept) and writes down what comes out, results left aside:
// "send A", "send A #2", "log <line>", "wake <ms>", "due <ms>".
QStringList run(DestinationState& state, const QStringList& steps,
                const QStringList& patterns = QStringList(),
                const QString& replacement = QString()) {
    QStringList outputs;
    for (const QString& step : steps) {
        const QString word = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);
        const QStringList words = rest.split(u' ');
        if (word == "title")
            state.song(titleOf(rest));
        else if (word == "force")
            state.test(titleOf(rest));
        else if (word == "settings")
            state.setSettings(
                {rules(words.value(0).toInt(), words.value(1).toInt(), patterns, replacement),
                 !words.contains("off"), words.contains("pending"), words.contains("receiver")});
        else if (word == "ok")
            state.replied({Outcome::Kind::Delivered, rest});
        else if (word == "retry")
            state.replied({Outcome::Kind::Retry, rest});
        else if (word == "fail")
            state.replied({Outcome::Kind::Fail, rest});
        else if (word == "wake")
            state.wake();
        else if (word == "stop")
            state.stop();
        else if (word == "at")
            state.setNow(rest.toLongLong());
        else if (word == "due")
            state.due();
        else
            qFatal("unknown step %s", qPrintable(step));
        while (const std::optional<Out> out = state.next()) {
            switch (out->kind) {
            case Out::Kind::Send:
                outputs << (out->number > 0
                                ? QStringLiteral("send %1 #%2").arg(out->text).arg(out->number)
                                : QStringLiteral("send ") + out->text);
                break;
            case Out::Kind::Log:
                outputs << QStringLiteral("log ") + out->text;
                break;
            case Out::Kind::Wake:
                outputs << QStringLiteral("wake %1").arg(out->number);
                break;
            case Out::Kind::Due:
                outputs << QStringLiteral("due %1").arg(out->number);
                break;
            case Out::Kind::Result:
                break;
            }
        }
    }
    return outputs;
}

} // namespace

class DestinationStateTest : public QObject {
    Q_OBJECT

private slots:
    void scripted_data();
    void scripted();
    void resultsAsTheyChange();
    void rules_data();
    void rules();
    void randomOrdersOfEvents();
    void randomRunsWithRules();
};

void DestinationStateTest::scripted_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("result");

    QTest::newRow("a title goes out and is delivered")
        << QStringList{"title A", "ok"} << QStringList{"send A", "log Song \"A\": delivered"}
        << "Delivered: Delivered [A]";
    QTest::newRow("a title the destination took is not sent again")
        << QStringList{"title A", "ok HTTP 200", "title A"}
        << QStringList{"send A", "log Song \"A\": HTTP 200"} << "Delivered: HTTP 200 [A]";
    QTest::newRow("the Test sends a title taken already")
        << QStringList{"title A", "ok", "force A", "ok"}
        << QStringList{"send A", "log Song \"A\": delivered", "send A", "log Song \"A\": delivered"}
        << "Delivered: Delivered [A]";
    QTest::newRow("a retry after the wait, then delivered")
        << QStringList{"title A", "retry Connection refused", "wake", "ok"}
        << QStringList{"send A", "log Song \"A\": Connection refused, next try in 10 s",
                       "wake 10000", "send A #1", "log Song \"A\", retry 1: delivered"}
        << "Delivered: Delivered [A]";
    QTest::newRow("the waits grow and the last repeats")
        << QStringList{"title A", "retry x", "wake",    "retry x", "wake",
                       "retry x", "wake",    "retry x", "wake",    "retry x"}
        << QStringList{"send A",    "log Song \"A\": x, next try in 10 s",          "wake 10000",
                       "send A #1", "log Song \"A\", retry 1: x, next try in 20 s", "wake 20000",
                       "send A #2", "log Song \"A\", retry 2: x, next try in 40 s", "wake 40000",
                       "send A #3", "log Song \"A\", retry 3: x, next try in 60 s", "wake 60000",
                       "send A #4", "log Song \"A\", retry 4: x, next try in 60 s", "wake 60000"}
        << "Failing: x, next try in 60 s [A]";
    QTest::newRow("a new title replaces one waiting for its retry")
        << QStringList{"title A", "retry Timed out", "title B", "wake", "ok"}
        << QStringList{"send A",
                       "log Song \"A\": Timed out, next try in 10 s",
                       "wake 10000",
                       "log Retry of \"A\" given up: a newer title replaced it",
                       "wake -1",
                       "send B",
                       "log Song \"B\": delivered"}
        << "Delivered: Delivered [B]";
    QTest::newRow("the same title again keeps its retry's wait")
        << QStringList{"title A", "retry x", "title A"}
        << QStringList{"send A", "log Song \"A\": x, next try in 10 s", "wake 10000"}
        << "Failing: x, next try in 10 s [A]";
    QTest::newRow("the Test of a title waiting for its retry goes out now")
        << QStringList{"title A", "retry x", "force A", "ok"}
        << QStringList{"send A",     "log Song \"A\": x, next try in 10 s",
                       "wake 10000", "wake -1",
                       "send A",     "log Song \"A\": delivered"}
        << "Delivered: Delivered [A]";
    for (const QString& end :
         {QStringLiteral("ok"), QStringLiteral("retry x"), QStringLiteral("fail x")}) {
        QStringList outputs{"send A"};
        outputs << (end == "ok"        ? "log Song \"A\": delivered"
                    : end == "retry x" ? "log Song \"A\": x"
                                       : "log Song \"A\": x, not tried again");
        if (end == "retry x")
            outputs << "log Retry of \"A\" given up: a newer title replaced it";
        outputs << "send C";
        QTest::addRow("behind a request that ends with \"%s\", only the newest goes out",
                      qPrintable(end))
            << QStringList{"title A", "title B", "title C", end} << outputs
            << (end == "fail x"    ? "Error: x, sending again [C]"
                : end == "retry x" ? "Failing: x, sending again [C]"
                                   : "Sending: Sending [C]");
    }
    QTest::newRow("a title back to the one taken, while another fails, is not sent")
        << QStringList{"title A", "ok", "title B", "title A", "retry x"}
        << QStringList{"send A", "log Song \"A\": delivered", "send B", "log Song \"B\": x",
                       "log Retry of \"B\" given up: a newer title replaced it"}
        << "Delivered: Delivered [A]";
    QTest::newRow("a title back to the one under way drops what waited")
        << QStringList{"title A", "title B", "title A", "ok"}
        << QStringList{"send A", "log Song \"A\": delivered"} << "Delivered: Delivered [A]";
    QTest::newRow("a refusal for the setup is not tried again")
        << QStringList{"title A", "fail 401 Unauthorized", "wake", "title B"}
        << QStringList{"send A", "log Song \"A\": 401 Unauthorized, not tried again", "send B"}
        << "Error: 401 Unauthorized, sending again [B]";
    QTest::newRow("a title that failed for its setup goes out again when it comes again")
        << QStringList{"title A", "fail x", "title A", "ok"}
        << QStringList{"send A", "log Song \"A\": x, not tried again", "send A",
                       "log Song \"A\": delivered"}
        << "Delivered: Delivered [A]";
    QTest::newRow("stop drops the retry and its wake-up")
        << QStringList{"title A", "retry x", "stop", "wake"}
        << QStringList{"send A", "log Song \"A\": x, next try in 10 s", "wake 10000",
                       "log Retry of \"A\" given up: stopped", "wake -1"}
        << "Failing: x [A]";
    QTest::newRow("stop drops the title behind the request; its end is not retried")
        << QStringList{"title A", "title B", "stop", "retry x", "wake"}
        << QStringList{"send A", "log Song \"A\": x"} << "Failing: x [A]";
    QTest::newRow("after a stop, the song on the air goes out again")
        << QStringList{"title A", "retry x", "stop", "title A", "ok"}
        << QStringList{"send A",
                       "log Song \"A\": x, next try in 10 s",
                       "wake 10000",
                       "log Retry of \"A\" given up: stopped",
                       "wake -1",
                       "send A",
                       "log Song \"A\": delivered"}
        << "Delivered: Delivered [A]";
    // Nothing would end their retries: no newer song comes to end them.
    QTest::newRow("a Test of a destination switched off is one attempt")
        << QStringList{"settings 0 0 off", "title A", "force A", "retry x", "wake"}
        << QStringList{"send A", "log Song \"A\": x"} << "Failing: x [A]";
    QTest::newRow("a Test without a song on the air is one attempt")
        << QStringList{"title A", "ok", "stop", "force A", "retry x", "wake"}
        << QStringList{"send A", "log Song \"A\": delivered", "send A", "log Song \"A\": x"}
        << "Failing: x [A]";
    QTest::newRow("switched off: the request under way ends and is not tried again")
        << QStringList{"title A", "settings 0 0 off", "retry x", "wake"}
        << QStringList{"send A", "log Song \"A\": x"} << "Failing: x [A]";
    QTest::newRow("switched off: a retry is given up")
        << QStringList{"title A", "retry x", "settings 0 0 off", "wake"}
        << QStringList{"send A", "log Song \"A\": x, next try in 10 s", "wake 10000",
                       "log Retry of \"A\" given up: switched off", "wake -1"}
        << "Failing: x [A]";
    QTest::newRow("switched on: the song on the air goes out, not the ones before")
        << QStringList{"settings 0 0 off", "title A", "title B", "settings 0 0", "ok"}
        << QStringList{"send B", "log Song \"B\": delivered"} << "Delivered: Delivered [B]";
    QTest::newRow("changed: the song on the air goes out again with the new settings")
        << QStringList{"title A", "ok", "settings 0 0", "ok"}
        << QStringList{"send A", "log Song \"A\": delivered", "send A", "log Song \"A\": delivered"}
        << "Delivered: Delivered [A]";
    // Its bytes may have reached the server: starting it again would send it twice.
    QTest::newRow("changed while its request is under way: that request stands for the change")
        << QStringList{"title A", "settings 0 0", "ok"}
        << QStringList{"send A", "log Song \"A\": delivered"} << "Delivered: Delivered [A]";
    QTest::newRow("changed while its request is under way, which fails: tried again")
        << QStringList{"title A", "settings 0 0", "retry x", "wake", "ok"}
        << QStringList{"send A", "log Song \"A\": x, next try in 10 s", "wake 10000", "send A #1",
                       "log Song \"A\", retry 1: delivered"}
        << "Delivered: Delivered [A]";
    QTest::newRow("changed while another title is under way: the song on the air once, behind it")
        << QStringList{"title A", "title B", "settings 0 0", "ok", "ok"}
        << QStringList{"send A", "log Song \"A\": delivered", "send B", "log Song \"B\": delivered"}
        << "Delivered: Delivered [B]";
    QTest::newRow("its password comes: the song held for it goes out")
        << QStringList{"settings 0 0 pending", "title A", "force A", "settings 0 0", "ok"}
        << QStringList{"send A", "log Song \"A\": delivered"} << "Delivered: Delivered [A]";
    QTest::newRow("a reply or a wake-up with nothing under way changes nothing")
        << QStringList{"ok", "retry x", "wake", "stop"} << QStringList{} << "Idle:  []";
}

void DestinationStateTest::scripted() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, outputs);
    QFETCH(QString, result);
    DestinationState state(Schedule);
    QCOMPARE(run(state, steps), outputs);
    QCOMPARE(shown(state.result()), result);
}

void DestinationStateTest::rules_data() {
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("replacement"); // empty: keep the last title
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("result");

    const QStringList jingles = {"*jingle*", "/^id\\b/"};
    QTest::newRow("a skipped title leaves the last one; the same song again is no news")
        << 0 << 0 << jingles << QString()
        << QStringList{"title A", "ok", "title Summer Jingle", "title A"}
        << QStringList{"send A", "log Song \"A\": delivered",
                       "log Song \"Summer Jingle\": skipped by rule 1"}
        << "Delivered: Delivered [A]";
    QTest::newRow("skipped, shown as such")
        << 0 << 0 << jingles << QString() << QStringList{"title A", "ok", "title ID Nord"}
        << QStringList{"send A", "log Song \"A\": delivered",
                       "log Song \"ID Nord\": skipped by rule 2"}
        << "Skipped: Skipped by rule 2 [ID Nord]";
    QTest::newRow("the replacement once, until a title that matches no rule")
        << 0 << 0 << jingles << "Radio Nord"
        << QStringList{"title A", "ok", "title Jingle", "ok", "title ID 2", "title B"}
        << QStringList{"send A",
                       "log Song \"A\": delivered",
                       "log Song \"Jingle\": replaced by rule 1",
                       "send Radio Nord",
                       "log Song \"Radio Nord\": delivered",
                       "send B"}
        << "Sending: Sending [B]";
    QTest::newRow("the replacement delivered")
        << 0 << 0 << jingles << "Radio Nord" << QStringList{"title id 7", "ok"}
        << QStringList{"log Song \"id 7\": replaced by rule 2", "send Radio Nord",
                       "log Song \"Radio Nord\": delivered"}
        << "Skipped: Replaced by rule 2 [Radio Nord]";
    QTest::newRow("a Test goes through the rules")
        << 0 << 0 << jingles << QString() << QStringList{"force Jingle"}
        << QStringList{"log Song \"Jingle\": skipped by rule 1"}
        << "Skipped: Skipped by rule 1 [Jingle]";
    // Every way of splitting the a's is tried before the b that comes first: the engine's
    // limit ends it, and the rule counts as a match.
    const QStringList hard = {"*jingle*", "/^(?:.*a.*a.*a.*a.*a.*b.*)$/"};
    const QString gaveUp = "Rule 2 gave up on the title (its match limit), taken as a match";
    const QString as = "b" + QString(100, u'a');
    QTest::newRow("an expression that gives up skips the title and says so")
        << 0 << 0 << hard << QString() << QStringList{"title A", "ok", "title " + as}
        << QStringList{"send A", "log Song \"A\": delivered", "log Song \"" + as + "\": " + gaveUp,
                       "log Song \"" + as + "\": skipped by rule 2"}
        << "Skipped: " + gaveUp + " [" + as + "] gave up: 2";
    QTest::newRow("an expression that gives up sends the replacement")
        << 0 << 0 << hard << "Radio Nord" << QStringList{"title " + as}
        << QStringList{"log Song \"" + as + "\": " + gaveUp,
                       "log Song \"" + as + "\": replaced by rule 2", "send Radio Nord"}
        << "Sending: Sending [Radio Nord]";
    QTest::newRow("a pattern that does not parse sends nothing")
        << 0 << 0 << QStringList{"*ok*", "/(/"} << QString() << QStringList{"title A"}
        << QStringList{} << "Error: Rule 2: missing closing parenthesis at position 2 [A]";
    // B came before A's time: A still goes out at its own, the listener heard it.
    QTest::newRow("each title at its delay, in order")
        << 10 << 0 << QStringList{} << QString()
        << QStringList{"at 0",     "title A", "at 4000", "title B",  "at 9999", "due",
                       "at 10000", "due",     "ok",      "at 14000", "due"}
        << QStringList{"due 10000", "due 1", "send A", "due 4000", "log Song \"A\": delivered",
                       "send B"}
        << "Sending: Sending [B]";
    QTest::newRow("waiting for its delay")
        << 12 << 0 << QStringList{} << QString() << QStringList{"at 1000", "title A"}
        << QStringList{"due 12000"} << "Waiting: Waiting until 00:00:13 [A]";
    QTest::newRow("skipped at once, not at its delay")
        << 12 << 0 << jingles << QString() << QStringList{"title Jingle"}
        << QStringList{"log Song \"Jingle\": skipped by rule 1"}
        << "Skipped: Skipped by rule 1 [Jingle]";
    // B and C came within A's interval: C goes at its end, B never.
    QTest::newRow("within the interval, the newest at its end")
        << 0 << 30 << QStringList{} << QString()
        << QStringList{"at 0",    "title A", "ok",       "at 5000", "title B",
                       "at 8000", "title C", "at 30000", "due",     "ok"}
        << QStringList{"send A", "log Song \"A\": delivered", "due 25000", "send C",
                       "log Song \"C\": delivered"}
        << "Delivered: Delivered [C]";
    QTest::newRow("waiting for the interval")
        << 0 << 30 << QStringList{} << QString()
        << QStringList{"at 0", "title A", "ok", "at 5000", "title B"}
        << QStringList{"send A", "log Song \"A\": delivered", "due 25000"}
        << "Waiting: Waiting until 00:00:30 [B]";
    QTest::newRow("back to the song the destination holds: nothing waits")
        << 0 << 30 << QStringList{} << QString()
        << QStringList{"at 0", "title A", "ok", "at 5000", "title B", "title A"}
        << QStringList{"send A", "log Song \"A\": delivered", "due 25000", "due -1"}
        << "Delivered: Delivered [A]";
    // The retry's wait is up after 10 s, the interval's after 30 s.
    QTest::newRow("a retry keeps the interval too")
        << 0 << 30 << QStringList{} << QString()
        << QStringList{"at 0", "title A", "retry refused", "at 10000", "wake", "at 30000", "due"}
        << QStringList{"send A", "log Song \"A\": refused, next try in 10 s", "wake 10000",
                       "due 20000", "send A #1"}
        << "Failing: refused, retry 1 under way [A]";
    // A least interval of 600 s: A went out at 0 s, B came at 100 s and waits for 600 s.
    const QStringList waiting = {"at 0", "title A", "ok", "at 100000", "title B"};
    const QStringList waited = {"send A", "log Song \"A\": delivered", "due 500000"};
    QTest::newRow("interval 0 and switched off in one change: the waiting title never goes out")
        << 0 << 600 << QStringList{} << QString()
        << waiting + QStringList{"at 200000", "settings 0 0 off", "at 1000000", "due"}
        << waited + QStringList{"due -1"} << "Idle:  [B]";
    QTest::newRow("interval 0, kept on: the waiting title goes out once")
        << 0 << 600 << QStringList{} << QString()
        << waiting + QStringList{"at 200000", "settings 0 0", "ok"}
        << waited + QStringList{"send B", "due -1", "log Song \"B\": delivered"}
        << "Delivered: Delivered [B]";
    QTest::newRow("at 400 s, 600 s lowered to 300 s: the waiting title goes at once")
        << 0 << 600 << QStringList{} << QString()
        << waiting + QStringList{"at 400000", "settings 0 300", "ok"}
        << waited + QStringList{"send B", "due -1", "log Song \"B\": delivered"}
        << "Delivered: Delivered [B]";
    QTest::newRow("at 200 s, 600 s lowered to 300 s: the waiting title waits until 300 s")
        << 0 << 600 << QStringList{} << QString()
        << waiting + QStringList{"at 200000", "settings 0 300"}
        << waited + QStringList{"due 100000"} << "Waiting: Waiting until 00:05:00 [B]";
    QTest::newRow("a shorter delay: the song on the air goes at its new time")
        << 120 << 0 << QStringList{} << QString()
        << QStringList{"at 0", "title A", "at 50000", "settings 30 0"}
        << QStringList{"due 120000", "send A", "due -1"} << "Sending: Sending [A]";
    QTest::newRow("a longer delay: counted from the time the song came")
        << 10 << 0 << QStringList{} << QString()
        << QStringList{"at 0", "title A", "at 5000", "settings 60 0"}
        << QStringList{"due 10000", "due 55000"} << "Waiting: Waiting until 00:01:00 [A]";
    // It sends the receiver's text ("&" made "e"), but its rules match the song's own title.
    QTest::newRow("the event receiver's copy: rules match the song's own title")
        << 0 << 0 << QStringList{"*Tom & Jerry*"} << QString()
        << QStringList{"settings 0 0 receiver", "title Tom & Jerry|Tom e Jerry",
                       "title Nina & Vale|Nina e Vale", "ok"}
        << QStringList{"log Song \"Tom & Jerry\": skipped by rule 1", "send Nina e Vale",
                       "log Song \"Nina e Vale\": delivered"}
        << "Delivered: Delivered [Nina e Vale]";
    QTest::newRow("delay, then the interval")
        << 10 << 30 << QStringList{} << QString()
        << QStringList{"at 0", "title A",  "at 5000", "title B",  "at 10000", "due",
                       "ok",   "at 15000", "due",     "at 40000", "due"}
        << QStringList{"due 10000", "send A", "due 5000", "log Song \"A\": delivered",
                       "due 25000", "send B"}
        << "Sending: Sending [B]";
}

void DestinationStateTest::rules() {
    QFETCH(int, delay);
    QFETCH(int, interval);
    QFETCH(QStringList, patterns);
    QFETCH(QString, replacement);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, outputs);
    QFETCH(QString, result);
    DestinationState state(Schedule);
    state.setSettings({::rules(delay, interval, patterns, replacement)});
    QCOMPARE(run(state, steps, patterns, replacement), outputs);
    QCOMPARE(shown(state.result()), result);
}

// What the dialog and the status bar are told, in order: one report per change.
void DestinationStateTest::resultsAsTheyChange() {
    DestinationState state(Schedule);
    QStringList results;
    auto collect = [&] {
        while (const std::optional<Out> out = state.next()) {
            if (out->kind == Out::Kind::Result) {
                QCOMPARE(out->result, state.result());
                results << shown(out->result);
            }
        }
    };
    const auto title = [&](const QString& text) { state.song({text, text}); };
    title("A");
    collect();
    state.replied({Outcome::Kind::Retry, QStringLiteral("Connection refused")});
    collect();
    state.wake();
    collect();
    state.replied({Outcome::Kind::Delivered, {}});
    collect();
    title("B");
    collect();
    state.replied({Outcome::Kind::Delivered, {}});
    collect();
    // C delivered while D waited behind it: the song on the air is D, not delivered yet.
    title("C");
    title("D");
    collect();
    state.replied({Outcome::Kind::Delivered, {}});
    collect();
    // Stopped under way: neither delivered nor failing. Held for a password: the same.
    state.abandon(QStringLiteral("stopped before an answer"));
    collect();
    state.setSettings({DestinationState::Rules(), true, true});
    collect();
    state.setSettings({});
    collect();
    QCOMPARE(results, (QStringList{
                          "Sending: Sending [A]",
                          "Failing: Connection refused, next try in 10 s [A]",
                          // still in trouble until a request ends well
                          "Failing: Connection refused, retry 1 under way [A]",
                          "Delivered: Delivered [A]",
                          "Sending: Sending [B]",
                          "Delivered: Delivered [B]",
                          "Sending: Sending [C]",
                          "Sending: Sending [D]",
                          "Idle: Not delivered: stopped before an answer [D]",
                          "Idle: Waiting for its password [D]",
                          // its password came: the song on the air goes out
                          "Sending: Sending [D]",
                      }));
}

namespace {

// What a change of the settings and a Test promise, whatever the rules; both random worlds tell it
// every input and every request that starts or ends.
// - No request starts for a destination after the change that switched it off (but a Test's).
// - One change sends a title at most once: from the change on (the request under way then
//   included) until the next song, Test or change, no title goes out twice in a row, unless its
//   request failed or a Test asked for it before.
// - A Test without a song on the air to stand for (switched off, or the adaptor stopped) is one
//   attempt: never tried again, and its result says what came of it.
class Promises {
public:
    bool on = true;
    bool onAir = false; // a song since the last stop
    const char* broken = nullptr;

    void song() {
        onAir = true;
        window.reset();
        if (on)
            forgetOneShots(); // their requests stand for the song on the air now
    }
    // `text`: what the Test sends, after the rules.
    void test(const QString& text) {
        window.reset();
        tests << text;
        if (!on || !onAir)
            ++oneShotsAsked[text];
    }
    void stop() {
        onAir = false;
        tests.clear();
    }
    void changed(bool nowOn, const std::optional<QString>& underWay) {
        on = nowOn;
        window.emplace();
        if (underWay)
            *window = {*underWay, false};
        if (!on)
            tests.clear(); // what waited is dropped
        if (on && onAir)
            forgetOneShots();
    }
    void started(const QString& text, int retry) {
        if (retry > 0)
            check(!oneShotsSent.contains(text), "a Test's one attempt was tried again");
        const bool asked = retry == 0 && oneShotsAsked.value(text) > 0;
        if (asked) {
            --oneShotsAsked[text];
            oneShotsSent.insert(text);
        }
        check(on || asked, "a request started for a destination switched off");
        if (retry == 0 && window) {
            check(window->first != text || window->second || tests.contains(text),
                  "one change of the settings sent a title twice");
            *window = {text, false};
        }
    }
    // Whether the request that ended was a Test's one attempt.
    bool ended(const QString& text, Outcome::Kind kind) {
        if (window && window->first == text)
            window->second = kind != Outcome::Kind::Delivered;
        return oneShotsSent.contains(text);
    }
    // After a Test's one attempt ended with `kind` ("how"), and what followed has come out.
    void answered(const QString& text, Outcome::Kind kind, const DestinationResult& result,
                  bool wakeArmed, bool busy) {
        check(!wakeArmed, "a Test's one attempt waits to be tried again");
        if (busy)
            return; // a title waited behind it, and goes now
        const State said = kind == Outcome::Kind::Delivered ? State::Delivered
                           : kind == Outcome::Kind::Retry   ? State::Failing
                                                            : State::Error;
        check(result.title == text &&
                  (result.state == said ||
                   (said == State::Delivered && result.state == State::Skipped)) &&
                  (said == State::Delivered || result.text() == "how"),
              "a Test's result does not say what came of its one attempt");
    }

private:
    void check(bool ok, const char* rule) {
        if (!ok && !broken)
            broken = rule;
    }

    void forgetOneShots() {
        oneShotsAsked.clear();
        oneShotsSent.clear();
    }

    // Tests that are one attempt each: those asked for and not sent yet, and those sent.
    QHash<QString, int> oneShotsAsked;
    QSet<QString> oneShotsSent;
    QStringList tests; // the Tests since the last stop: their titles may go out once more
    // Since the last change: the title sent last, and whether its request failed.
    std::optional<std::pair<QString, bool>> window;
};

// Everything around one destination: titles coming in, the peer answering, the timer firing, the
// settings changing (switched off and on, or changed while on). It checks after each step what
// must always hold.
class World {
public:
    DestinationState state{Schedule};
    Promises promises;

    std::optional<QString> newest; // the newest title that may go out
    std::optional<QString> onAir;  // the song on the air
    // What a Test allows: a send of a title the peer took already. A Test asks for one send of
    // its title (a newer title or a stop takes that back), and that send's retries; so does a
    // change, for the song on the air.
    std::optional<QString> testAsked;
    bool outstandingForced = false;
    bool retryForced = false;
    bool stopped = false;    // stopped or switched off since the newest title came
    bool refused = false;    // the newest title's request was refused for the setup, or a Test's
                             // one attempt failed
    bool errorShown = false; // the last request was refused for the setup

    std::optional<QString> outstanding; // the request under way
    int outstandingRetry = 0;
    std::optional<QString> shows; // what the peer took last
    bool wakeArmed = false;
    int replies = 0;
    int requestLogs = 0;
    struct Ended {
        QString title;
        int retry = -1;
        Outcome::Kind kind = Outcome::Kind::Delivered;
    } lastEnded;

    DestinationResult lastResult;

    QString broken;
    QStringList steps;

    void title(const QString& text, bool force) {
        step(QStringLiteral("%1 \"%2\"").arg(force ? "Test" : "title", text));
        if (force) {
            testAsked = text;
            promises.test(text);
        } else {
            if (promises.on && testAsked != text)
                testAsked.reset();
            onAir = text;
            promises.song();
        }
        if (force || promises.on) {
            newest = text;
            stopped = false;
            refused = false;
        }
        if (force)
            state.test({text, text});
        else
            state.song({text, text});
        drain(false);
    }
    void change(bool on) {
        step(on ? QStringLiteral("settings changed, on") : QStringLiteral("settings, off"));
        promises.changed(on, outstanding);
        if (!on) {
            // What waited is dropped; the request under way ends as it ends.
            stopped = true;
            testAsked.reset();
        } else if (onAir) {
            // The song on the air is the newest again: it goes, taken or not, unless the request
            // under way is it (which stands for the change).
            newest = onAir;
            testAsked = onAir;
            if (outstanding != onAir)
                refused = false;
            stopped = false;
        }
        state.setSettings({DestinationState::Rules(), on});
        drain(false);
    }
    void reply(Outcome::Kind kind) {
        static const char* const names[] = {"delivered", "retry", "fail"};
        step(QStringLiteral("reply: %1").arg(names[int(kind)]));
        const QString text = *outstanding;
        const bool oneShot = promises.ended(text, kind);
        if (kind == Outcome::Kind::Delivered)
            shows = outstanding;
        retryForced = outstandingForced;
        errorShown = kind == Outcome::Kind::Fail;
        if ((kind == Outcome::Kind::Fail || (oneShot && kind == Outcome::Kind::Retry)) &&
            outstanding == newest)
            refused = true;
        lastEnded = {text, outstandingRetry, kind};
        outstanding.reset();
        ++replies;
        state.replied({kind, QStringLiteral("how")});
        drain(false);
        if (oneShot)
            promises.answered(text, kind, state.result(), wakeArmed, outstanding.has_value());
        check(!promises.broken, promises.broken);
    }
    void fire() {
        step(QStringLiteral("wake-up"));
        wakeArmed = false;
        state.wake();
        drain(true);
    }
    void stop() {
        step(QStringLiteral("stop"));
        stopped = true;
        onAir.reset();
        testAsked.reset();
        promises.stop();
        state.stop();
        drain(false);
    }

    void check(bool ok, const char* rule) {
        if (!ok && broken.isEmpty())
            broken = QStringLiteral("after step %1: %2").arg(steps.size()).arg(QLatin1String(rule));
    }

private:
    void step(const QString& what) { steps << what; }

    void drain(bool woken) {
        bool sent = false;
        while (const std::optional<Out> out = state.next()) {
            switch (out->kind) {
            case Out::Kind::Send:
                sent = true;
                check(!outstanding, "two requests under way");
                check(out->text == newest, "a title went out that is not the newest");
                outstandingForced = out->number > 0
                                        ? retryForced
                                        : std::exchange(testAsked, std::nullopt) == out->text;
                check(out->text != shows || outstandingForced,
                      "a title the destination took went out again");
                if (out->number > 0)
                    check(lastEnded.kind == Outcome::Kind::Retry && lastEnded.title == out->text &&
                              lastEnded.retry == out->number - 1,
                          "a retry's number does not follow the request it repeats");
                check(!stopped, "a title went out after a stop");
                promises.started(out->text, out->number);
                step(QStringLiteral("  sent \"%1\" #%2").arg(out->text).arg(out->number));
                outstanding = out->text;
                outstandingRetry = out->number;
                break;
            case Out::Kind::Wake:
                if (out->number < 0) {
                    check(wakeArmed, "a wake-up cancelled that was not asked for");
                    wakeArmed = false;
                } else {
                    check(!wakeArmed, "a wake-up asked for twice");
                    check(out->number == Schedule.delayMs(lastEnded.retry + 1),
                          "a retry's wait is not the schedule's");
                    wakeArmed = true;
                }
                break;
            case Out::Kind::Log:
                if (out->text.startsWith(QStringLiteral("Song \"")))
                    ++requestLogs;
                break;
            case Out::Kind::Result:
                lastResult = out->result;
                break;
            case Out::Kind::Due:
                check(false, "a wait for a time without rules");
                break;
            }
        }
        check(!promises.broken, promises.broken);
        check(lastResult == state.result(), "the last result told is not the one kept");
        if (woken)
            check(sent, "a wake-up came with no title waiting for it");
        check(requestLogs == replies, "not one log line per request's end");
        check(!(wakeArmed && outstanding), "a wake-up armed while a request is under way");
        check(!wakeArmed || state.result().state == State::Failing,
              "a retry waits, and the result does not say Failing");
        if (outstanding) {
            check(state.result().title == *outstanding, "the result is not about the title sent");
            check(state.result().state != State::Delivered && state.result().state != State::Idle,
                  "the result shows no request under way");
        }
    }
};

// One destination with rules and a clock: titles (some of them jingles) come at random times, the
// peer answers late or never, timers fire when their time has come, and the delay, the interval
// and On change. After each step: nothing went out before its time, no two requests came within
// the interval, no title that matches a skip rule went out; and after a change, the song on the
// air, when the new rules let it go, goes out when they say (unless a request is under way).
class RulesWorld {
public:
    RulesWorld(qint64 delayMs, qint64 intervalMs, bool replace)
        : delayMs(delayMs), intervalMs(intervalMs), replace(replace) {
        state.setSettings({settingsRules()});
        drain();
    }

    static inline const QStringList Jingles = {QStringLiteral("*jingle*"),
                                               QStringLiteral("/^id\\b/")};
    static inline const QString Replacement = QStringLiteral("Radio Nord");

    DestinationState state{Schedule};
    Promises promises;
    qint64 delayMs;
    qint64 intervalMs;
    const bool replace;
    SkipRules skip = *SkipRules::parse(Jingles);

    qint64 now = 0;
    std::optional<qint64> wakeAt;
    std::optional<qint64> dueAt;
    std::optional<QString> outstanding;
    std::optional<qint64> lastRequestAt;
    std::optional<QString> shows;
    // What should reach the peer in the end: the newest title that matches no rule, or the
    // replacement when a matching one came after it.
    std::optional<QString> expected;
    bool stopped = false; // stopped, or switched off: what waited was dropped
    bool refused = false; // the expected title's request was refused for its setup
    bool replacing = false;
    // Each title that may go out, and from when on.
    QList<std::pair<QString, qint64>> allowed;
    // The titles the rules let through, with when they came and when their delay ends.
    struct Arrival {
        QString goes;
        qint64 came = 0;
        qint64 at = 0;
        bool matches = false;
        bool test = false;
    };
    QList<Arrival> arrivals;
    struct Song {
        QString text;
        qint64 came = 0;
    };
    std::optional<Song> onAir;
    // The song on the air, released by a change: it goes out at this time at the latest.
    std::optional<std::pair<QString, qint64>> release;

    QString broken;
    QStringList steps;

    void title(const QString& text, bool force) {
        steps << QStringLiteral("%1 %2 \"%3\"").arg(now).arg(force ? "Test" : "title", text);
        release.reset();
        const bool matches = bool(skip.match(text));
        const QString goes = matches ? Replacement : text;
        if (force) {
            promises.test(goes);
        } else {
            onAir = Song{text, now};
            promises.song();
        }
        if ((force || promises.on) && (!matches || replace)) {
            allowed.append({goes, now + delayMs});
            // A title that matches no rule goes on, and so does the first replacement of a run
            // of matching ones (or a Test's); the others add nothing.
            if (!matches || !replacing || force) {
                refused = false;
                arrivals.append({goes, now, now + delayMs, matches, force});
            }
            replacing = matches;
            expected = goes;
            stopped = false;
        }
        if (force)
            state.test({text, text});
        else
            state.song({text, text});
        drain();
    }
    void change(qint64 newDelayMs, qint64 newIntervalMs, bool on) {
        steps << QStringLiteral("%1 settings: delay %2 ms, interval %3 ms, %4")
                     .arg(now)
                     .arg(newDelayMs)
                     .arg(newIntervalMs)
                     .arg(on ? "on" : "off");
        release.reset();
        promises.changed(on, outstanding);
        delayMs = newDelayMs;
        intervalMs = newIntervalMs;
        // What waits for its delay now waits for the new one, from the time it came.
        arrivals.removeIf([&](const Arrival& a) { return a.at <= now; });
        if (!on) {
            arrivals.clear();
            stopped = true;
            replacing = false;
        } else {
            if (onAir) {
                const bool matches = bool(skip.match(onAir->text));
                const QString goes = matches ? Replacement : onAir->text;
                const bool waits =
                    std::any_of(arrivals.cbegin(), arrivals.cend(), [&](const Arrival& a) {
                        return !a.test && a.came == onAir->came && a.goes == goes;
                    });
                if (waits || !matches || replace) {
                    const qint64 at = onAir->came + delayMs;
                    allowed.append({goes, at});
                    // In the order they came: the songs before it, the Tests after it.
                    const auto after =
                        std::find_if(arrivals.cbegin(), arrivals.cend(), [&](const Arrival& a) {
                            return a.came > onAir->came || (a.test && a.came == onAir->came);
                        });
                    if (!waits)
                        arrivals.insert(after, {goes, onAir->came, at, matches, false});
                    refused = false;
                    stopped = false;
                    // Released by the new rules, it goes when they say: unless a request is under
                    // way (it waits behind that, or that request carries it), or a Test came
                    // after it.
                    const bool testAfter =
                        std::any_of(arrivals.cbegin(), arrivals.cend(), [&](const Arrival& a) {
                            return a.test && a.came >= onAir->came;
                        });
                    if (!outstanding && !testAfter)
                        release = {goes, std::max({now, at,
                                                   lastRequestAt ? *lastRequestAt + intervalMs
                                                                 : qint64(0)})};
                }
            }
            for (Arrival& a : arrivals) {
                a.at = a.came + delayMs;
                allowed.append({a.goes, a.at});
                replacing = a.matches;
                expected = a.goes;
            }
        }
        Settings settings{settingsRules(), on};
        state.setSettings(settings);
        drain();
        check(!release || release->second > now,
              "a title released by the new rules did not go out at once");
    }
    void reply(Outcome::Kind kind) {
        static const char* const names[] = {"delivered", "retry", "fail"};
        steps << QStringLiteral("%1 reply: %2").arg(now).arg(names[int(kind)]);
        const QString text = *outstanding;
        const bool oneShot = promises.ended(text, kind);
        if (kind == Outcome::Kind::Delivered)
            shows = outstanding;
        if ((kind == Outcome::Kind::Fail || (oneShot && kind == Outcome::Kind::Retry)) &&
            outstanding == expected)
            refused = true;
        outstanding.reset();
        state.replied({kind, QStringLiteral("how")});
        drain();
        if (oneShot)
            promises.answered(text, kind, state.result(), wakeAt.has_value(), outstanding || dueAt);
        check(!promises.broken, promises.broken);
    }
    void stop() {
        steps << QStringLiteral("%1 stop").arg(now);
        release.reset();
        stopped = true;
        replacing = false;
        onAir.reset();
        arrivals.clear();
        promises.stop();
        state.stop();
        drain();
    }
    // Time passes; each timer fires at its time, the earlier first.
    void advance(qint64 ms) {
        const qint64 until = now + ms;
        for (;;) {
            const std::optional<qint64> at = nextTimer();
            if (!at || *at > until)
                break;
            moveTo(*at);
            if (wakeAt == at && (!dueAt || *wakeAt <= *dueAt)) {
                steps << QStringLiteral("%1 wake-up").arg(now);
                wakeAt.reset();
                state.wake();
            } else {
                steps << QStringLiteral("%1 due").arg(now);
                dueAt.reset();
                state.due();
            }
            drain();
        }
        moveTo(until);
    }
    std::optional<qint64> nextTimer() const {
        if (wakeAt && dueAt)
            return std::min(*wakeAt, *dueAt);
        return wakeAt ? wakeAt : dueAt;
    }

    void check(bool ok, const char* rule) {
        if (!ok && broken.isEmpty())
            broken = QStringLiteral("after step %1: %2").arg(steps.size()).arg(QLatin1String(rule));
    }

private:
    using Settings = DestinationState::Settings;

    DestinationState::Rules settingsRules() const {
        return rules(int(delayMs / 1000), int(intervalMs / 1000), Jingles,
                     replace ? Replacement : QString());
    }
    void moveTo(qint64 at) {
        check(!release || release->second >= at,
              "a title released by the new rules did not go out when they say");
        now = std::max(now, at);
        state.setNow(now);
    }

    void drain() {
        while (const std::optional<Out> out = state.next()) {
            switch (out->kind) {
            case Out::Kind::Send: {
                check(!outstanding, "two requests under way");
                check(!skip.match(out->text), "a title that matches a skip rule went out");
                const bool onTime =
                    std::any_of(allowed.cbegin(), allowed.cend(), [&](const auto& entry) {
                        return entry.first == out->text && entry.second <= now;
                    });
                check(onTime, "a title went out before its time");
                check(!lastRequestAt || now - *lastRequestAt >= intervalMs,
                      "two requests within the interval");
                promises.started(out->text, out->number);
                steps << QStringLiteral("  sent \"%1\" #%2").arg(out->text).arg(out->number);
                // The one released, or another before it: either way it is no longer due alone.
                release.reset();
                lastRequestAt = now;
                outstanding = out->text;
                break;
            }
            case Out::Kind::Wake:
                wakeAt = out->number < 0 ? std::nullopt : std::optional<qint64>(now + out->number);
                break;
            case Out::Kind::Due:
                dueAt = out->number < 0 ? std::nullopt : std::optional<qint64>(now + out->number);
                break;
            case Out::Kind::Log:
            case Out::Kind::Result:
                break;
            }
        }
        check(!promises.broken, promises.broken);
        check(!(wakeAt && outstanding), "a wake-up armed while a request is under way");
    }
};

} // namespace

// Thousands of random orders of titles, Tests, replies, wake-ups, stops and changes of the
// settings (switched off or on, or changed while on). At the end the peer takes everything:
// unless the destination is off, the last word was a stop or the newest title was refused for the
// setup (it waits for the next one), the newest title is what it shows, and the destination says
// Delivered.
void DestinationStateTest::randomOrdersOfEvents() {
    const int runs = 20000;
    const QStringList titles = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const unsigned first = firstSeed();
    for (int run = 0; run < runs; ++run) {
        const unsigned seed = first + unsigned(run);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        World world;
        const int steps = 5 + pick(60);
        for (int i = 0; i < steps && world.broken.isEmpty(); ++i) {
            switch (pick(12)) {
            case 0:
            case 1:
            case 2:
                world.title(titles.at(pick(3)), false);
                break;
            case 10:
                world.change(!world.promises.on);
                break;
            case 11:
                world.change(world.promises.on);
                break;
            case 3:
                world.title(titles.at(pick(3)), true);
                break;
            case 4:
            case 5:
            case 6:
                if (world.outstanding)
                    world.reply(Outcome::Kind(pick(3)));
                break;
            case 7:
            case 8:
                if (world.wakeArmed)
                    world.fire();
                else
                    world.title(titles.at(pick(3)), false);
                break;
            case 9:
                world.stop();
                break;
            }
        }
        // The peer comes up for good.
        for (int i = 0; i < 100 && world.broken.isEmpty(); ++i) {
            if (world.outstanding)
                world.reply(Outcome::Kind::Delivered);
            else if (world.wakeArmed)
                world.fire();
            else
                break;
        }
        world.check(!world.outstanding && !world.wakeArmed, "still busy after the peer came up");
        if (world.promises.on && !world.stopped && !world.refused && world.newest) {
            world.check(world.shows == world.newest, "the newest title did not reach the peer");
            // A refusal for the setup stays shown until a request ends well.
            world.check(world.errorShown ? world.state.result().state == State::Error
                                         : world.state.result().state == State::Delivered &&
                                               world.state.result().title == world.newest,
                        "the result does not show the newest title delivered");
        }
        if (!world.broken.isEmpty()) {
            qInfo("seed %u broke %s after these steps:\n  %s", seed, qPrintable(world.broken),
                  qPrintable(world.steps.join(QStringLiteral("\n  "))));
            QFAIL("a rule was broken (see the steps above)");
        }
    }
}

// Random runs with a delay, an interval and skip rules, in real orders of time, and changes of
// them and of On. At the end the peer comes up and the clock runs on: unless the destination is
// off, the last word was a stop or the expected title was refused for its setup, the peer shows
// the newest title that matches no rule, or the replacement of a newer one that matches.
void DestinationStateTest::randomRunsWithRules() {
    const int runs = 5000;
    const QStringList titles = {"A", "B", "Summer Jingle", "ID Nord"};
    const qint64 delays[] = {0, 3000, 12000};
    const qint64 intervals[] = {0, 5000, 30000};
    const qint64 gaps[] = {0, 500, 2000, 6000, 15000, 40000};
    const unsigned first = firstSeed();
    for (int run = 0; run < runs; ++run) {
        const unsigned seed = first + unsigned(run);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        RulesWorld world(delays[pick(3)], intervals[pick(3)], pick(2) == 1);
        const int steps = 5 + pick(40);
        for (int i = 0; i < steps && world.broken.isEmpty(); ++i) {
            switch (pick(9)) {
            case 0:
            case 1:
                world.title(titles.at(pick(4)), pick(6) == 0);
                break;
            case 8:
                world.change(delays[pick(3)], intervals[pick(3)], pick(4) != 0);
                break;
            case 2:
            case 3:
                if (world.outstanding)
                    world.reply(Outcome::Kind(pick(3)));
                break;
            case 4:
            case 5:
            case 6:
                world.advance(gaps[pick(6)]);
                break;
            case 7:
                if (pick(4) == 0)
                    world.stop();
                break;
            }
        }
        // The peer comes up for good, and the clock runs until nothing waits.
        for (int i = 0; i < 200 && world.broken.isEmpty(); ++i) {
            if (world.outstanding)
                world.reply(Outcome::Kind::Delivered);
            else if (const std::optional<qint64> at = world.nextTimer())
                world.advance(*at - world.now);
            else
                break;
        }
        world.check(!world.outstanding && !world.nextTimer(), "still busy after the peer came up");
        world.check(!world.release, "a title released by the new rules never went out");
        if (world.promises.on && !world.stopped && !world.refused && world.expected)
            world.check(world.shows == world.expected, "the newest due title did not go out");
        if (!world.broken.isEmpty()) {
            qInfo("seed %u (delay %lld ms, interval %lld ms, %s) broke %s after these steps:\n  %s",
                  seed, world.delayMs, world.intervalMs, world.replace ? "replace" : "keep last",
                  qPrintable(world.broken), qPrintable(world.steps.join(QStringLiteral("\n  "))));
            QFAIL("a rule was broken (see the steps above)");
        }
    }
}

QTEST_APPLESS_MAIN(DestinationStateTest)
#include "tst_DestinationState.moc"
