// SPDX-License-Identifier: GPL-3.0-or-later
// The song on the air reaches a destination as soon as it can take it: added, changed, switched
// on, or its password come from the keychain; one that did not change gets nothing again.
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

namespace {

QList<FakeReceiver::Step> answersOk() {
    return {FakeReceiver::Step::send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK"),
            FakeReceiver::Step::close()};
}

Destination website(const QString& id, quint16 port) {
    Destination d;
    d.id = id;
    d.name = id;
    d.kind = DestinationKind::HttpTemplate;
    d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}&key={password}").arg(port);
    d.password = "pw";
    return d;
}

} // namespace

class TestDestinationOnAir : public QObject {
    Q_OBJECT

private slots:
    void changeSendsTheSongOnAir_data();
    void changeSendsTheSongOnAir();
};

void TestDestinationOnAir::changeSendsTheSongOnAir_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("requests");    // what the destination's server got in the end
    QTest::addColumn<QByteArray>("last"); // the start of the last of them
    const QByteArray song = "GET /np?t=Song&key=pw ";
    QTest::newRow("added") << "added" << 1 << song;
    QTest::newRow("its address edited")
        << "edited" << 2 << QByteArray("GET /np?t=Song&key=pw&v=2 ");
    QTest::newRow("switched on") << "switched on" << 1 << song;
    QTest::newRow("its password came from the keychain") << "password came" << 1 << song;
    QTest::newRow("unchanged: nothing again") << "unchanged" << 1 << song;
    QTest::newRow("renamed: nothing again") << "renamed" << 1 << song;
    QTest::newRow("added after a stop: no song on the air")
        << "added after stop" << 0 << QByteArray();
}

void TestDestinationOnAir::changeSendsTheSongOnAir() {
    QFETCH(QString, change);
    QFETCH(int, requests);
    QFETCH(QByteArray, last);
    FakeReceiver server(QHostAddress::LocalHost, 0, answersOk());
    FakeReceiver probeServer(QHostAddress::LocalHost, 0, answersOk());
    const Destination d = website("d", server.port());
    Destination before = d;
    Destination after = d;
    if (change == "edited")
        after.url += "&v=2";
    if (change == "switched on")
        before.enabled = false;
    if (change == "password came") {
        before.password.clear();
        before.passwordPending = true;
    }
    if (change == "renamed")
        after.name = "Our website";
    const bool there = change != "added" && change != "added after stop";

    DestinationHub hub;
    hub.setDestinations(there ? QList<Destination>{before} : QList<Destination>{});
    hub.song("Song");
    if (there && before.enabled && !before.passwordPending)
        QTRY_COMPARE(hub.result("d").state, DestinationResult::State::Delivered);
    if (before.passwordPending) {
        // Held, not sent without its password; and not shown as delivered.
        QTRY_COMPARE(hub.result("d").text(), QString("Waiting for its password"));
        QCOMPARE(hub.result("d").state, DestinationResult::State::Idle);
    }
    if (change == "added after stop")
        hub.stop();

    QSignalSpy results(&hub, &DestinationHub::resultChanged);
    hub.setDestinations({after, website("probe", probeServer.port())});
    // Told after the change was taken in: whatever the change sent has shown by then.
    hub.test("probe", "Probe");
    QTRY_VERIFY(hub.result("probe").state == DestinationResult::State::Delivered &&
                hub.result("probe").title == "Probe");
    const bool sent = std::any_of(results.cbegin(), results.cend(), [](const QList<QVariant>& r) {
        return r.at(0).toString() == "d" &&
               r.at(1).value<DestinationResult>().state == DestinationResult::State::Sending;
    });
    const int deliveredBefore = there && before.enabled && !before.passwordPending ? 1 : 0;
    QCOMPARE(sent, requests > deliveredBefore);
    if (sent)
        QTRY_COMPARE(hub.result("d").state, DestinationResult::State::Delivered);
    QCOMPARE(server.requests().size(), requests);
    if (requests > 0)
        QVERIFY2(server.requests().last().startsWith(last), server.requests().last().constData());
}

QTEST_GUILESS_MAIN(TestDestinationOnAir)
#include "tst_DestinationOnAir.moc"
