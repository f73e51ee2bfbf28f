// SPDX-License-Identifier: GPL-3.0-or-later
// Receivers that misbehave, through the real client: every request ends with a reply text, and
// within its time-outs (each row prints how long it blocked, for the README's table).
#include "events/HttpGet.h"
#include "support/FakeLookup.h"
#include "support/FakeReceiver.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

using Step = FakeReceiver::Step;

// The text each failing row expects. Replies are compared whole, so it must match the client's own
// failure text to the last character.
const QString Failed = QStringLiteral("ERROR: Connection failed!");

// Scaled-down time-outs (connect, silence, whole request) so the slow rows end quickly.
const HttpTimeouts Short{1000, 1000, 3000};

// A complete reply of 40 bytes. Its Content-Length of 2 marks the end of the body, so a client can
// finish without waiting for a close.
const QByteArray Ok2 = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";

// Builds a script that sends `head` once and then `each` the given number of times, with a pause
// after each when `waitMs` is above zero. With 100 times and 100 ms that is 201 steps and 10 s of
// pauses, well past the 3 s a whole request may take.
QList<Step> repeated(const QByteArray& head, const QByteArray& each, int times, int waitMs = 0) {
    QList<Step> steps{Step::send(head)};
    for (int i = 0; i < times; ++i) {
        steps << Step::send(each);
        if (waitMs > 0)
            steps << Step::waitMs(waitMs);
    }
    return steps;
}

} // namespace

// Each test plays a script of steps on a FakeReceiver and compares what HttpGet returns with the
// expected text. The functions ending in _data supply the rows, and Qt Test runs the function of
// the same name once for each row.
class TestHostileReceivers : public QObject {
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void bracketedIPv6Receiver_data();
    void bracketedIPv6Receiver();
    void nextRequestWorksAfterEachHostileOne();
    void slowNameLookups_data();
    void slowNameLookups();
};

