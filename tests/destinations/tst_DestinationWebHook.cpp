// SPDX-License-Identifier: GPL-3.0-or-later
// The web hook: the POST built from its templates, the bytes a server gets, its redirects, and
// its key, which goes to its own origin alone and into no text.
#include "destinations/DestinationHub.h"
#include "destinations/DestinationRequest.h"
#include "support/FakeReceiver.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(BodyFormat)
Q_DECLARE_METATYPE(DestinationResult::State)

namespace {

const QByteArray Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
const QHostAddress Elsewhere(QStringLiteral("127.0.0.2")); // another host, on loopback too
const QString Key = QStringLiteral("k3y/+ z");
const QString Tom = QStringLiteral("Tom & Jerry - Cat \"1\"");
const QDateTime Started(QDate(2026, 12, 18), QTime(14, 3, 27), Qt::OffsetFromUTC, 3600);

Destination hook(const QString& url) {
    Destination d;
    d.id = "h";
    d.name = "Chat";
    d.kind = DestinationKind::WebHook;
    d.url = url;
    d.password = Key;
    return d;
}

// The body of a recorded request: what follows its head.
QByteArray bodyOf(const QByteArray& request) {
    const qsizetype end = request.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : request.mid(end + 4);
}

bool hasHeader(const QByteArray& request, const QByteArray& name) {
    return request.left(request.indexOf("\r\n\r\n"))
        .toLower()
        .contains("\r\n" + name.toLower() + ":");
}

QList<FakeReceiver::Step> redirectTo(int status, const QByteArray& location) {
    return {FakeReceiver::Step::send("HTTP/1.1 " + QByteArray::number(status) +
                                     " Moved\r\nLocation: " + location +
                                     "\r\nContent-Length: 0\r\n\r\n"),
            FakeReceiver::Step::close()};
}

} // namespace

class TestDestinationWebHook : public QObject {
    Q_OBJECT

private slots:
    void built_data();
    void built();
    void refused_data();
    void refused();
    void wire_data();
    void wire();
    void redirects_data();
    void redirects();
    void retryKeepsTheTimeItFirstWentOut();
};

// The request as built, for headers "Name: value" in order.
void TestDestinationWebHook::built_data() {
    QTest::addColumn<Destination>("dest");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<bool>("needsCredentials");
    QTest::addColumn<QString>("target");

    const Destination json = hook("https://chat.example/hooks/1");
    QTest::newRow("JSON by default")
        << json
        << QByteArray(R"({"title": "Tom & Jerry - Cat \"1\"", "artist": "Tom & Jerry", )"
                      R"("song": "Cat \"1\"", "time": "2026-12-18T14:03:27+01:00"})")
        << QByteArray("application/json") << QStringList() << false
        << "https://chat.example/hooks/1";

    Destination form = hook("https://chat.example/hooks/{password}?t={title}");
    form.bodyFormat = BodyFormat::Form;
    form.bodyTemplate = "text={title}&at={time}";
    form.headerLines = {"Authorization: Bearer {password}", "X-Title: {title}",
                        "Cookie: session=abc", "content-type: text/plain; charset=utf-8"};
    QTest::newRow("a form, a key in the address and a header, the type of the user's")
        << form
        << QByteArray(
               "text=Tom%20%26%20Jerry%20-%20Cat%20%221%22&at=2026-12-18T14%3A03%3A27%2B01%3A00")
        << QByteArray()
        << QStringList{"Authorization: Bearer " + Key, "X-Title: " + Tom, "Cookie: session=abc",
                       "content-type: text/plain; charset=utf-8"}
        << true << "https://chat.example/hooks/***?t=Tom%20%26%20Jerry%20-%20Cat%20%221%22";
}

void TestDestinationWebHook::built() {
    QFETCH(Destination, dest);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QStringList, headers);
    QFETCH(bool, needsCredentials);
    QFETCH(QString, target);
    const DestinationRequest request = buildDestinationRequest(dest, Tom, Started);
    QCOMPARE(request.error, QString());
    QCOMPARE(request.kind, DestinationRequest::Kind::HttpPost);
    QCOMPARE(request.body, body);
    QCOMPARE(request.contentType, contentType);
    QStringList lines;
    for (const DestinationRequest::Header& header : request.headers)
        lines << QString::fromUtf8(header.name + ": " + header.value);
    QCOMPARE(lines, headers);
    QCOMPARE(request.needsCredentials, needsCredentials);
    QCOMPARE(request.target(), target);
}

