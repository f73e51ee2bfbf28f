// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"
#include "events/SongSender.h"
#include "support/FakeReceiver.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
// Short time-outs and retries, so that a silent destination gives up within the test.
const HttpTimeouts Short{1000, 1000, 1500};
const RetrySchedule ShortRetries({500, 500});

Destination eventReceiver(const QString& id, quint16 port) {
    Destination d;
    d.id = id;
    d.name = id;
    d.kind = DestinationKind::EventReceiver;
    d.host = QStringLiteral("http://127.0.0.1");
    d.port = QString::number(port);
    return d;
}

Destination httpTemplate(const QString& id, quint16 port) {
    Destination d;
    d.id = id;
    d.name = id;
    d.kind = DestinationKind::HttpTemplate;
    d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(port);
    return d;
}

} // namespace

class TestDestinationIsolation : public QObject {
    Q_OBJECT

private slots:
    void noDestinationHoldsUpAnother();
    void newSongReplacesTitleWaitingForRetry();
    void endsWhileRequestsHang();
};

// Beside the window's own blocking request: two fast destinations, a silent one, a refusing one
// and a slow one. Each gets what it should when it should.
void TestDestinationIsolation::noDestinationHoldsUpAnother() {
    FakeReceiver window, fastRaw, fastHttp, silent, slow;
    window.script({FakeReceiver::Step::waitMs(1500), FakeReceiver::Step::send(Ok)});
    fastRaw.answer(Ok);
    fastHttp.answer(Ok);
    silent.script({FakeReceiver::Step::silent()});
    slow.script({FakeReceiver::Step::waitMs(3000), FakeReceiver::Step::send(Ok)});
    const quint16 refusing = FakeReceiver::unusedPort();

    DestinationHub hub;
    hub.setTimeouts({5000, 5000, 5000}); // the slow one answers within them
    hub.setSchedule(ShortRetries);
    Destination silentOne = httpTemplate("silent", silent.port());
    hub.setDestinations({eventReceiver("fastRaw", fastRaw.port()),
                         httpTemplate("fastHttp", fastHttp.port()), silentOne,
                         eventReceiver("refusing", refusing), httpTemplate("slow", slow.port())});
    QCOMPARE(hub.switchedOn(), 5);

    QElapsedTimer clock;
    clock.start();
    hub.song("Song");
    // The window's request blocks this thread, as it does the window's; the worker goes on.
    TCurrentSong song;
    song.Title = "Song";
    const HttpResult windowResult =
        SendSongEvent(window.hostText(), window.portText(), song, HttpTimeouts{});
    QCOMPARE(windowResult.text, QString("OK"));
    QVERIFY2(clock.elapsed() < 2500, "the window's request waited for a destination");
    // Both fast ones had their requests while the window's own was still under way.
    QVERIFY(fastRaw.waitForRequests(1, 0));
    QVERIFY(fastHttp.waitForRequests(1, 0));
    QVERIFY(fastRaw.requests().at(0).startsWith(
        "GET /?title=Song&songtype=S&duration=10000 HTTP/1.1\r\n"));
    QVERIFY(silent.waitForRequests(1, 0));
    QVERIFY(slow.waitForRequests(1, 0));

    QTRY_COMPARE_WITH_TIMEOUT(hub.result("fastRaw").state, DestinationResult::State::Delivered,
                              1000);
    QCOMPARE(hub.result("fastHttp").state, DestinationResult::State::Delivered);
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("refusing").state, DestinationResult::State::Failing,
                              1000);
    QVERIFY2(hub.result("refusing").text().contains("next try"),
             qPrintable(hub.result("refusing").text()));
    QCOMPARE(hub.result("slow").state, DestinationResult::State::Sending);

    QTRY_COMPARE_WITH_TIMEOUT(hub.result("slow").state, DestinationResult::State::Delivered, 4000);
    QVERIFY2(clock.elapsed() >= 2900, "the slow one was taken as delivered before its answer");
    QCOMPARE(hub.result("fastRaw").title, QString("Song"));

    // The silent one runs out of its time-out as any other request does; its retry is armed.
    hub.setDestinations(hub.destinations()); // the list unchanged: results and states stay
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("silent").state, DestinationResult::State::Failing, 7000);
    QVERIFY2(hub.result("silent").text().contains("No answer in time"),
             qPrintable(hub.result("silent").text()));
    QCOMPARE(hub.failing(), 2);
    // The refusing one has tried again meanwhile; the fast ones were not asked again.
    QCOMPARE(fastRaw.connectionCount(), 1);
    QCOMPARE(fastHttp.requests().size(), 1);
}

void TestDestinationIsolation::newSongReplacesTitleWaitingForRetry() {
    const quint16 port = FakeReceiver::unusedPort();
    DestinationHub hub;
    QSignalSpy lines(&hub, &DestinationHub::logLine);
    hub.setTimeouts(Short);
    hub.setSchedule(RetrySchedule({1500}));
    hub.setDestinations({eventReceiver("late", port)});
    hub.song("First");
    QTRY_COMPARE(hub.result("late").state, DestinationResult::State::Failing);
    // Answering from its first connection on: none can find it listening without its answer.
    FakeReceiver receiver(QHostAddress::LocalHost, port,
                          {FakeReceiver::Step::send(Ok), FakeReceiver::Step::close()});
    QVERIFY(receiver.isListening());
    hub.song("Second");
    // However long a busy machine takes, the first title's retry is given up, not sent.
    const auto givenUp = [&] {
        return std::any_of(lines.cbegin(), lines.cend(), [](const QList<QVariant>& line) {
            return line.at(0).toString() ==
                   "late: Retry of \"First\" given up: a newer title replaced it";
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(givenUp(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("late").state, DestinationResult::State::Delivered, 30000);
    QCOMPARE(hub.result("late").title, QString("Second"));
    QCOMPARE(receiver.requests().size(), 1);
    QVERIFY(receiver.requests().at(0).startsWith("GET /?title=Second&"));
}

// The hub ends at once, whatever its destinations are doing.
void TestDestinationIsolation::endsWhileRequestsHang() {
    FakeReceiver silentRaw, silentHttp;
    silentRaw.script({FakeReceiver::Step::silent()});
    silentHttp.script({FakeReceiver::Step::silent()});
    QElapsedTimer clock;
    {
        DestinationHub hub;
        hub.setDestinations(
            {eventReceiver("raw", silentRaw.port()), httpTemplate("http", silentHttp.port())});
        hub.song("Song");
        QVERIFY(silentRaw.waitForRequests(1, 3000));
        QVERIFY(silentHttp.waitForRequests(1, 3000));
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestDestinationIsolation)
#include "tst_DestinationIsolation.moc"