// Values are streamed in the order of the columns and with exactly their types, so a new row needs
// the script first and a QString second.
void TestHostileReceivers::replies_data() {
    QTest::addColumn<QList<Step>>("script");
    QTest::addColumn<QString>("expected");

    // Time.
    QTest::newRow("silent after accepting") << QList<Step>{Step::silent()} << Failed;
    // The lambda is called on the spot, because a braced list cannot hold a loop. A pause of 1 s
    // after each of the 40 bytes would take 40 s, so the time-outs must end it first.
    QTest::newRow("one byte per second") << [] {
        QList<Step> steps;
        for (const char c : Ok2)
            steps << Step::send(QByteArray(1, c)) << Step::waitMs(1000);
        return steps;
    }() << Failed;
    // Pauses of 100 ms stay below the silence time-out of 1000 ms, so only the limit on the whole
    // request can end this one.
    QTest::newRow("slow endless body without a length")
        << repeated("HTTP/1.1 200 OK\r\n\r\n", "OK", 100, 100) << Failed;
    // The same bytes followed by a close are accepted as "OK" further down; it is the silence that
    // makes this row fail.
    QTest::newRow("Content-Length 1000, short body, then silence")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nOK"),
                       Step::silent()}
        << Failed;

    // Size: the body held is at most 1 MiB, the status and header lines at most 1 MiB.
    const QByteArray block(64 * 1024, 'x');
    // The limit is passed in the sixteenth block: 2 + 16 * 65536 = 1048578 bytes, against 1048576
    // allowed.
    QTest::newRow("endless body without a length")
        << repeated("HTTP/1.1 200 OK\r\n\r\nOK", block, 200) << Failed;
    // Hexadecimal 10000 is 65536, the size of `block`, so each chunk is well formed and only the
    // sum is too large. Sixteen chunks make exactly 1 MiB; the seventeenth goes over.
    QTest::newRow("endless chunked body")
        << repeated("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                    "10000\r\n" + block + "\r\n", 200)
        << Failed;
    // "OK" and 1048574 filler bytes make 1048576, the largest body still accepted.
    QTest::newRow("body of exactly 1 MiB until close")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\n\r\nOK" + QByteArray(1024 * 1024 - 2, 'x'))}
        << "OK" + QString(1024 * 1024 - 2, u'x');
    QTest::newRow("body one byte over 1 MiB until close")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\n\r\nOK" + QByteArray(1024 * 1024 - 1, 'x'))}
        << Failed;
    // 1048577 is 1 MiB and one byte, and the body really has that length, so the size is the only
    // thing wrong.
    QTest::newRow("Content-Length over 1 MiB with a body to match")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n\r\nOK" +
                                  QByteArray(1024 * 1024 - 1, 'x'))}
        << Failed;
    // A length above the limit does not fail by itself: what counts is the body that arrives, here
    // two bytes before the close.
    QTest::newRow("huge Content-Length, short body, then close")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\nOK")}
        << "OK";
    QTest::newRow("Content-Length 1000, short body, then close")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nOK")} << "OK";
    // Each interim reply is 25 bytes, so 60000 of them make 1500000 bytes and exceed the 1 MiB for
    // status and header lines. The next row's 100 make only 2500 bytes and are skipped.
    QTest::newRow("endless run of 100 Continue replies")
        << repeated("", "HTTP/1.1 100 Continue\r\n\r\n", 60000) << Failed;
    QTest::newRow("a few 100 Continue replies, then the reply")
        << QList<Step>{Step::send(QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(100) + Ok2)}
        << "OK";
    // The first reply is complete after its two body bytes, so nothing behind it may reach the
    // text or turn it into a failure.
    QTest::newRow("endless run of 200 replies: the first counts")
        << repeated(Ok2, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nBAD", 1000) << "OK";
    // "HTTP/1.1 200 " is 13 bytes, hence the 16384 - 13: the line without its CR LF is exactly at
    // the limit. The next row has one filler byte more.
    QTest::newRow("status line of 16384 bytes")
        << QList<Step>{Step::send("HTTP/1.1 200 " + QByteArray(16384 - 13, 'x') +
                                  "\r\nContent-Length: 2\r\n\r\nOK")}
        << "OK";
    QTest::newRow("status line longer than 16384 bytes")
        << QList<Step>{Step::send("HTTP/1.1 200 " + QByteArray(16384 - 12, 'x') +
                                  "\r\nContent-Length: 2\r\n\r\nOK")}
        << Failed;
    QTest::newRow("status line without end") << repeated("HTTP/1.1 200 ", block, 100) << Failed;
    QTest::newRow("header line longer than 16384 bytes")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nX-Big: " + QByteArray(16384, 'x') +
                                  "\r\nContent-Length: 2\r\n\r\nOK")}
        << Failed;
    // A filler line is 22 bytes, so 5000 of them take 110000 bytes: many lines are fine as long as
    // their sum stays below 1 MiB.
    QTest::newRow("5000 header lines")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\n" +
                                  QByteArray("X-Filler: 0123456789\r\n").repeated(5000) +
                                  "Content-Length: 2\r\n\r\nOK")}
        << "OK";
    // Each send carries 22000 bytes of short lines, so the 48th passes 1 MiB although no single
    // line is too long.
    QTest::newRow("header block over 1 MiB")
        << repeated("HTTP/1.1 200 OK\r\n", QByteArray("X-Filler: 0123456789\r\n").repeated(1000),
                    60)
        << Failed;

    // Framing.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    QTest::newRow("chunk size not hexadecimal")
        << QList<Step>{Step::send(chunked + "zz\r\nOK\r\n0\r\n\r\n")} << Failed;
    // Number parsers such as strtol take a sign and, in base 16, a 0x prefix. This row and the
    // next require that a chunk size is made of hexadecimal digits alone.
    QTest::newRow("negative chunk size")
        << QList<Step>{Step::send(chunked + "-2\r\nOK\r\n0\r\n\r\n")} << Failed;
    QTest::newRow("chunk size with 0x")
        << QList<Step>{Step::send(chunked + "0x2\r\nOK\r\n0\r\n\r\n")} << Failed;
    // This is 2^64 + 2. Cut to 64 bits it would become 2, which fits the "OK" behind it, so an
    // unnoticed overflow would show as an accepted reply.
    QTest::newRow("overflowing chunk size")
        << QList<Step>{Step::send(chunked + "10000000000000002\r\nOK\r\n0\r\n\r\n")} << Failed;
    // Hexadecimal 100001 is 1048577, one byte over 1 MiB. The announced size is refused, unlike a
    // Content-Length that is too large.
    QTest::newRow("chunk size over 1 MiB")
        << QList<Step>{Step::send(chunked + "100001\r\nOK\r\n0\r\n\r\n")} << Failed;
    QTest::newRow("chunk data without its line end")
        << QList<Step>{Step::send(chunked + "2\r\nOKxx0\r\n\r\n")} << Failed;
    // The closing chunk of size 0 is absent, yet a close keeps what came, as it does for a short
    // Content-Length body.
    QTest::newRow("chunked body cut short by a close")
        << QList<Step>{Step::send(chunked + "2\r\nOK\r\n")} << "OK";
    QTest::newRow("negative Content-Length is read until close")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: -2\r\n\r\nOK")} << "OK";
    QTest::newRow("overflowing Content-Length is read until close")
        << QList<Step>{Step::send(
               "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nOK")}
        << "OK";

    // Bytes.
    QTest::newRow("binary body under a UTF-8 charset")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                  "Content-Length: 6\r\n\r\n" +
                                  QByteArray("\x00\x01OK\xff\x80", 6))}
        << QString::fromUtf16(u"\u0000\u0001OK\uFFFD\uFFFD", 6);
    // The expected text is Qt's own decoding of the same bytes, so the row does not fix how many
    // replacement characters each broken sequence gives.
    QTest::newRow("invalid UTF-8 under a UTF-8 charset")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Type: text/html;charset=utf8\r\n\r\n"
                                  "OK \xc3\x28 \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82")}
        << QString::fromUtf8("OK \xc3\x28 \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82");
    // Without a charset each byte becomes the character with the same number, so 0xff gives
    // U+00FF. The explicit length of 4 keeps the zero byte from ending the literal.
    QTest::newRow("binary body without a charset")
        << QList<Step>{Step::send("HTTP/1.0 200 OK\r\n\r\n" + QByteArray("OK\x00\xff", 4))}
        << QString::fromUtf16(u"OK\u0000\u00ff", 4);

    // Connections that end.
    QTest::newRow("close before the status line") << QList<Step>{Step::close()} << Failed;
    // A close is accepted as the end of a body only; before the headers are complete it is a
    // failure.
    QTest::newRow("close in the status line") << QList<Step>{Step::send("HTTP/1.1 2")} << Failed;
    QTest::newRow("close in the headers")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Len")} << Failed;
    QTest::newRow("reset before the status line") << QList<Step>{Step::reset()} << Failed;
    // The pause keeps the reset apart from the bytes before it. Unlike a close, a reset inside the
    // body discards the text received so far.
    QTest::newRow("reset in the middle of a Content-Length body")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nOK"),
                       Step::waitMs(200), Step::reset()}
        << Failed;
    QTest::newRow("reset in the middle of a body without a length")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\n\r\nOK"), Step::waitMs(200), Step::reset()}
        << Failed;
    QTest::newRow("reset in the middle of a chunked body")
        << QList<Step>{Step::send(chunked + "2\r\nOK\r\n"), Step::waitMs(200), Step::reset()}
        << Failed;
    QTest::newRow("reset right behind a complete reply")
        << QList<Step>{Step::send(Ok2), Step::reset()} << "OK";
}

