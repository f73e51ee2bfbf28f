// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpGet.h"
#include "support/FakeLookup.h"
#include "support/FakeReceiver.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace {

using Step = FakeReceiver::Step;

// The text HttpGet gives for a failure of whatever kind. Tests that need the kind use
// HttpGetResult and describeFailure().
const QString Failed = QStringLiteral("ERROR: Connection failed!");

// Short waits so the time-out rows end quickly.
const HttpTimeouts Short{1000, 500, 1500};

// hostText() already starts with the scheme, and for IPv6 has the brackets too, so only the port
// and the query are added.
QString urlOf(const FakeReceiver& receiver, const QString& query = QStringLiteral("title=x")) {
    return receiver.hostText() + ':' + receiver.portText() + "/?" + query;
}

// The client's waits, one of which ends early the first `left` times (every time for Always),
// a few milliseconds in, and leaves the socket as such an early end leaves it; then the
// system's wait takes over.
struct EarlyEnds {
    // Negative on purpose: take() counts down only while `left` is above zero, so -1 stays as it
    // is and the early ends do not run out.
    static constexpr int Always = -1;
    QString wait; // "connect", "connect, given up", "write", "read", "read, nothing"
    // Early ends still to come. With 3, three calls of the chosen wait end early and the fourth
    // goes to the system's wait.
    int left = 0;
    // Early ends that have happened. The test compares it with the number asked for, which also
    // shows that the client really used the chosen wait.
    int taken = 0;

    // Decides whether this call of the named wait ends early, and if so counts it. A name other
    // than `wait` changes nothing, so one object disturbs one kind of wait only.
    bool take(const QString& which) {
        if (which != wait || left == 0)
            return false;
        if (left > 0)
            --left;
        ++taken;
        // Far shorter than any time-out here, but long enough that a client that keeps waiting
        // again does not spin at full speed.
        QThread::msleep(5);
        return true;
    }

    // The functions returned hold a pointer to this object, so it must outlive the request that
    // uses them. The system's waits are copied into each of them.
    SocketWaits waits() {
        const SocketWaits system = systemSocketWaits();
        // The order is connect, write, read. The first two take the same arguments, so swapping
        // them would still compile.
        return {
            [this, system](QTcpSocket& socket, int ms) {
                if (take("connect"))
                    return false; // the attempt goes on
                // As at Qt's own time-out, reached at once: the attempt is dropped.
                if (socket.state() == QAbstractSocket::ConnectingState && take("connect, given up"))
                    return socket.waitForConnected(0);
                // The state is tested before take("connect, given up"), so a call on a socket that
                // is not connecting uses up none of those early ends.
                return system.connected(socket, ms);
            },
            [this, system](QTcpSocket& socket, int ms) {
                // False without touching the socket: to the client this looks like a write that
                // ran out of time.
                return take("write") ? false : system.bytesWritten(socket, ms);
            },
            [this, system](qintptr descriptor, int ms) {
                // The read wait gets a descriptor instead of the socket and can say more than yes
                // or no: it ends early as a time-out, or below as a wake-up with nothing behind
                // it.
                if (take("read"))
                    return SocketWait::TimedOut;
                // Claims there is something to read without looking. The client must take the
                // empty read that may follow neither as data nor as a close.
                if (take("read, nothing"))
                    return SocketWait::Readable;
                return system.readable(descriptor, ms);
            },
        };
    }
};

} // namespace

// Checks the client against a FakeReceiver: the exact bytes it sends, the text and failure it
// reports, when it lets go of a connection, how it finds a host, and how it bears waits that end
// early. Functions ending in _data hold the rows for the test of the same name.
class TestHttpGet : public QObject {
    Q_OBJECT

private slots:
    void sendsTheRequestBytes();
    void replies_data();
    void replies();
    void refusedConnectionFails();
    void unsendableUrlMakesNoConnection_data();
    void unsendableUrlMakesNoConnection();
    void closesTheConnectionAfterATimeOut();
    void doesNotWaitForACloseWhenTheReplyIsComplete();
    void hostNameIsReachedOverIPv4();
    void bracketedIPv6Host();
    void hostNameLookups_data();
    void hostNameLookups();
    void waitsThatEndEarlyAreWaitedAgain_data();
    void waitsThatEndEarlyAreWaitedAgain();
};