void TestDestinationWebHook::refused_data() {
    QTest::addColumn<Destination>("dest");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("error");
    Destination injected = hook("http://x.example/");
    injected.headerLines = {"X-Ok: 1", "X-Title: {title}"};
    QTest::newRow("a title that would add a header line")
        << injected << "A\r\nX-Admin: yes"
        << "Header line 2 (X-Title) holds a line break or another control character once filled "
           "in: not sent";
    Destination body = hook("http://x.example/");
    body.bodyTemplate = R"({"key": "{password}"})";
    QTest::newRow("the key in the body")
        << body << "A"
        << "The body template is wrong: {password} cannot go into a body, only into a header line "
           "or the address (at character 10)";
    Destination line = hook("http://x.example/");
    line.headerLines = {"X-Ok: 1", "Transfer-Encoding: chunked"};
    QTest::newRow("a header line of the request's own")
        << line << "A"
        << "Header line 2 is wrong: Transfer-Encoding is set by the request itself (at character "
           "1)";
    QTest::newRow("an address with a fault")
        << hook("http://x.example/{titel}") << "A"
        << "The address is wrong: {titel} is not a placeholder: use {title}, {artist}, {song}, "
           "{time} or {password} (at character 18)";
    QTest::newRow("an address that is none")
        << hook("chat.example/{password}") << "A"
        << "The address is not an http or https URL: chat.example/***";
}

void TestDestinationWebHook::refused() {
    QFETCH(Destination, dest);
    QFETCH(QString, title);
    QFETCH(QString, error);
    const DestinationRequest request = buildDestinationRequest(dest, title, Started);
    QCOMPARE(request.kind, DestinationRequest::Kind::Invalid);
    QCOMPARE(request.error, error);
}

// What the server reads, byte for byte, "Tom & Jerry" escaped for each format.
void TestDestinationWebHook::wire_data() {
    QTest::addColumn<BodyFormat>("format");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body"); // %T: the time, as the request carries it
    QTest::newRow("JSON") << BodyFormat::Json << QByteArray("application/json")
                          << QByteArray(R"({"title": "Tom & Jerry - Cat \"1\"", )"
                                        R"("artist": "Tom & Jerry", "song": "Cat \"1\"", )"
                                        R"("time": "%T"})");
    QTest::newRow("form") << BodyFormat::Form << QByteArray("application/x-www-form-urlencoded")
                          << QByteArray("title=Tom%20%26%20Jerry%20-%20Cat%20%221%22&artist=Tom%20%"
                                        "26%20Jerry&song=Cat%20%221%22&time=%T");
}

void TestDestinationWebHook::wire() {
    QFETCH(BodyFormat, format);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    FakeReceiver server;
    server.answer(Ok);
    Destination d = hook("http://127.0.0.1:" + server.portText() + "/hooks/{password}");
    d.bodyFormat = format;
    d.headerLines = {"Authorization: Bearer {password}", "X-Station: Nord"};
    DestinationHub hub;
    hub.setDestinations({d});
    hub.song(Tom);
    QVERIFY(server.waitForRequests(1, 5000));
    QTRY_COMPARE(hub.result("h").state, DestinationResult::State::Delivered);
    const QByteArray request = server.requests().at(0);
    QVERIFY2(request.startsWith("POST /hooks/k3y%2F%2B%20z HTTP/1.1\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nContent-Type: " + contentType + "\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nAuthorization: Bearer k3y/+ z\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nX-Station: Nord\r\n"), request.constData());

    static const QRegularExpression time(
        QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d"));
    const QString sent = QString::fromUtf8(bodyOf(request));
    const QRegularExpressionMatch match =
        time.match(format == BodyFormat::Json ? sent : QUrl::fromPercentEncoding(sent.toUtf8()));
    QVERIFY2(match.hasMatch(), qPrintable(sent));
    const QByteArray at = format == BodyFormat::Json
                              ? match.captured().toUtf8()
                              : match.captured().toUtf8().toPercentEncoding();
    QCOMPARE(bodyOf(request), body.replace("%T", at));
    QVERIFY2(request.contains("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n"),
             request.constData());
}

// 307 and 308 send the POST again; 301, 302 and 303 ask for a GET. The hook's own header lines go
// to its own origin alone, whatever their names: a hook that has any is not redirected to another
// origin (another host, or another port of the same host), and nothing is sent there. One without
// them follows the redirect there, without HTTP Basic.
void TestDestinationWebHook::redirects_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("to"); // "same" origin, another "host", another "port"
    QTest::addColumn<QStringList>("headerLines");
    QTest::addColumn<DestinationResult::State>("state");
    QTest::addColumn<QByteArray>("followedWith"); // the method of the request after; empty: none
    using State = DestinationResult::State;
    const QStringList lines{"X-Key: {password}", "Cookie: c=1", "X-Station: Nord"};
    QTest::newRow("307 keeps the POST")
        << 307 << "same" << lines << State::Delivered << QByteArray("POST");
    QTest::newRow("308 keeps the POST")
        << 308 << "same" << lines << State::Delivered << QByteArray("POST");
    QTest::newRow("303 is a GET") << 303 << "same" << lines << State::Delivered
                                  << QByteArray("GET");
    QTest::newRow("301 is a GET") << 301 << "same" << lines << State::Delivered
                                  << QByteArray("GET");
    QTest::newRow("the key in a header, to another host")
        << 307 << "host" << lines << State::Error << QByteArray();
    QTest::newRow("Authorization, 307 to another host")
        << 307 << "host" << QStringList{"Authorization: Bearer abc123"} << State::Error
        << QByteArray();
    QTest::newRow("an API key by a name of its own, to another host")
        << 302 << "host" << QStringList{"X-Api-Key: abc"} << State::Error << QByteArray();
    QTest::newRow("a plain line, to another port of the same host")
        << 308 << "port" << QStringList{"X-Station: Nord"} << State::Error << QByteArray();
    QTest::newRow("no header lines, to another host")
        << 307 << "host" << QStringList() << State::Delivered << QByteArray("POST");
}