// Plays one row's script and checks both the text and that exactly one request was made, so a
// client that tried again by itself would fail here.
void TestHostileReceivers::replies() {
    QFETCH(QList<Step>, script);
    QFETCH(QString, expected);
    if (const QString why = FakeReceiver::cannotPlay(script); !why.isEmpty())
        QSKIP(qPrintable(why));

    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    receiver.script(script);
    QElapsedTimer clock;
    clock.start();
    const QString reply =
        HttpGet(receiver.hostText() + ':' + receiver.portText() + "/?title=x", Short);
    // Printed before the checks, so a failing row reports its time as well.
    qInfo("%s: blocked %lld ms", QTest::currentDataTag(), clock.elapsed());
#ifdef Q_OS_WIN
    // Whether bytes that arrived before a reset can still be read is the system's: Linux keeps
    // them; Microsoft's documentation does not say, and Wine cannot send the reset to show it.
    if (reply == Failed && expected != Failed && FakeReceiver::resetsAfterSending(script))
        QSKIP("no reply on Windows, where Linux reads the reply that came before the reset: "
              "whether Windows keeps those bytes is not documented, and Wine cannot send a "
              "reset to compare");
#endif
    if (reply.size() > 100 || expected.size() > 100) {
        // QCOMPARE leaves the function when it fails, so the contents are compared only once the
        // sizes agree.
        QCOMPARE(reply.size(), expected.size()); // a short message instead of a megabyte dump
        QVERIFY(reply == expected);
    } else {
        QCOMPARE(reply, expected);
    }
    QCOMPARE(receiver.requests().size(), 1);
}

