// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"
#include "destinations/DestinationRequest.h"
#include "events/EventLog.h"
#include "support/FakeReceiver.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(DestinationKind)
Q_DECLARE_METATYPE(DestinationCharset)
Q_DECLARE_METATYPE(DestinationRequest::Kind)

namespace {

const QString Accents = QStringLiteral("Café “Ü” €");
const QString Song = QStringLiteral("Coração – Müller");

Destination destination(DestinationKind kind, const QString& url,
                        DestinationCharset charset = DestinationCharset::Utf8) {
    Destination d;
    d.id = QStringLiteral("d1");
    d.name = QStringLiteral("Extra");
    d.kind = kind;
    d.url = url;
    d.charset = charset;
    return d;
}

const QByteArray Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";

} // namespace

class TestDestinationRequest : public QObject {
    Q_OBJECT

private slots:
    void built_data();
    void built();
    void templateErrors_data();
    void templateErrors();
    void passwordsStayOutOfTheTarget();
    void wire_data();
    void wire();
    void logHidesThePassword();
};

void TestDestinationRequest::built_data() {
    QTest::addColumn<Destination>("dest");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("expected");

    using K = DestinationKind;
    using C = DestinationCharset;
    const QString plain = QStringLiteral("http://radio.example/np?t={title}");
    QTest::newRow("template, UTF-8 accents and quotes")
        << destination(K::HttpTemplate, plain) << Accents
        << QByteArray("http://radio.example/np?t=Caf%C3%A9%20%E2%80%9C%C3%9C%E2%80%9D%20%E2%82%AC");
    QTest::newRow("template, Windows-1252 has them all")
        << destination(K::HttpTemplate, plain, C::Ansi) << Accents
        << QByteArray("http://radio.example/np?t=Caf%E9%20%93%DC%94%20%80");
    QTest::newRow("template, Windows-1252 best fit for what it lacks")
        << destination(K::HttpTemplate, plain, C::Ansi) << QStringLiteral("Ωmega ő 𝄞")
        << QByteArray("http://radio.example/np?t=%3Fmega%20o%20%3F");
    QTest::newRow("template, reserved characters")
        << destination(K::HttpTemplate, plain) << QStringLiteral("A&B=C?D#E+F%G/H I~._-")
        << QByteArray("http://radio.example/np?t=A%26B%3DC%3FD%23E%2BF%25G%2FH%20I~._-");
    QTest::newRow("template, artist and song")
        << destination(K::HttpTemplate, QStringLiteral("https://x.example/a/{artist}?s={song}"))
        << QStringLiteral("Müller - Coração - Live")
        << QByteArray("https://x.example/a/M%C3%BCller?s=Cora%C3%A7%C3%A3o%20-%20Live");
    QTest::newRow("template, no separator: no artist")
        << destination(K::HttpTemplate, QStringLiteral("http://x.example/?a={artist}&s={song}"))
        << QStringLiteral("Jingle") << QByteArray("http://x.example/?a=&s=Jingle");
    Destination slash =
        destination(K::HttpTemplate, QStringLiteral("http://x.example/?a={artist}&s={song}"));
    slash.separator = QStringLiteral(" / ");
    QTest::newRow("template, separator of the setting")
        << slash << QStringLiteral("AC/DC / T.N.T. - Live")
        << QByteArray("http://x.example/?a=AC%2FDC&s=T.N.T.%20-%20Live");
    QTest::newRow("template, a value is never read as a placeholder")
        << destination(K::HttpTemplate, QStringLiteral("http://x.example/?t={title}&s={song}"))
        << QStringLiteral("{song}") << QByteArray("http://x.example/?t=%7Bsong%7D&s=%7Bsong%7D");
    Destination timed =
        destination(K::HttpTemplate, QStringLiteral("http://x.example/?t={title}&at={time}"));
    QTest::newRow("template, the time the song went out, with its offset")
        << timed << QStringLiteral("Tom & Jerry")
        << QByteArray("http://x.example/?t=Tom%20%26%20Jerry&at=2026-12-18T14%3A03%3A27%2B01%3A00");
    QTest::newRow("template, its own escapes in their normal form")
        << destination(K::HttpTemplate, QStringLiteral("http://x.example/%7e/?k=%2f&t={title}"))
        << QStringLiteral("x") << QByteArray("http://x.example/~/?k=%2F&t=x");

    Destination ice = destination(K::Icecast, QStringLiteral("http://127.0.0.1:8000/"));
    ice.mount = QStringLiteral("/live");
    QTest::newRow("Icecast")
        << ice << Song
        << QByteArray("http://127.0.0.1:8000/admin/metadata?mount=%2Flive&mode=updinfo"
                      "&charset=UTF-8&song=Cora%C3%A7%C3%A3o%20%E2%80%93%20M%C3%BCller");
    Destination sc1 = destination(K::Shoutcast1, QStringLiteral("http://sc.example:8000"));
    sc1.password = QStringLiteral("p&ss word");
    QTest::newRow("Shoutcast 1, Windows-1252")
        << sc1 << Song
        << QByteArray("http://sc.example:8000/admin.cgi?mode=updinfo&pass=p%26ss%20word"
                      "&song=Cora%E7%E3o%20%96%20M%FCller");
    Destination sc2 = destination(K::Shoutcast2, QStringLiteral("https://sc.example:8443/"));
    sc2.password = QStringLiteral("p&ss");
    sc2.streamId = 2;
    QTest::newRow("Shoutcast 2, UTF-8")
        << sc2 << Song
        << QByteArray("https://sc.example:8443/admin.cgi?sid=2&mode=updinfo&pass=p%26ss"
                      "&song=Cora%C3%A7%C3%A3o%20%E2%80%93%20M%C3%BCller");
}

