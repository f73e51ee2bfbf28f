// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpReply.h"

#include <QTest>

namespace {

enum class Outcome { Accepted, Failed };

// How the rows end: some replies are complete by their framing, others only when the peer closes.
enum class Ending { ByFraming, AtClose };

QByteArray ok200(const QByteArray& headersAndBody) {
    return "HTTP/1.1 200 OK\r\n" + headersAndBody;
}

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Ending)

class TestHttpReply : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void ignoresBytesAfterTheEnd();
};

void TestHttpReply::parse_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("text");

    const auto A = Outcome::Accepted;
    const auto F = Outcome::Failed;
    const auto Framing = Ending::ByFraming;
    const auto Close = Ending::AtClose;

    // Status lines.
    QTest::newRow("200 with Content-Length")
        << ok200("Content-Length: 2\r\n\r\nOK") << A << Framing << "OK";
    QTest::newRow("200 without reason phrase")
        << QByteArray("HTTP/1.0 200\r\nContent-Length: 6\r\n\r\nNOT OK") << A << Framing
        << "NOT OK";
    QTest::newRow("201 accepted") << QByteArray(
                                         "HTTP/1.1 201 Created\r\nContent-Length: 1\r\n\r\nx")
                                  << A << Framing << "x";
    QTest::newRow("LF-only line ends")
        << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nOK") << A << Framing << "OK";
    QTest::newRow("100 continue skipped with its headers")
        << QByteArray("HTTP/1.1 100 Continue\r\nContent-Length: 0\r\nLocation: /x\r\n\r\n"
                      "HTTP/1.1 100 Continue\r\n\r\n"
                      "HTTP/1.1 200 OK\r\n\r\nbody")
        << A << Close << "body";
    QTest::newRow("101 fails") << QByteArray("HTTP/1.1 101 Switching\r\n\r\n") << F << Framing
                               << "";
    QTest::newRow("302 with Location fails")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://x/\r\nContent-Length: 2\r\n\r\nOK")
        << F << Framing << "";
    QTest::newRow("301 without Location fails")
        << QByteArray("HTTP/1.1 301 Moved\r\nContent-Length: 2\r\n\r\nOK") << F << Framing << "";
    QTest::newRow("304 fails") << QByteArray("HTTP/1.1 304 Not Modified\r\n\r\n") << F << Framing
                               << "";
    QTest::newRow("404 fails whatever the body")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nOK") << F << Framing
        << "";
    QTest::newRow("500 fails") << QByteArray("HTTP/1.1 500 Oops\r\n\r\nOK") << F << Framing << "";
    QTest::newRow("200 with Location fails")
        << ok200("location: /elsewhere\r\nContent-Length: 2\r\n\r\nOK") << F << Framing << "";
    QTest::newRow("status without a number fails")
        << QByteArray("HTTP/1.1 OK\r\n\r\nOK") << F << Framing << "";
    QTest::newRow("status line without a space fails")
        << QByteArray("HTTP/1.1\r\n\r\nOK") << F << Framing << "";
    QTest::newRow("not HTTP at all fails") << QByteArray("\r\nOK") << F << Framing << "";

    // Framing.
    QTest::newRow("204 has no body")
        << QByteArray("HTTP/1.1 204 No Content\r\n\r\nOK") << A << Framing << "";
    QTest::newRow("Content-Length 0") << ok200("Content-Length: 0\r\n\r\nOK") << A << Framing << "";
    QTest::newRow("Content-Length early close ends the body")
        << ok200("Content-Length: 10\r\n\r\nOK") << A << Close << "OK";
    QTest::newRow("without Content-Length: until close")
        << ok200("Content-Type: text/plain\r\n\r\nNOT OK\r\n") << A << Close << "NOT OK\r\n";
    QTest::newRow("Content-Length not a number: until close")
        << ok200("Content-Length: 2x\r\n\r\nOK!") << A << Close << "OK!";
    QTest::newRow("negative Content-Length: until close")
        << ok200("Content-Length: -1\r\n\r\nOK!") << A << Close << "OK!";
    QTest::newRow("headers cut by the close fail")
        << ok200("Content-Length: 2\r\n") << F << Close << "";
    QTest::newRow("chunked with extension and trailer")
        << ok200("Transfer-Encoding: chunked\r\nContent-Length: 1\r\n\r\n"
                 "2\r\nOK\r\n3;name=value\r\n ok\r\n0\r\n\r\n")
        << A << Framing << "OK ok";
    QTest::newRow("chunked in any case, hex sizes, one trailer line")
        << ok200("transfer-encoding: gzip, CHUNKED\r\n\r\na\r\n0123456789\r\nF \r\n"
                 "ABCDEFGHIJKLMNO\r\n0\r\nX-Trailer: 1\r\n")
        << A << Framing << "0123456789ABCDEFGHIJKLMNO";
    QTest::newRow("chunked cut by the close keeps what came")
        << ok200("Transfer-Encoding: chunked\r\n\r\n5\r\nOK") << A << Close << "OK";
    QTest::newRow("chunk size not hex fails")
        << ok200("Transfer-Encoding: chunked\r\n\r\nzz\r\nOK\r\n0\r\n\r\n") << F << Framing << "";
    QTest::newRow("chunk longer than its size fails")
        << ok200("Transfer-Encoding: chunked\r\n\r\n1\r\nOK\r\n0\r\n\r\n") << F << Framing << "";

    // Decoding.
    QTest::newRow("charset utf-8 in lower case")
        << ok200("Content-Type: text/plain; charset=utf-8\r\n\r\nOl\xc3\xa1") << A << Close
        << QString::fromUtf8("Olá");
    QTest::newRow("charset UTF8 quoted")
        << ok200("Content-Type: text/html;CHARSET=\"UTF8\"\r\n\r\nOl\xc3\xa1") << A << Close
        << QString::fromUtf8("Olá");
    QTest::newRow("no charset: byte by byte") << ok200("Content-Type: text/plain\r\n\r\nOl\xc3\xa1")
                                              << A << Close << QString::fromUtf8("OlÃ¡");
    QTest::newRow("no Content-Type: byte by byte")
        << ok200("\r\n\xe9\x80\xff") << A << Close << QString::fromUtf8("é\u0080ÿ");
    QTest::newRow("other charset: byte by byte")
        << ok200("Content-Type: text/plain; charset=windows-1252\r\n\r\n\x80") << A << Close
        << QString(QChar(0x80));
    QTest::newRow("malformed UTF-8 becomes U+FFFD")
        << ok200("Content-Type: text/plain; charset=utf-8\r\n\r\nO\xffK") << A << Close
        << QString::fromUtf8("O\uFFFDK");

    // Bounds and early ends.
    const QByteArray headerOf16384 = "X: " + QByteArray(16384 - 3, 'a') + "\r\n";
    QTest::newRow("header line of 16384 bytes accepted")
        << ok200(headerOf16384 + "Content-Length: 2\r\n\r\nOK") << A << Framing << "OK";
    QTest::newRow("header line of 16385 bytes fails")
        << ok200("X: " + QByteArray(16384 - 2, 'a') + "\r\n\r\nOK") << F << Framing << "";
    QTest::newRow("status line too long fails before its end")
        << "HTTP/1.1 200 " + QByteArray(20000, 'a') << F << Framing << "";
    QByteArray manyHeaders;
    for (int i = 0; i < 80; ++i)
        manyHeaders += headerOf16384;
    QTest::newRow("header block over 1 MiB fails")
        << ok200(manyHeaders + "Content-Length: 2\r\n\r\nOK") << F << Framing << "";
    const QByteArray mebibyte(1048576, 'k');
    QTest::newRow("body of 1 MiB until close accepted")
        << ok200("\r\n" + mebibyte) << A << Close << QString::fromLatin1(mebibyte);
    QTest::newRow("body over 1 MiB until close fails")
        << ok200("\r\n" + mebibyte + "k") << F << Framing << "";
    QTest::newRow("Content-Length over 1 MiB: a short body is taken at the close")
        << ok200("Content-Length: 999999999999\r\n\r\nOK") << A << Close << "OK";
    QTest::newRow("Content-Length over 1 MiB fails once the body passes 1 MiB")
        << ok200("Content-Length: 1048577\r\n\r\n" + mebibyte + "k") << F << Framing << "";
    QTest::newRow("chunks over 1 MiB fail") << ok200("Transfer-Encoding: chunked\r\n\r\n80000\r\n" +
                                                     QByteArray(0x80000, 'k') + "\r\n80001\r\n")
                                            << F << Framing << "";
    QTest::newRow("close before anything fails") << QByteArray() << F << Close << "";
    QTest::newRow("close before the status line is complete fails")
        << QByteArray("HTTP/1.1 200 OK") << F << Close << "";
}