void TestHostileReceivers::bracketedIPv6Receiver_data() {
    QTest::addColumn<QList<Step>>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("answers") << QList<Step>{Step::send(Ok2)} << "OK";
    QTest::newRow("silent") << QList<Step>{Step::silent()} << Failed;
    QTest::newRow("reset mid-body")
        << QList<Step>{Step::send("HTTP/1.1 200 OK\r\n\r\nOK"), Step::waitMs(200), Step::reset()}
        << Failed;
}

void TestHostileReceivers::bracketedIPv6Receiver() {
    QFETCH(QList<Step>, script);
    QFETCH(QString, expected);
    if (const QString why = FakeReceiver::cannotPlay(script); !why.isEmpty())
        QSKIP(qPrintable(why));
    FakeReceiver receiver(FakeReceiver::Family::IPv6);
    // A machine without an IPv6 loopback address skips the test instead of failing it.
    if (!receiver.isListening())
        QSKIP("no ::1 on this machine");
    receiver.script(script);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(HttpGet("http://[::1]:" + receiver.portText() + "/?title=x", Short), expected);
    qInfo("IPv6 %s: blocked %lld ms", QTest::currentDataTag(), clock.elapsed());
}

// The receiver serves one connection at a time: each answer below proves that the hostile
// request before it let go of its connection.
void TestHostileReceivers::nextRequestWorksAfterEachHostileOne() {
    FakeReceiver receiver;
    const QString url = receiver.hostText() + ':' + receiver.portText() + "/?title=x";
    // These end in different ways: two by silence, before and inside a body, and one by size, as
    // 40 blocks of 64 KiB are 2.5 MiB.
    QList<QList<Step>> hostile{
        {Step::silent()},
        {Step::send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nOK"), Step::silent()},
        repeated("HTTP/1.1 200 OK\r\n\r\n", QByteArray(64 * 1024, 'x'), 40),
    };
    if (FakeReceiver::canReset())
        hostile.append({Step::send("HTTP/1.1 200 OK\r\n\r\nOK"), Step::waitMs(100), Step::reset()});
    for (const QList<Step>& script : hostile) {
        receiver.script(script);
        QCOMPARE(HttpGet(url, Short), Failed);
        receiver.answer(Ok2);
        QCOMPARE(HttpGet(url, Short), QString("OK"));
    }
    // Two connections for each script, one hostile and one answered: 6 in all, or 8 where a reset
    // can be sent.
    QCOMPARE(receiver.connectionCount(), 2 * hostile.size());
}

void TestHostileReceivers::slowNameLookups_data() {
    QTest::addColumn<int>("answerAfterMs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lookup never answers") << FakeLookup::Never << Failed;
    // 2500 ms lies between the connect time-out of 1000 ms and the 3000 ms for the whole request,
    // so only a lookup held to the connect time-out fails here.
    QTest::newRow("lookup answers after the connect time-out") << 2500 << Failed;
    QTest::newRow("lookup answers within the connect time-out") << 600 << "OK";
}

// The name's lookup counts against the connect time-out, however long the resolver would wait.
void TestHostileReceivers::slowNameLookups() {
    QFETCH(int, answerAfterMs);
    QFETCH(QString, expected);

    FakeReceiver receiver;
    receiver.answer(Ok2);
    FakeLookup lookup({QHostAddress(QHostAddress::LocalHost)}, answerAfterMs);
    QElapsedTimer clock;
    clock.start();
    const QString reply = HttpGet("http://receiver.test:" + receiver.portText() + "/?title=x",
                                  Short, lookup.function());
    const qint64 blocked = clock.elapsed();
    qInfo("%s: blocked %lld ms", QTest::currentDataTag(), blocked);
    QCOMPARE(reply, expected);
    // The second of slack allows for a slow machine, yet the bound of 2000 ms still catches a
    // client that waits for the answer at 2500 ms.
    QVERIFY2(blocked < Short.connectMs + 1000, qPrintable(QString::number(blocked)));
    // A lookup that fails or comes too late must not lead to a connection afterwards.
    QCOMPARE(receiver.connectionCount(), expected == Failed ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestHostileReceivers)
#include "tst_HostileReceivers.moc"