void TestHttpGet::sendsTheRequestBytes() {
    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");

    // The query holds spaces, a # and an accented letter, to show what the client does with
    // characters a URL would normally have encoded.
    const QString url = receiver.hostText() + ':' + receiver.portText() +
                        QString::fromUtf8("/?title=Artist - Sóng #1&songtype=S&duration=10000");
    QCOMPARE(HttpGet(url), QString("OK"));

    // Compared byte for byte, the order of the headers included. Spaces and # go out as they are,
    // # does not cut the query short, and "Sóng" is sent as "Song".
    const QByteArray expected =
        "GET /?title=Artist - Song #1&songtype=S&duration=10000 HTTP/1.1\r\n"
        "Host: 127.0.0.1:" +
        QByteArray::number(receiver.port()) +
        "\r\n"
        "Accept: text/html, */*\r\n"
        "Accept-Encoding: identity\r\n"
        "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
        "\r\n";
    // Comparing the whole list also shows that there was just one request.
    QCOMPARE(receiver.requests(), QList<QByteArray>{expected});
}

void TestHttpGet::replies_data() {
    QTest::addColumn<QList<Step>>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("failure");   // as the log names it; empty when accepted
    QTest::addColumn<bool>("noConnection"); // nothing of a reply came: worth trying again

    // The body is handed on as it came: "NOT OK" is a success here, because the status decides and
    // not the text.
    QTest::newRow("200 read until close")
        << QList<Step>{Step::send("HTTP/1.0 200 OK\r\n\r\nNOT OK")} << "NOT OK"
        << "" << false;
    // The cuts fall inside the status code, a header name and the body, so lines must be put
    // together across reads. The body is "O" and "K!!", the 4 bytes announced, and each pause of
    // 100 ms stays below the silence limit of 500 ms.
    QTest::newRow("trickled status line and body")
        << QList<Step>{Step::send("HTTP/1.1 2"),
                       Step::waitMs(100),
                       Step::send("00 OK\r\nConte"),
                       Step::waitMs(100),
                       Step::send("nt-Length: 4\r\n\r\nO"),
                       Step::waitMs(100),
                       Step::send("K!!")}
        << "OK!!"
        << "" << false;
    // The receiver stays silent instead of closing, so only the chunk of size 0 can end this
    // request in time.
    QTest::newRow("chunked")
        << QList<Step>{Step::send(
                           "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nOK\r\n"),
                       Step::waitMs(100), Step::send("0\r\n\r\n"), Step::silent()}
        << "OK"
        << "" << false;
    // The length counts bytes, not characters: "OK " is 3 and é takes 2, which makes 5 bytes for 4
    // characters.
    QTest::newRow("UTF-8 body")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                  "Content-Length: 5\r\n\r\nOK \xc3\xa9")}
        << QString::fromUtf8("OK é") << "" << false;
    // An empty text with an empty failure: a success without a body differs from a failure, which
    // carries the error text.
    QTest::newRow("204 empty") << QList<Step>{Step::send("HTTP/1.1 204 No Content\r\n\r\n")} << ""
                               << "" << false;
    // The body says "OK", but the status rejects the reply, so the body must not show through.
    QTest::newRow("404 fails") << QList<Step>{Step::send(
                                      "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nOK")}
                               << Failed << "rejected" << false;
    // A redirect is not followed: replies() also checks that a single request was made.
    QTest::newRow("302 fails") << QList<Step>{Step::send(
                                      "HTTP/1.1 302 Found\r\nLocation: /\r\n\r\nOK")}
                               << Failed << "rejected" << false;
    QTest::newRow("close before anything fails")
        << QList<Step>{Step::close()} << Failed << "closed" << true;
    // Part of the status line arrived before the reset, so this does not count as no connection,
    // although the reply is as unusable as in the row above.
    QTest::newRow("reset before the status line fails")
        << QList<Step>{Step::send("HTTP/1.1 200"), Step::waitMs(100), Step::reset()} << Failed
        << "reset" << false;
    QTest::newRow("reset mid-body breaks the request")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nOK"),
                       Step::waitMs(200), Step::reset()}
        << Failed << "reset" << false;
    // This row and the next both time out, but here not a byte of a reply came. That alone makes
    // the last column true.
    QTest::newRow("silent receiver times out")
        << QList<Step>{Step::silent()} << Failed << "time-out" << true;
    QTest::newRow("silent after the headers times out")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\n\r\nOK"), Step::silent()} << Failed
        << "time-out" << false;
    // Each pause of 100 ms is below the silence limit of 500 ms, but 40 of them last 4000 ms, so
    // the limit of 1500 ms for the whole request ends it.
    QList<Step> trickle{Step::send("HTTP/1.1 200 OK\r\n\r\n")};
    for (int i = 0; i < 40; ++i)
        trickle << Step::waitMs(100) << Step::send("OK");
    QTest::newRow("endless trickle hits the total time-out")
        << trickle << Failed << "time-out" << false;
}