void TestDestinationRequest::built() {
    QFETCH(Destination, dest);
    QFETCH(QString, title);
    QFETCH(QByteArray, expected);
    const DestinationRequest request = buildDestinationRequest(
        dest, title, QDateTime(QDate(2026, 12, 18), QTime(14, 3, 27), Qt::OffsetFromUTC, 3600));
    QCOMPARE(request.error.text, QString());
    QCOMPARE(request.kind, DestinationRequest::Kind::HttpGet);
    QCOMPARE(request.url, expected);
}

void TestDestinationRequest::templateErrors_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    QTest::newRow("another scheme") << "ftp://x.example/{title}"
                                    << "The template is not an http or https URL: "
                                       "ftp://x.example/Song";
    QTest::newRow("no scheme") << "x.example/?t={title}"
                               << "The template is not an http or https URL: x.example/?t=Song";
    QTest::newRow("a blank") << "http://x.example/now playing?t={title}"
                             << "The template is not a valid URL: "
                                "http://x.example/now playing?t=Song";
    QTest::newRow("no host") << "http:///?t={title}"
                             << "The template is no host in the URL: http:///?t=Song";
    QTest::newRow("a placeholder that is none")
        << "http://x.example/?t={Title}"
        << "The template is wrong: {Title} is not a placeholder: use {title}, {artist}, {song}, "
           "{time} or {password} (at character 21)";
    QTest::newRow("a brace not closed")
        << "http://x.example/?t={title"
        << "The template is wrong: The brace is not closed: a placeholder is {title}, {artist}, "
           "{song}, {time} or {password} (at character 21)";
}

void TestDestinationRequest::templateErrors() {
    QFETCH(QString, url);
    QFETCH(QString, error);
    const DestinationRequest request =
        buildDestinationRequest(destination(DestinationKind::HttpTemplate, url), "Song");
    QCOMPARE(request.kind, DestinationRequest::Kind::Invalid);
    QCOMPARE(request.error.text, error);
}

void TestDestinationRequest::passwordsStayOutOfTheTarget() {
    Destination sc1 = destination(DestinationKind::Shoutcast1, "http://sc.example:8000");
    sc1.password = "secret";
    QCOMPARE(buildDestinationRequest(sc1, "x").target(),
             QString("http://sc.example:8000/admin.cgi?mode=updinfo&pass=***&song=x"));
    const Destination userInfo =
        destination(DestinationKind::HttpTemplate, "http://ana:secret@x.example/?t={title}");
    QCOMPARE(buildDestinationRequest(userInfo, "x").target(), QString("http://x.example/?t=x"));

    Destination receiver = destination(DestinationKind::EventReceiver, QString());
    receiver.host = "http://127.0.0.1";
    receiver.port = "9000";
    const DestinationRequest raw = buildDestinationRequest(receiver, "A & B");
    QCOMPARE(raw.kind, DestinationRequest::Kind::RawEvent);
    QCOMPARE(raw.rawUrl, QString("http://127.0.0.1:9000/?title=A & B&songtype=S&duration=10000"));
}