void TestHttpReply::parse() {
    QFETCH(QByteArray, reply);
    QFETCH(Outcome, outcome);
    QFETCH(Ending, ending);
    QFETCH(QString, text);

    const HttpReply::State final =
        outcome == Outcome::Accepted ? HttpReply::State::Done : HttpReply::State::Failed;
    const HttpReply::State beforeClose =
        ending == Ending::AtClose ? HttpReply::State::NeedMore : final;

    const auto check = [&](HttpReply& parser) {
        QCOMPARE(parser.state(), beforeClose);
        QCOMPARE(parser.peerClosed(), final);
        QCOMPARE(parser.text(), text);
    };

    HttpReply whole;
    whole.feed(reply);
    check(whole);

    if (reply.size() <= 20000) {
        // The reply as a trickling receiver sends it.
        HttpReply trickled;
        for (char byte : reply)
            trickled.feed(QByteArrayView(&byte, 1));
        check(trickled);
    }
}

void TestHttpReply::ignoresBytesAfterTheEnd() {
    HttpReply reply;
    QCOMPARE(reply.feed("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK"), HttpReply::State::Done);
    QCOMPARE(reply.feed("HTTP/1.1 500 Oops\r\n\r\n"), HttpReply::State::Done);
    QCOMPARE(reply.statusCode(), 200);
    QCOMPARE(reply.text(), QString("OK"));
    QCOMPARE(HttpReply::parse("HTTP/1.1 200 OK\r\n\r\nOK"), std::optional<QString>("OK"));
    QCOMPARE(HttpReply::parse("HTTP/1.1 404 No\r\n\r\nOK"), std::nullopt);
}

QTEST_APPLESS_MAIN(TestHttpReply)
#include "tst_HttpReply.moc"
