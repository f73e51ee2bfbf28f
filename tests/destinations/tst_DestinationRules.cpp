// SPDX-License-Identifier: GPL-3.0-or-later
// Each rule through the real worker thread and a loopback server, timed by the test's own clock:
// skip, replace, delay and the least interval, a change of them while a title waits, and the
// Test's verdict.
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"
#include "support/ManualClock.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

namespace {

using State = DestinationResult::State;

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";

// The titles a server got, as they stood in the request line: a template's `?t=`, or the event
// receiver's `?title=` (sent unescaped, up to its next key).
QStringList sent(const FakeReceiver& server) {
    QStringList titles;
    for (const QByteArray& request : server.requests()) {
        if (const qsizetype from = request.indexOf("?title=") + 7; from >= 7) {
            titles << QString::fromUtf8(request.mid(from, request.indexOf("&songtype=") - from));
            continue;
        }
        const qsizetype from = request.indexOf("?t=") + 3;
        titles << QString::fromUtf8(
            QByteArray::fromPercentEncoding(request.mid(from, request.indexOf(' ', from) - from)));
    }
    return titles;
}

// How many requests the destination `id` started, from the hub's log lines.
int started(const QSignalSpy& lines, const QString& id) {
    return int(std::count_if(lines.cbegin(), lines.cend(), [&](const QList<QVariant>& line) {
        return line.at(0).toString().startsWith(id + QStringLiteral(": sending to "));
    }));
}

Destination website(const QString& id, quint16 port) {
    Destination d;
    d.id = d.name = id;
    d.kind = DestinationKind::HttpTemplate;
    d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(port);
    return d;
}

// A destination, a second one without rules, one hub on a clock of the test's.
struct Station {
    explicit Station(const Destination& rules) {
        server.answer(OkReply);
        probeServer.answer(OkReply);
        hub.setClock(clock);
        setDestination(rules);
    }
    // The destination `d` with these rules (and on/off), an event receiver's copy or a template.
    void setDestination(const Destination& rules) {
        Destination d = rules;
        d.id = d.name = QStringLiteral("d");
        if (d.kind == DestinationKind::EventReceiver) {
            d.host = server.hostText();
            d.port = server.portText();
        } else {
            d.kind = DestinationKind::HttpTemplate;
            d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(server.port());
        }
        hub.setDestinations({d, website(QStringLiteral("probe"), probeServer.port())});
    }
    // Waits until the worker has taken in everything asked of it so far, the clock's moves
    // included (the probe's Test queues behind them), so that a song is read at the time the
    // test means and a title that went out has shown.
    bool settled() {
        hub.test(QStringLiteral("probe"), QStringLiteral("Probe %1").arg(++probes));
        return QTest::qWaitFor([&] {
            return hub.result(QStringLiteral("probe")) ==
                   DestinationResult{State::Delivered, QStringLiteral("Delivered"),
                                     QStringLiteral("Probe %1").arg(probes)};
        });
    }
    DestinationResult result() const { return hub.result(QStringLiteral("d")); }

    FakeReceiver server;
    FakeReceiver probeServer;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    DestinationHub hub;
    int probes = 0;
};

} // namespace

class DestinationRulesTest : public QObject {
    Q_OBJECT

private slots:
    void skipKeepsTheLastTitle();
    void replacementOnceUntilACleanTitle();
    void delayHoldsEachTitleToItsTime();
    void intervalSendsTheNewestAtItsEnd();
    void changeWhileATitleWaits_data();
    void changeWhileATitleWaits();
    void testIsOneAttemptWithoutASongToRetry_data();
    void testIsOneAttemptWithoutASongToRetry();
    void testSaysWhatTheRulesDid_data();
    void testSaysWhatTheRulesDid();
};

void DestinationRulesTest::skipKeepsTheLastTitle() {
    Destination rules;
    rules.skipPatterns = {QStringLiteral("*jingle*"), QStringLiteral("/^ID\\b/")};
    Station station(rules);
    station.hub.song(QStringLiteral("A"));
    QTRY_COMPARE(station.result().state, State::Delivered);
    station.hub.song(QStringLiteral("id Radio Nord"));
    QTRY_COMPARE(station.result(),
                 (DestinationResult{State::Skipped, QStringLiteral("Skipped by rule 2"),
                                    QStringLiteral("id Radio Nord")}));
    station.hub.song(QStringLiteral("A")); // back to the song it holds: nothing again
    station.hub.song(QStringLiteral("B"));
    QTRY_COMPARE(station.result().title, QStringLiteral("B"));
    QTRY_COMPARE(station.result().state, State::Delivered);
    QCOMPARE(sent(station.server), (QStringList{"A", "B"}));
}