// What Qt's client puts on the wire is what was built: no escape decoded, none added.
void TestDestinationRequest::wire_data() {
    QTest::addColumn<Destination>("dest");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("head");

    using K = DestinationKind;
    QTest::newRow("template, accents and reserved characters")
        << destination(K::HttpTemplate, "http://127.0.0.1:{port}/np?t={title}&a={artist}")
        << QStringLiteral("Café – A&B=C?D#E+F%G/H I - “Ü” €")
        << QByteArray("GET /np?t=Caf%C3%A9%20%E2%80%93%20A%26B%3DC%3FD%23E%2BF%25G%2FH%20I%20-%20"
                      "%E2%80%9C%C3%9C%E2%80%9D%20%E2%82%AC&a=Caf%C3%A9%20%E2%80%93%20A%26B%3DC%3FD"
                      "%23E%2BF%25G%2FH%20I HTTP/1.1\r\n");
    QTest::newRow("template, Windows-1252")
        << destination(K::HttpTemplate, "http://127.0.0.1:{port}/np?t={title}",
                       DestinationCharset::Ansi)
        << Accents << QByteArray("GET /np?t=Caf%E9%20%93%DC%94%20%80 HTTP/1.1\r\n");
    QTest::newRow("template, its own escapes and unreserved escapes")
        << destination(K::HttpTemplate, "http://127.0.0.1:{port}/%7e/%41?k=%2f&t={title}") << "x"
        << QByteArray("GET /~/A?k=%2F&t=x HTTP/1.1\r\n");
    Destination ice = destination(K::Icecast, "http://127.0.0.1:{port}");
    ice.mount = "/live";
    ice.user = "admin";
    ice.password = "hackme";
    QTest::newRow("Icecast")
        << ice << Song
        << QByteArray("GET /admin/metadata?mount=%2Flive&mode=updinfo&charset=UTF-8"
                      "&song=Cora%C3%A7%C3%A3o%20%E2%80%93%20M%C3%BCller HTTP/1.1\r\n");
    Destination sc1 = destination(K::Shoutcast1, "http://127.0.0.1:{port}/");
    sc1.password = "p&ss";
    QTest::newRow("Shoutcast 1")
        << sc1 << Song
        << QByteArray("GET /admin.cgi?mode=updinfo&pass=p%26ss&song=Cora%E7%E3o%20%96%20M%FCller"
                      " HTTP/1.1\r\n");
    Destination sc2 = destination(K::Shoutcast2, "http://127.0.0.1:{port}/");
    sc2.password = "p&ss";
    sc2.streamId = 3;
    QTest::newRow("Shoutcast 2")
        << sc2 << Song
        << QByteArray("GET /admin.cgi?sid=3&mode=updinfo&pass=p%26ss"
                      "&song=Cora%C3%A7%C3%A3o%20%E2%80%93%20M%C3%BCller HTTP/1.1\r\n");
    Destination receiver = destination(K::EventReceiver, QString());
    receiver.host = "http://127.0.0.1";
    receiver.port = "{port}";
    QTest::newRow("event receiver, as the window sends it")
        << receiver << QStringLiteral("Ça & Co")
        << QByteArray("GET /?title=Ca & Co&songtype=S&duration=10000 HTTP/1.1\r\n"
                      "Host: 127.0.0.1:{port}\r\nAccept: text/html, */*\r\n"
                      "Accept-Encoding: identity\r\n"
                      "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n\r\n");
}

void TestDestinationRequest::wire() {
    QFETCH(Destination, dest);
    QFETCH(QString, title);
    QFETCH(QByteArray, head);

    FakeReceiver receiver;
    receiver.answer(Ok);
    const QString port = receiver.portText();
    dest.url.replace("{port}", port);
    dest.port.replace("{port}", port);
    head.replace("{port}", port.toLatin1());

    DestinationHub hub;
    hub.setDestinations({dest});
    hub.song(title);
    QVERIFY(receiver.waitForRequests(1, 5000));
    const QByteArray request = receiver.requests().at(0);
    QVERIFY2(request.startsWith(head), request.constData());
    if (!dest.password.isEmpty() && dest.kind == DestinationKind::Icecast)
        QVERIFY2(request.contains("\r\nAuthorization: Basic YWRtaW46aGFja21l\r\n"),
                 request.constData());
    QTRY_COMPARE(hub.result(dest.id).state, DestinationResult::State::Delivered);
}

void TestDestinationRequest::logHidesThePassword() {
    QTemporaryDir folder;
    EventLog log(folder.filePath("velumar.log"));
    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n");
    Destination sc1 =
        destination(DestinationKind::Shoutcast1, "http://127.0.0.1:" + receiver.portText());
    sc1.name = "Stream";
    sc1.password = "Sesame42";
    Destination ice = destination(DestinationKind::Icecast,
                                  "http://source:Sesame42@127.0.0.1:" + receiver.portText());
    ice.id = "d2";
    ice.name = "Ice";
    ice.mount = "/m";

    DestinationHub hub;
    hub.setLog(&log);
    hub.setSchedule(RetrySchedule({60000}));
    hub.setDestinations({sc1, ice});
    hub.song("Song");
    QTRY_COMPARE(hub.failing(), 2);
    const QByteArray text = TestFiles::readFile(log.path());
    QVERIFY2(text.contains("Stream: ") && text.contains("Ice: "), text.constData());
    QVERIFY2(text.contains("pass=***"), text.constData());
    QVERIFY2(!text.contains("Sesame42"), text.constData());
}

QTEST_GUILESS_MAIN(TestDestinationRequest)
#include "tst_DestinationRequest.moc"