void TestHttpGet::replies() {
    QFETCH(QList<Step>, script);
    QFETCH(QString, expected);
    QFETCH(QString, failure);
    QFETCH(bool, noConnection);
    if (const QString why = FakeReceiver::cannotPlay(script); !why.isEmpty())
        QSKIP(qPrintable(why));

    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    receiver.script(script);
    const HttpResult result = HttpGetResult(urlOf(receiver), Short);
    QCOMPARE(result.text, expected);
    QCOMPARE(describeFailure(result.failure), failure);
    QCOMPARE(result.noConnection(), noConnection);
    // Holds for the rows marked as worth trying again too: trying again is left to the caller.
    QCOMPARE(receiver.requests().size(), 1);
}

void TestHttpGet::refusedConnectionFails() {
    // A port with nothing listening on it, so that connecting is refused. Zero would leave nothing
    // to test, hence the check.
    const quint16 port = FakeReceiver::unusedPort();
    QVERIFY(port != 0);
    const HttpResult result =
        HttpGetResult("http://127.0.0.1:" + QString::number(port) + "/?title=x", Short);
    QCOMPARE(result.text, Failed);
    QCOMPARE(describeFailure(result.failure), QString("refused"));
    QVERIFY(result.noConnection());
}

// Each row is a start of a URL that the client must turn down before it opens a socket.
void TestHttpGet::unsendableUrlMakesNoConnection_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("https") << "https://";
    QTest::newRow("bare host without ://") << "";
    QTest::newRow("unknown scheme without port") << "ftp://";
}

void TestHttpGet::unsendableUrlMakesNoConnection() {
    QFETCH(QString, scheme);
    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 200 OK\r\n\r\nOK");
    // The ftp row leaves out the port, as its name says; the other two point at the listening
    // receiver, so a request sent by mistake would be seen.
    const QString authority = scheme == "ftp://"
                                  ? QStringLiteral("127.0.0.1")
                                  : QStringLiteral("127.0.0.1:") + receiver.portText();
    const HttpResult result = HttpGetResult(scheme + authority + "/?title=x", Short);
    QCOMPARE(result.text, Failed);
    QCOMPARE(describeFailure(result.failure), QString("not sent"));
    QVERIFY(!result.noConnection()); // no receiver will take it later either
    // Gives a request that should not exist 200 ms to turn up, so that the count below is not read
    // too early.
    QVERIFY(!receiver.waitForRequests(1, 200));
    // Stricter than the line above, as it also rules out a connection that was opened without a
    // request.
    QCOMPARE(receiver.connectionCount(), 0);
}

void TestHttpGet::closesTheConnectionAfterATimeOut() {
    // The receiver serves one connection at a time and stays silent until the client closes:
    // the second request is answered only if the first one let go of its connection.
    FakeReceiver receiver;
    receiver.script({Step::silent()});
    QCOMPARE(HttpGet(urlOf(receiver), Short), Failed);
    // Replaces the script for the next connection, which the receiver can serve only after the
    // silent one has ended.
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    QCOMPARE(HttpGet(urlOf(receiver), Short), QString("OK"));
    QCOMPARE(receiver.connectionCount(), 2);
}