void DestinationRulesTest::replacementOnceUntilACleanTitle() {
    Destination rules;
    rules.skipPatterns = {QStringLiteral("*jingle*")};
    rules.skipAction = SkipAction::Replace;
    rules.replacement = QStringLiteral("Radio Nord – the best of the north");
    Station station(rules);
    station.hub.song(QStringLiteral("Morning Jingle"));
    QTRY_COMPARE(station.result(),
                 (DestinationResult{State::Skipped, QStringLiteral("Replaced by rule 1"),
                                    rules.replacement}));
    station.hub.song(QStringLiteral("Evening jingle"));
    station.hub.song(QStringLiteral("Tom & Jerry"));
    QTRY_COMPARE(sent(station.server), (QStringList{rules.replacement, "Tom & Jerry"}));
    station.hub.song(QStringLiteral("Jingle 3"));
    QTRY_COMPARE(sent(station.server),
                 (QStringList{rules.replacement, "Tom & Jerry", rules.replacement}));
}

void DestinationRulesTest::delayHoldsEachTitleToItsTime() {
    Destination rules;
    rules.delaySeconds = 12;
    Station station(rules);
    station.hub.song(QStringLiteral("A"));
    QTRY_COMPARE(station.result(),
                 (DestinationResult{State::Waiting, QStringLiteral("Waiting until 14:00:12"),
                                    QStringLiteral("A")}));
    station.clock->advance(5000);
    station.hub.song(QStringLiteral("B")); // read before A's time: A still goes, then B
    QVERIFY(station.settled());            // read at 5 s, not later
    station.clock->advance(6999);
    QVERIFY(station.settled());
    QCOMPARE(station.result().state, State::Waiting);
    QCOMPARE(sent(station.server), QStringList());
    station.clock->advance(1);
    QTRY_COMPARE(sent(station.server), QStringList{"A"});
    QTRY_COMPARE(station.result().text(), QStringLiteral("Delivered"));
    station.clock->advance(4999);
    QVERIFY(station.settled());
    QCOMPARE(sent(station.server), QStringList{"A"});
    station.clock->advance(1);
    QTRY_COMPARE(sent(station.server), (QStringList{"A", "B"}));
}

void DestinationRulesTest::intervalSendsTheNewestAtItsEnd() {
    Destination rules;
    rules.minIntervalSeconds = 30;
    Station station(rules);
    station.hub.song(QStringLiteral("A"));
    QTRY_COMPARE(station.result().state, State::Delivered);
    station.clock->advance(5000);
    station.hub.song(QStringLiteral("B"));
    QTRY_COMPARE(station.result(),
                 (DestinationResult{State::Waiting, QStringLiteral("Waiting until 14:00:30"),
                                    QStringLiteral("B")}));
    station.clock->advance(1000);
    station.hub.song(QStringLiteral("C"));
    QVERIFY(station.settled());
    station.clock->advance(23999);
    QVERIFY(station.settled());
    QCOMPARE(station.result().state, State::Waiting);
    QCOMPARE(sent(station.server), QStringList{"A"});
    station.clock->advance(1);
    QTRY_COMPARE(sent(station.server), (QStringList{"A", "C"}));
    QTRY_COMPARE(station.result().state, State::Delivered);
}

// A least interval of 600 s: A went out at 0 s, B came at 100 s and waits for 600 s. The settings
// change at `at`, with a new interval and On ticked or not, in one OK.
void DestinationRulesTest::changeWhileATitleWaits_data() {
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("sentAtOnce");
    QTest::addColumn<QStringList>("sentLater"); // once the clock has run on to 1000 s
    const QStringList a{"A"};
    const QStringList ab{"A", "B"};
    QTest::newRow("interval 0 and switched off: B never goes out") << 200 << 0 << false << a << a;
    QTest::newRow("interval 0, kept on: B goes out once") << 200 << 0 << true << ab << ab;
    QTest::newRow("at 400 s, 600 s lowered to 300 s: B goes at once")
        << 400 << 300 << true << ab << ab;
    QTest::newRow("at 200 s, 600 s lowered to 300 s: B goes at 300 s")
        << 200 << 300 << true << a << ab;
    QTest::newRow("switched off alone: B never goes out") << 200 << 600 << false << a << a;
}

void DestinationRulesTest::changeWhileATitleWaits() {
    QFETCH(int, at);
    QFETCH(int, interval);
    QFETCH(bool, on);
    QFETCH(QStringList, sentAtOnce);
    QFETCH(QStringList, sentLater);
    Destination rules;
    rules.minIntervalSeconds = 600;
    Station station(rules);
    station.hub.song(QStringLiteral("A"));
    QTRY_COMPARE(station.result().state, State::Delivered);
    station.clock->advance(100000);
    station.hub.song(QStringLiteral("B"));
    QTRY_COMPARE(station.result().state, State::Waiting);
    station.clock->advance(qint64(at) * 1000 - 100000);
    QVERIFY(station.settled());

    QSignalSpy lines(&station.hub, &DestinationHub::logLine);
    rules.minIntervalSeconds = interval;
    rules.enabled = on;
    station.setDestination(rules);
    QVERIFY(station.settled());
    // Started once, or not at all: never started, given up and started again.
    QCOMPARE(started(lines, "d"), sentAtOnce.size() - 1);
    QTRY_COMPARE(sent(station.server), sentAtOnce);
    station.clock->advance(1000000 - qint64(at) * 1000);
    QVERIFY(station.settled());
    QTRY_COMPARE(sent(station.server), sentLater);
    QCOMPARE(started(lines, "d"), sentLater.size() - 1);
}