void TestDestinationWebHook::redirects() {
    QFETCH(int, status);
    QFETCH(QString, to);
    QFETCH(QStringList, headerLines);
    QFETCH(DestinationResult::State, state);
    QFETCH(QByteArray, followedWith);
    // Moved on its own server, or to another origin.
    FakeReceiver origin(QHostAddress::LocalHost, 0,
                        {FakeReceiver::Step::send(Ok), FakeReceiver::Step::close()});
    std::unique_ptr<FakeReceiver> other;
    if (to != "same") {
        other = std::make_unique<FakeReceiver>(
            to == "host" ? Elsewhere : QHostAddress(QHostAddress::LocalHost), 0,
            QList{FakeReceiver::Step::send(Ok), FakeReceiver::Step::close()});
        if (!other->isListening())
            QSKIP("127.0.0.2 is not a loopback address here");
    }
    FakeReceiver& recorder = other ? *other : origin;
    origin.queue(redirectTo(status, "http://" + recorder.hostText().mid(7).toUtf8() + ":" +
                                        QByteArray::number(recorder.port()) + "/moved"));
    Destination d = hook("http://127.0.0.1:" + origin.portText() + "/hook");
    d.user = "dj"; // HTTP Basic, which stays with its origin too
    d.headerLines = headerLines;
    DestinationHub hub;
    QSignalSpy results(&hub, &DestinationHub::resultChanged);
    QSignalSpy lines(&hub, &DestinationHub::logLine);
    hub.setDestinations({d});
    hub.song(Tom);
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("h").state, state, 15000);
    const QByteArray first = origin.requests().value(0);
    QVERIFY(first.startsWith("POST /hook "));
    QVERIFY(hasHeader(first, "Authorization"));
    if (followedWith.isEmpty()) {
        const QString text = hub.result("h").text();
        QVERIFY2(text.startsWith("Redirected to another server, not followed (the ") &&
                     text.contains(" only to http://127.0.0.1:" + origin.portText() + "): "),
                 qPrintable(text));
        QCOMPARE(recorder.requests().size(), other ? 0 : 1);
    } else {
        const int followed = other ? 0 : 1;
        QTRY_COMPARE(recorder.requests().size(), followed + 1);
        const QByteArray next = recorder.requests().at(followed);
        QVERIFY2(next.startsWith(followedWith + " /moved HTTP/1.1\r\n"), next.constData());
        QCOMPARE(bodyOf(next), followedWith == "POST" ? bodyOf(first) : QByteArray());
        QCOMPARE(hasHeader(next, "Content-Type"), followedWith == "POST");
        QCOMPARE(hasHeader(next, "Authorization"), !other);
        for (const QString& line : std::as_const(headerLines))
            QVERIFY2(hasHeader(next, line.section(':', 0, 0).toLatin1()), next.constData());
    }
    QStringList texts;
    for (const QList<QVariant>& result : std::as_const(results))
        texts << result.at(1).value<DestinationResult>().text();
    for (const QList<QVariant>& line : std::as_const(lines))
        texts << line.at(0).toString();
    for (const QString& text : std::as_const(texts))
        QVERIFY2(!text.contains("k3y"), qPrintable(text));
}

// {time} is when the song first went out: a retry a second later sends the same time.
void TestDestinationWebHook::retryKeepsTheTimeItFirstWentOut() {
    FakeReceiver server;
    server.answer("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n");
    Destination d = hook("http://127.0.0.1:" + server.portText() + "/hook");
    d.bodyTemplate = "{time}";
    DestinationHub hub;
    hub.setSchedule(RetrySchedule({1500}));
    hub.setDestinations({d});
    hub.song(Tom);
    QVERIFY(server.waitForRequests(1, 5000));
    server.answer(Ok);
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("h").state, DestinationResult::State::Delivered, 15000);
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(bodyOf(server.requests().at(1)), bodyOf(server.requests().at(0)));
    QVERIFY(!bodyOf(server.requests().at(0)).isEmpty());
}

QTEST_GUILESS_MAIN(TestDestinationWebHook)
#include "tst_DestinationWebHook.moc"
