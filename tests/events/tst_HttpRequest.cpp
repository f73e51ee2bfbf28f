// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpRequest.h"
#include "events/WireBytes.h"
#include "support/Wine.h"

#include <QTest>

#include <algorithm>

namespace {

// The four headers every request carries after Host, then the empty line.
const QByteArray Tail = "Accept: text/html, */*\r\n"
                        "Accept-Encoding: identity\r\n"
                        "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
                        "\r\n";

// The bytes of a non-ASCII row: on Windows what Wine's conversion to code page 20127 gives,
// elsewhere what our own best fit gives. Microsoft publishes best-fit tables only for its ANSI
// code pages (874, 932 to 950, 1250 to 1258), none for 20127, so Windows itself may pick other
// look-alikes than Wine: see differenceFromWine.
QByteArray wineOrOurs(const char* wine, const char* ours) {
#ifdef Q_OS_WIN
    Q_UNUSED(ours);
    return QByteArray(wine);
#else
    Q_UNUSED(wine);
    return QByteArray(ours);
#endif
}

// On Windows itself, for text beyond ASCII whose bytes are not Wine's: the difference, to be
// reported instead of failed, since the expected bytes are only what Wine gives. Empty
// everywhere else, where the row's bytes hold as they stand.
QString differenceFromWine(const QString& text, const QByteArray& actual,
                           const QByteArray& expected) {
    const bool beyondAscii =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
#ifdef Q_OS_WIN
    if (beyondAscii && actual != expected && !runningUnderWine())
        return QStringLiteral("Windows gives \"%1\" where Wine gives \"%2\": the expected bytes "
                              "are Wine's, since Microsoft publishes no best-fit table for code "
                              "page 20127")
            .arg(QString::fromLatin1(actual), QString::fromLatin1(expected));
#else
    Q_UNUSED(beyondAscii);
    Q_UNUSED(actual);
    Q_UNUSED(expected);
#endif
    return QString();
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

class TestHttpRequest : public QObject {
    Q_OBJECT

private slots:
    void buildsRequest_data();
    void buildsRequest();
    void refusesUrl_data();
    void refusesUrl();
    void wireBytes_data();
    void wireBytes();
};

void TestHttpRequest::buildsRequest_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("head"); // request line and Host header

    QTest::newRow("song event, raw spaces")
        << "http://127.0.0.1:8181/?title=Artist - Song&songtype=S&duration=10000"
        << "127.0.0.1" << false << 8181
        << QByteArray("GET /?title=Artist - Song&songtype=S&duration=10000 HTTP/1.1\r\n"
                      "Host: 127.0.0.1:8181\r\n");
    QTest::newRow("DJ message")
        << "http://127.0.0.1:8181/?title=Back in five&songtype=A&duration=3000"
        << "127.0.0.1" << false << 8181
        << QByteArray("GET /?title=Back in five&songtype=A&duration=3000 HTTP/1.1\r\n"
                      "Host: 127.0.0.1:8181\r\n");
    QTest::newRow("backslash becomes slash")
        << "http://h:1/?title=AC\\DC"
        << "h" << false << 1 << QByteArray("GET /?title=AC/DC HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("backslash before the path")
        << "http:\\\\h:1\\?title=x"
        << "h" << false << 1 << QByteArray("GET /?title=x HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("hash, second ?, & and % kept raw")
        << "http://h:1/?title=#1 ?a=b&c %41+&songtype=A"
        << "h" << false << 1
        << QByteArray("GET /?title=#1 ?a=b&c %41+&songtype=A HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("empty title") << "http://h:1/?title=&songtype=S"
                                 << "h" << false << 1
                                 << QByteArray("GET /?title=&songtype=S HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("port 80 not in Host")
        << "http://h:80/?t=x"
        << "h" << false << 80 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h\r\n");
    QTest::newRow("port 080 kept as typed")
        << "http://h:080/?t=x"
        << "h" << false << 80 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h:080\r\n");
    QTest::newRow("port not a number: 80, text in Host")
        << "http://h:8o/?t=x"
        << "h" << false << 80 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h:8o\r\n");
    QTest::newRow("host with a path: port text lands in the path")
        << "http://h/radio:8181/?t=x"
        << "h" << false << 80 << QByteArray("GET /radio:8181/?t=x HTTP/1.1\r\nHost: h\r\n");
    QTest::newRow("host with a trailing slash")
        << "http://h/:8181/?t=x"
        << "h" << false << 80 << QByteArray("GET /:8181/?t=x HTTP/1.1\r\nHost: h\r\n");
    QTest::newRow("no path, no query")
        << "http://h:1"
        << "h" << false << 1 << QByteArray("GET / HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("no path before the query")
        << "http://h:1?t=x"
        << "h" << false << 1 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("scheme in any case")
        << "HTTP://h/?t=x"
        << "h" << false << 80 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h\r\n");
    QTest::newRow("other scheme with a port spoken as http")
        << "ftp://h:21/?t=x"
        << "h" << false << 21 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h:21\r\n");
    QTest::newRow("user info dropped")
        << "http://me:secret@h:1/?t=x"
        << "h" << false << 1 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("bracketed IPv6")
        << "http://[::1]:8181/?t=x"
        << "::1" << true << 8181 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: ::1:8181\r\n");
    QTest::newRow("bracketed IPv6 without port")
        << "http://[fe80::1]/?t=x"
        << "fe80::1" << true << 80 << QByteArray("GET /?t=x HTTP/1.1\r\nHost: fe80::1\r\n");
    QTest::newRow("://, @ and : inside the query")
        << "http://h:1/?title=see http://a@b:2/"
        << "h" << false << 1
        << QByteArray("GET /?title=see http://a@b:2/ HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("CR and LF in the target escaped")
        << "http://h:1/?title=a\r\nX-Evil: 1\r\n\r\nb&c"
        << "h" << false << 1
        << QByteArray("GET /?title=a%0D%0AX-Evil: 1%0D%0A%0D%0Ab&c HTTP/1.1\r\nHost: h:1\r\n");
    QTest::newRow("non-ASCII title, one byte each")
        << QString::fromUtf8("http://h:1/?title=Coração – “Olá” 日本 😀") << "h" << false << 1
        << QByteArray("GET /?title=Coracao - \"Ola\" ?? " + wineOrOurs("??", "?") +
                      " HTTP/1.1\r\nHost: h:1\r\n");
}

void TestHttpRequest::buildsRequest() {
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(bool, ipv6);
    QFETCH(int, port);
    QFETCH(QByteArray, head);

    const std::optional<HttpRequest> request = buildHttpRequest(url);
    QVERIFY(request.has_value());
    QCOMPARE(request->host, host);
    QCOMPARE(request->ipv6, ipv6);
    QCOMPARE(int(request->port), port);
    QVERIFY(isAscii(request->bytes));
    if (const QString difference = differenceFromWine(url, request->bytes, head + Tail);
        !difference.isEmpty())
        QSKIP(qPrintable(difference));
    QCOMPARE(request->bytes, head + Tail);
}

void TestHttpRequest::refusesUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("bare host without ://") << "127.0.0.1:8181/?title=x";
    QTest::newRow("bare host, :// only in the title") << "h:1/?title=http://evil:81/";
    QTest::newRow("https") << "https://h:443/?t=x";
    QTest::newRow("HTTPS in capitals") << "HTTPS://h/?t=x";
    QTest::newRow("unknown scheme without port") << "ftp://h/?t=x";
    QTest::newRow("empty scheme") << "://h:1/?t=x";
    QTest::newRow("empty host") << "http://:8181/?t=x";
    QTest::newRow("port 0") << "http://h:0/?t=x";
    QTest::newRow("port 65536") << "http://h:65536/?t=x";
    QTest::newRow("port far too large") << "http://h:99999999999999999999999/?t=x";
    QTest::newRow("blank inside the host") << "http://my host:1/?t=x";
    QTest::newRow("tab inside the host") << "http://h\t:1/?t=x";
    QTest::newRow("line break in the host") << "http://h\r\nX-Evil: 1:1/?t=x";
    QTest::newRow("blank inside the port") << "http://h:81 81/?t=x";
    QTest::newRow("unclosed bracket") << "http://[::1:1/?t=x";
    QTest::newRow("text after the bracket") << "http://[::1]x:1/?t=x";
}

void TestHttpRequest::refusesUrl() {
    QFETCH(QString, url);
    QVERIFY(!buildHttpRequest(url).has_value());
}

void TestHttpRequest::wireBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII as itself, controls included")
        << QString::fromLatin1("A~ \t\x7F", 5) << QByteArray("A~ \t\x7F");
    QTest::newRow("accented letters keep their base")
        << QString::fromUtf8("éèçÃñÜÅ") << QByteArray("eecAnUA");
    QTest::newRow("compatibility forms") << QString::fromUtf8("Ｋ²") << QByteArray("K2");
    // Wine's conversion has fewer look-alikes than ours, a few others ("‚" as a comma, "…" as a
    // full stop), and gives a "?" for each half of a pair outside the BMP.
    QTest::newRow("quotes") << QString::fromUtf8("‘’‚‛′“”„‟″")
                            << wineOrOurs("'',?'\"\"\"??", "'''''\"\"\"\"\"");
    QTest::newRow("dashes") << QString::fromUtf8("‐‑‒–—―") << wineOrOurs("--?--?", "------");
    QTest::newRow("no-break space") << QString::fromUtf8("a\u00A0b") << QByteArray("a b");
    QTest::newRow("no single base letter")
        << QString::fromUtf8("ßØﬁ½€…") << wineOrOurs("?O???.", "??????");
    QTest::newRow("pair outside the BMP") << QString::fromUtf8("a😀b") << wineOrOurs("a??b", "a?b");
    QTest::newRow("lone surrogates")
        << QString(QChar(0xD800)) + "x" + QChar(0xDC00) << QByteArray("?x?");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestHttpRequest::wireBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QByteArray actual = toWireBytes(text);
    // What the request needs on every system: ASCII only, one byte for each character, where a
    // pair outside the BMP may count as one character or as two.
    QVERIFY(isAscii(actual));
    QVERIFY(actual.size() >= text.toUcs4().size() && actual.size() <= text.size());
    if (const QString difference = differenceFromWine(text, actual, bytes); !difference.isEmpty())
        QSKIP(qPrintable(difference));
    QCOMPARE(actual, bytes);
}

QTEST_APPLESS_MAIN(TestHttpRequest)
#include "tst_HttpRequest.moc"