void TestHttpGet::doesNotWaitForACloseWhenTheReplyIsComplete() {
    FakeReceiver receiver;
    receiver.script({Step::send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK"), Step::silent()});
    // A silence time-out far beyond the test's own: only the framing can end this request.
    const HttpTimeouts patient{5000, 600000, 600000};
    QCOMPARE(HttpGet(urlOf(receiver), patient), QString("OK"));
    // Another length and text than the first reply, so the second result cannot be a leftover of
    // the first.
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nOK2");
    QCOMPARE(HttpGet(urlOf(receiver), patient), QString("OK2"));
}

void TestHttpGet::hostNameIsReachedOverIPv4() {
    // The receiver listens on 127.0.0.1 only; "localhost" may also name ::1.
    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    QCOMPARE(HttpGet("http://localhost:" + receiver.portText() + "/?title=x", Short),
             QString("OK"));
    // The Host header carries the name from the URL and not the address that was found for it.
    QVERIFY(receiver.requests().value(0).contains(
        "\r\nHost: localhost:" + QByteArray::number(receiver.port()) + "\r\n"));
}

void TestHttpGet::bracketedIPv6Host() {
    FakeReceiver receiver(FakeReceiver::Family::IPv6);
    if (!receiver.isListening())
        QSKIP("no ::1 on this machine");
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    QCOMPARE(receiver.hostText(), QString("http://[::1]"));
    QCOMPARE(HttpGet(urlOf(receiver), Short), QString("OK"));
    // The brackets belong to the URL only: the Host header is expected as ::1 and the port,
    // without them.
    QCOMPARE(receiver.requests().value(0),
             "GET /?title=x HTTP/1.1\r\nHost: ::1:" + QByteArray::number(receiver.port()) +
                 "\r\nAccept: text/html, */*\r\nAccept-Encoding: identity\r\n"
                 "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n\r\n");
}

// The `found` column is what the fake lookup answers, and `lookups` is what it must have been
// asked, each entry being the name and the address family.
void TestHttpGet::hostNameLookups_data() {
    QTest::addColumn<FakeReceiver::Family>("receiverFamily");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QList<QHostAddress>>("found");
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<QString>("expected");

    const QHostAddress v4(QHostAddress::LocalHost);
    const QHostAddress v6(QHostAddress::LocalHostIPv6);
    using Family = FakeReceiver::Family;
    QTest::newRow("name, over IPv4") << Family::IPv4 << "receiver.test" << QList{v4}
                                     << QStringList{"receiver.test IPv4"} << "OK";
    // Brackets around a name ask for IPv6 and are removed before the lookup.
    QTest::newRow("bracketed name, over IPv6") << Family::IPv6 << "[receiver.test]" << QList{v6}
                                               << QStringList{"receiver.test IPv6"} << "OK";
    // A literal address must not reach the lookup at all, so the list of calls stays empty
    // although an answer is on offer.
    QTest::newRow("IPv4 literal, no lookup")
        << Family::IPv4 << "127.0.0.1" << QList{v4} << QStringList{} << "OK";
    QTest::newRow("IPv6 literal, no lookup")
        << Family::IPv6 << "[::1]" << QList{v6} << QStringList{} << "OK";
    QTest::newRow("first address refuses, the next answers")
        << Family::IPv4 << "receiver.test" << QList{QHostAddress("127.0.0.2"), v4}
        << QStringList{"receiver.test IPv4"} << "OK";
    QTest::newRow("nothing found") << Family::IPv4 << "receiver.test" << QList<QHostAddress>{}
                                   << QStringList{"receiver.test IPv4"} << Failed;
    // An IPv6 address given for an IPv4 question is dropped, which leaves the same result as
    // finding nothing.
    QTest::newRow("only the other family found") << Family::IPv4 << "receiver.test" << QList{v6}
                                                 << QStringList{"receiver.test IPv4"} << Failed;
}

void TestHttpGet::hostNameLookups() {
    QFETCH(FakeReceiver::Family, receiverFamily);
    QFETCH(QString, host);
    QFETCH(QList<QHostAddress>, found);
    QFETCH(QStringList, lookups);
    QFETCH(QString, expected);

    FakeReceiver receiver(receiverFamily);
    if (!receiver.isListening())
        QSKIP("no ::1 on this machine");
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    FakeLookup lookup(found);
    const HttpResult result = HttpGetResult(
        "http://" + host + ':' + receiver.portText() + "/?title=x", Short, lookup.function());
    QCOMPARE(result.text, expected);
    if (expected == Failed) {
        // Both failing rows must name the lookup as the cause, and count as no connection, so the
        // request is worth trying later.
        QCOMPARE(describeFailure(result.failure), QString("name not found"));
        QVERIFY(result.noConnection());
    }
    QCOMPARE(lookup.calls(), lookups);
    QCOMPARE(receiver.requests().size(), expected == Failed ? 0 : 1);
}

void TestHttpGet::waitsThatEndEarlyAreWaitedAgain_data() {
    QTest::addColumn<QString>("wait");
    QTest::addColumn<int>("early");
    QTest::addColumn<QList<Step>>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("blocksAtLeastMs"); // the deadline a failure must wait out

    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
    const QList<Step> answer{Step::send(ok)};
    // The pause leaves nothing to read while the three early ends pass, about 15 ms in all, and is
    // still well below the silence limit of 500 ms.
    const QList<Step> lateAnswer{Step::waitMs(200), Step::send(ok)};
    QTest::newRow("connect, the attempt goes on") << "connect" << 3 << answer << "OK" << 0;
    QTest::newRow("connect, the attempt dropped")
        << "connect, given up" << 3 << answer << "OK" << 0;
    QTest::newRow("write") << "write" << 3 << answer << "OK" << 0;
    QTest::newRow("read times out early") << "read" << 3 << lateAnswer << "OK" << 0;
    QTest::newRow("read wakes with nothing to read")
        << "read, nothing" << 3 << lateAnswer << "OK" << 0;
    // In this row and the next the chosen wait never succeeds, so the request must fail, but only
    // at its proper deadline: 1000 ms for connecting, 500 ms for silence.
    QTest::newRow("connect, every time")
        << "connect" << EarlyEnds::Always << answer << Failed << Short.connectMs;
    QTest::newRow("read, every time, from a silent receiver")
        << "read" << EarlyEnds::Always << QList<Step>{Step::silent()} << Failed << Short.silenceMs;
}

// Qt warns that its waits may fail at random on Windows: a wait that ends before its time with
// the connection neither failed nor closed must not end the request, nor move its deadlines.
void TestHttpGet::waitsThatEndEarlyAreWaitedAgain() {
    QFETCH(QString, wait);
    QFETCH(int, early);
    QFETCH(QList<Step>, script);
    QFETCH(QString, expected);
    QFETCH(int, blocksAtLeastMs);

    FakeReceiver receiver;
    receiver.script(script);
    // Sets `wait` and `left`; `taken` starts at zero. The object must stay alive until HttpGet
    // returns, as the waits point back to it.
    EarlyEnds ends{wait, early};
    QElapsedTimer clock;
    clock.start();
    const QString reply = HttpGet(urlOf(receiver), Short, systemHostLookup, ends.waits());
    const qint64 blocked = clock.elapsed();
    qInfo("%s: %d early ends, blocked %lld ms", QTest::currentDataTag(), ends.taken, blocked);

    QCOMPARE(reply, expected);
    // With Always the number of early ends depends on timing, so only a fixed number can be
    // compared.
    if (early != EarlyEnds::Always)
        QCOMPARE(ends.taken, early);
    // A failure may come up to 50 ms before its deadline, to allow for coarse timers: 950 ms for
    // connecting, 450 ms for silence. For the rows with 0 only the upper bound of 2500 ms matters.
    QVERIFY2(blocked >= blocksAtLeastMs - 50 && blocked < Short.totalMs + 1000,
             qPrintable(QString::number(blocked)));
    if (expected != Failed) {
        // A copy, because the empty entries are taken out of it before counting.
        QList<QByteArray> requests = receiver.requests();
        requests.removeAll(QByteArray()); // connections given up before the request was sent
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().startsWith("GET /?title=x HTTP/1.1\r\nHost: 127.0.0.1:"));
    }
}

QTEST_GUILESS_MAIN(TestHttpGet)
#include "tst_HttpGet.moc"
