// SPDX-License-Identifier: GPL-3.0-or-later
// Every request of a destination ends: within its whole time however a server dribbles, within
// its size however much it sends, and at once when the adaptor stops.
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"

#include <QHostAddress>
#include <QTest>

Q_DECLARE_METATYPE(DestinationKind)
Q_DECLARE_METATYPE(DestinationResult::State)
Q_DECLARE_METATYPE(FakeReceiver::Step)

namespace {

// Silence 1 s, whole request 1.5 s: a byte every 50 ms keeps the silence away.
const HttpTimeouts Short{1000, 1000, 1500};

Destination destination(DestinationKind kind, quint16 port) {
    Destination d;
    d.id = "d";
    d.name = "Peer";
    d.kind = kind;
    d.host = "http://127.0.0.1";
    d.port = QString::number(port);
    d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(port);
    return d;
}

} // namespace

class TestDestinationBounds : public QObject {
    Q_OBJECT

private slots:
    void everyRequestEnds_data();
    void everyRequestEnds();
    void stopEndsRequestsUnderWay();
};

void TestDestinationBounds::everyRequestEnds_data() {
    QTest::addColumn<DestinationKind>("kind");
    QTest::addColumn<QList<FakeReceiver::Step>>("steps");
    QTest::addColumn<DestinationResult::State>("state");
    const QList<FakeReceiver::Step> trickle{
        FakeReceiver::Step::send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"),
        FakeReceiver::Step::trickle("OK", 50)};
    const QList<FakeReceiver::Step> endless{FakeReceiver::Step::send("HTTP/1.1 200 OK\r\n\r\n"),
                                            FakeReceiver::Step::flood(QByteArray(4096, 'x'))};
    using Kind = DestinationKind;
    using State = DestinationResult::State;
    // Out of time: tried again, and shown failing meanwhile.
    QTest::newRow("HTTP GET, a byte at a time") << Kind::HttpTemplate << trickle << State::Failing;
    QTest::newRow("event receiver, a byte at a time")
        << Kind::EventReceiver << trickle << State::Failing;
    // Past the bound: an answer, but not one to take; not asked again until the next song.
    QTest::newRow("HTTP GET, an endless body") << Kind::HttpTemplate << endless << State::Error;
    QTest::newRow("event receiver, an endless body")
        << Kind::EventReceiver << endless << State::Error;
}

void TestDestinationBounds::everyRequestEnds() {
    QFETCH(DestinationKind, kind);
    QFETCH(QList<FakeReceiver::Step>, steps);
    QFETCH(DestinationResult::State, state);
    FakeReceiver server(QHostAddress::LocalHost, 0, steps);
    DestinationHub hub;
    hub.setTimeouts(Short);
    hub.setSchedule(RetrySchedule({60000}));
    hub.setDestinations({destination(kind, server.port())});
    hub.song("Song");
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("d").state, state, 20000);
    qInfo("%s", qPrintable(hub.result("d").text()));
    QCOMPARE(hub.failing(), 1);
}

// Stop ends what is under way: nothing is delivered or failing, and the next start sends the
// song again.
void TestDestinationBounds::stopEndsRequestsUnderWay() {
    FakeReceiver silentHttp(QHostAddress::LocalHost, 0, {FakeReceiver::Step::silent()});
    FakeReceiver silentRaw(QHostAddress::LocalHost, 0, {FakeReceiver::Step::silent()});
    Destination http = destination(DestinationKind::HttpTemplate, silentHttp.port());
    http.id = "http";
    Destination raw = destination(DestinationKind::EventReceiver, silentRaw.port());
    raw.id = "raw";
    DestinationHub hub;
    hub.setDestinations({http, raw}); // the program's own time-outs: 20 s
    hub.song("Song");
    QVERIFY(silentHttp.waitForRequests(1, 10000));
    QVERIFY(silentRaw.waitForRequests(1, 10000));
    QTRY_COMPARE(hub.result("http").state, DestinationResult::State::Sending);
    hub.stop();
    for (const QString id : {"http", "raw"}) {
        QTRY_COMPARE(hub.result(id).state, DestinationResult::State::Idle);
        QVERIFY2(hub.result(id).text().contains("stopped"), qPrintable(hub.result(id).text()));
    }
    QCOMPARE(hub.failing(), 0);
    hub.song("Song");
    QVERIFY(silentHttp.waitForRequests(2, 10000));
    QVERIFY(silentRaw.waitForRequests(2, 10000));
}

QTEST_GUILESS_MAIN(TestDestinationBounds)
#include "tst_DestinationBounds.moc"
