// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongSender.h"
#include "support/FakeReceiver.h"

#include <QTest>

namespace {

const HttpTimeouts Short{1000, 1000, 2000};

TCurrentSong songTitled(const QString& title) {
    TCurrentSong song;
    song.Title = title;
    song.Duration = "10000";
    song.SongType = "S";
    return song;
}

} // namespace

class TestSongSender : public QObject {
    Q_OBJECT

private slots:
    void sameTitleIsNotSent();
    void titleDifferingInCaseIsSent();
    void replyAcceptance_data();
    void replyAcceptance();
    void failureIsNotAccepted();
};

void TestSongSender::sameTitleIsNotSent() {
    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    TCurrentSong oldSong = songTitled("Artist - Song");
    oldSong.Artist = "differs, but only titles count";
    const QString reply = SendCurrentSong(receiver.hostText(), receiver.portText(),
                                          songTitled("Artist - Song"), oldSong, Short);
    QCOMPARE(reply, QString());
    QVERIFY(!ReplyAccepted(reply));
    QVERIFY(!receiver.waitForRequests(1, 200));
    QCOMPARE(receiver.connectionCount(), 0);
}

void TestSongSender::titleDifferingInCaseIsSent() {
    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    const QString reply =
        SendCurrentSong(" " + receiver.hostText() + " ", receiver.portText() + " ",
                        songTitled("Artist - SONG"), songTitled("Artist - Song"), Short);
    QCOMPARE(reply, QString("OK"));
    QCOMPARE(receiver.requests().size(), 1);
    QVERIFY(receiver.requests().at(0).startsWith(
        "GET /?title=Artist - SONG&songtype=S&duration=10000 HTTP/1.1\r\nHost: 127.0.0.1:" +
        QByteArray::number(receiver.port()) + "\r\n"));
}

void TestSongSender::replyAcceptance_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << QByteArray("OK") << true;
    QTest::newRow("ok in lower case") << QByteArray("ok") << false;
    QTest::newRow("Ok") << QByteArray("Ok") << false;
    QTest::newRow("NOT OK holds OK") << QByteArray("NOT OK") << true;
    QTest::newRow("OK inside a word") << QByteArray("BROKEN?NOOK") << true;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSongSender::replyAcceptance() {
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\n\r\n" + body);
    const QString reply = SendCurrentSong(receiver.hostText(), receiver.portText(),
                                          songTitled("New"), songTitled("Old"), Short);
    QCOMPARE(reply, QString::fromLatin1(body));
    QCOMPARE(ReplyAccepted(reply), accepted);
}

void TestSongSender::failureIsNotAccepted() {
    const QString reply =
        SendCurrentSong("http://127.0.0.1", QString::number(FakeReceiver::unusedPort()),
                        songTitled("New"), songTitled("Old"), Short);
    QCOMPARE(reply, QString("ERROR: Connection failed!"));
    QVERIFY(!ReplyAccepted(reply));
}

QTEST_GUILESS_MAIN(TestSongSender)
#include "tst_SongSender.moc"