// A Test's request that fails is tried again only as the song on the air of a destination that is
// on: otherwise nothing would ever end its retries (no newer song comes to a destination that is
// off, nor while the adaptor is stopped). Its server answers 503, which a song would retry.
void DestinationRulesTest::testIsOneAttemptWithoutASongToRetry_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("retried");
    QTest::newRow("switched off") << false << false << false;
    QTest::newRow("switched off, while a song is on the air") << false << true << false;
    QTest::newRow("on, the adaptor stopped") << true << false << false;
    QTest::newRow("on, a song on the air: retried as the song is") << true << true << true;
}

void DestinationRulesTest::testIsOneAttemptWithoutASongToRetry() {
    QFETCH(bool, on);
    QFETCH(bool, song);
    QFETCH(bool, retried);
    Destination rules;
    rules.enabled = on;
    Station station(rules);
    station.server.answer("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
    if (song) {
        station.hub.song(QStringLiteral("Tom & Jerry"));
        if (on)
            QTRY_VERIFY(station.result().failing());
        QVERIFY(station.settled());
    }
    QSignalSpy lines(&station.hub, &DestinationHub::logLine);
    QSignalSpy ended(&station.hub, &DestinationHub::requestEnded);
    const auto endedForD = [&] {
        return std::count_if(ended.cbegin(), ended.cend(),
                             [](const QList<QVariant>& e) { return e.at(0).toString() == "d"; });
    };
    station.hub.test(QStringLiteral("d"), QStringLiteral("Tom & Jerry"));
    QTRY_COMPARE(endedForD(), 1);
    QVERIFY(station.settled());
    // The stated result: the failure, with a next try only where one comes.
    QCOMPARE(station.result().state, State::Failing);
    QCOMPARE(station.result().text().contains(QStringLiteral("next try in 10 s")), retried);
    for (int minute = 0; minute < 5; ++minute) {
        station.clock->advance(60000);
        QVERIFY(station.settled());
    }
    QCOMPARE(started(lines, "d") > 1, retried);
    if (!retried) {
        QCOMPARE(endedForD(), 1); // the figures count the one attempt
        QCOMPARE(station.server.requests().size(), 1);
    }
}

void DestinationRulesTest::testSaysWhatTheRulesDid_data() {
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("sent");
    const int tmpl = int(DestinationKind::HttpTemplate);
    const int receiver = int(DestinationKind::EventReceiver);
    QTest::newRow("delivered") << 0 << QString() << tmpl << "Nina & Vale"
                               << "Delivered" << QStringList{"Nina & Vale"};
    QTest::newRow("skipped") << 0 << QString() << tmpl << "ID Nord"
                             << "Skipped by rule 1" << QStringList{};
    QTest::newRow("replaced") << 0 << "Radio Nord" << tmpl << "ID Nord"
                              << "Replaced by rule 1" << QStringList{"Radio Nord"};
    QTest::newRow("waiting") << 20 << QString() << tmpl << "A"
                             << "Waiting until 14:00:20" << QStringList{};
    QTest::newRow("skipped by the song's own title") << 0 << QString() << tmpl << "Tom & Jerry"
                                                     << "Skipped by rule 2" << QStringList{};
    // The event receiver's copy sends the receiver's text, "&" made "e", but its rules match the
    // song's own title, as every kind's do.
    QTest::newRow("an event receiver's copy: skipped by the song's own title")
        << 0 << QString() << receiver << "Tom & Jerry"
        << "Skipped by rule 2" << QStringList{};
    QTest::newRow("an event receiver's copy: delivered in the receiver's text")
        << 0 << QString() << receiver << "Nina & Vale"
        << "Delivered" << QStringList{"Nina e Vale"};
}

// The dialog's Test goes through the rules and learns what they did from resultChanged.
void DestinationRulesTest::testSaysWhatTheRulesDid() {
    QFETCH(int, delay);
    QFETCH(QString, replacement);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, result);
    QFETCH(QStringList, sent);
    Destination rules;
    rules.kind = DestinationKind(kind);
    rules.skipPatterns = {QStringLiteral("ID *"), QStringLiteral("*Tom & Jerry*")};
    rules.skipAction = replacement.isEmpty() ? SkipAction::KeepLast : SkipAction::Replace;
    rules.replacement = replacement;
    rules.delaySeconds = delay;
    Station station(rules);
    QSignalSpy results(&station.hub, &DestinationHub::resultChanged);
    station.hub.test(QStringLiteral("d"), title);
    QTRY_VERIFY(std::any_of(results.cbegin(), results.cend(), [&](const QList<QVariant>& r) {
        return r.at(0).toString() == "d" && r.at(1).value<DestinationResult>().text() == result;
    }));
    QVERIFY(station.settled());
    QCOMPARE(::sent(station.server), sent);
}

QTEST_GUILESS_MAIN(DestinationRulesTest)
#include "tst_DestinationRules.moc"
