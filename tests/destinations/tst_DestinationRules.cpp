// SPDX-License-Identifier: GPL-3.0-or-later
// Each rule through the real worker thread and a loopback server, timed by the test's own clock:
// skip, replace, delay and the least interval, and the Test's verdict.
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"
#include "support/ManualClock.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

namespace {

using State = DestinationResult::State;

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";

// The titles a server got, as they stood in the request line.
QStringList sent(const FakeReceiver& server) {
    QStringList titles;
    for (const QByteArray& request : server.requests()) {
        const qsizetype from = request.indexOf("?t=") + 3;
        titles << QString::fromUtf8(
            QByteArray::fromPercentEncoding(request.mid(from, request.indexOf(' ', from) - from)));
    }
    return titles;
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
        Destination d = rules;
        d.id = d.name = QStringLiteral("d");
        d.kind = DestinationKind::HttpTemplate;
        d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(server.port());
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
    QTRY_COMPARE(station.result().text, QStringLiteral("Delivered"));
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

void DestinationRulesTest::testSaysWhatTheRulesDid_data() {
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("delivered") << 0 << QString() << "Tom & Jerry"
                               << "Delivered" << QStringList{"Tom & Jerry"};
    QTest::newRow("skipped") << 0 << QString() << "ID Nord"
                             << "Skipped by rule 1" << QStringList{};
    QTest::newRow("replaced") << 0 << "Radio Nord"
                              << "ID Nord"
                              << "Replaced by rule 1" << QStringList{"Radio Nord"};
    QTest::newRow("waiting") << 20 << QString() << "A"
                             << "Waiting until 14:00:20" << QStringList{};
}

// The dialog's Test goes through the rules and learns what they did from resultChanged.
void DestinationRulesTest::testSaysWhatTheRulesDid() {
    QFETCH(int, delay);
    QFETCH(QString, replacement);
    QFETCH(QString, title);
    QFETCH(QString, result);
    QFETCH(QStringList, sent);
    Destination rules;
    rules.skipPatterns = {QStringLiteral("ID *")};
    rules.skipAction = replacement.isEmpty() ? SkipAction::KeepLast : SkipAction::Replace;
    rules.replacement = replacement;
    rules.delaySeconds = delay;
    Station station(rules);
    QSignalSpy results(&station.hub, &DestinationHub::resultChanged);
    station.hub.test(QStringLiteral("d"), title);
    QTRY_VERIFY(std::any_of(results.cbegin(), results.cend(), [&](const QList<QVariant>& r) {
        return r.at(0).toString() == "d" && r.at(1).value<DestinationResult>().text == result;
    }));
    QVERIFY(station.settled());
    QCOMPARE(::sent(station.server), sent);
}

QTEST_GUILESS_MAIN(DestinationRulesTest)
#include "tst_DestinationRules.moc"
