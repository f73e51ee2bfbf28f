// SPDX-License-Identifier: GPL-3.0-or-later
// Redirects and the credentials: a destination's password goes to the origin it was set up for
// and nowhere else, and no text the program shows or logs carries it.
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(DestinationKind)
Q_DECLARE_METATYPE(DestinationResult::State)

namespace {

const QByteArray Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
const QHostAddress Elsewhere(QStringLiteral("127.0.0.2")); // another host, on loopback too

QList<FakeReceiver::Step> redirectTo(const QByteArray& location) {
    return {FakeReceiver::Step::send("HTTP/1.1 302 Found\r\nLocation: " + location +
                                     "\r\nContent-Length: 0\r\n\r\n"),
            FakeReceiver::Step::close()};
}

Destination destination(DestinationKind kind, quint16 port) {
    Destination d;
    d.id = "d";
    d.name = "Site";
    d.kind = kind;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    d.url = kind == DestinationKind::HttpTemplate ? base + "/np?t={title}" : base;
    d.mount = "/live";
    return d;
}

bool hasAuthorization(const QByteArray& request) {
    return request.toLower().contains("\r\nauthorization:");
}

} // namespace

class TestDestinationRedirects : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void credentialsStayWithTheirOrigin_data();
    void credentialsStayWithTheirOrigin();
    void noTextCarriesThePassword_data();
    void noTextCarriesThePassword();
};

void TestDestinationRedirects::initTestCase() {
    FakeReceiver probe(Elsewhere, 0, {});
    if (!probe.isListening())
        QSKIP("127.0.0.2 is not a loopback address here");
}

void TestDestinationRedirects::credentialsStayWithTheirOrigin_data() {
    QTest::addColumn<DestinationKind>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("location"); // %2: the recorder's port; empty: no redirect
    QTest::addColumn<DestinationResult::State>("state");
    QTest::addColumn<int>("originRequests");   // each with Authorization when a user is set
    QTest::addColumn<int>("recorderRequests"); // never with Authorization
    using State = DestinationResult::State;
    QTest::newRow("a page moved to another host: followed without the credentials")
        << DestinationKind::HttpTemplate << "dj" << QByteArray("http://127.0.0.2:%2/np?t=x")
        << State::Delivered << 1 << 1;
    QTest::newRow("Icecast moved to another host: refused, nothing sent there")
        << DestinationKind::Icecast << "admin" << QByteArray("http://127.0.0.2:%2/admin/metadata")
        << State::Error << 1 << 0;
    QTest::newRow("Shoutcast moved to another host: refused, nothing sent there")
        << DestinationKind::Shoutcast1 << "" << QByteArray("http://127.0.0.2:%2/admin.cgi")
        << State::Error << 1 << 0;
    QTest::newRow("redirected on its own origin: the credentials go, five times at most")
        << DestinationKind::HttpTemplate << "dj" << QByteArray("/np?again") << State::Error << 6
        << 0;
    QTest::newRow("a password without a user name is no HTTP Basic")
        << DestinationKind::HttpTemplate << "" << QByteArray() << State::Delivered << 1 << 0;
}

void TestDestinationRedirects::credentialsStayWithTheirOrigin() {
    QFETCH(DestinationKind, kind);
    QFETCH(QString, user);
    QFETCH(QByteArray, location);
    QFETCH(DestinationResult::State, state);
    QFETCH(int, originRequests);
    QFETCH(int, recorderRequests);
    FakeReceiver recorder(Elsewhere, 0,
                          {FakeReceiver::Step::send(Ok), FakeReceiver::Step::close()});
    QVERIFY(recorder.isListening());
    location.replace("%2", QByteArray::number(recorder.port()));
    FakeReceiver origin(QHostAddress::LocalHost, 0,
                        location.isEmpty() ? QList<FakeReceiver::Step>{FakeReceiver::Step::send(Ok),
                                                                       FakeReceiver::Step::close()}
                                           : redirectTo(location));
    Destination d = destination(kind, origin.port());
    d.user = user;
    d.password = "s3cret";
    DestinationHub hub;
    hub.setDestinations({d});
    hub.song("Song");
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("d").state, state, 15000);
    if (state == DestinationResult::State::Error)
        QVERIFY2(hub.result("d").text().contains("not followed"),
                 qPrintable(hub.result("d").text()));
    QCOMPARE(origin.requests().size(), originRequests);
    for (const QByteArray& request : origin.requests())
        QCOMPARE(hasAuthorization(request), !user.isEmpty());
    QCOMPARE(recorder.requests().size(), recorderRequests);
    for (const QByteArray& request : recorder.requests())
        QVERIFY2(!hasAuthorization(request), request.constData());
}

void TestDestinationRedirects::noTextCarriesThePassword_data() {
    QTest::addColumn<DestinationKind>("kind");
    QTest::addColumn<QString>("url"); // %1: the server's port
    QTest::addColumn<QByteArray>("location");
    // A key with characters that are encoded in an address, and its forms there.
    QTest::newRow("template key echoed in a refused Location, upper-case escapes")
        << DestinationKind::HttpTemplate << "http://127.0.0.1:%1/np?partnerKey={password}&t={title}"
        << QByteArray("ftp://127.0.0.1/np?partnerKey=k%2Fe%20y%2Bq&t=x");
    QTest::newRow("template key under another name, lower-case escapes, another host")
        << DestinationKind::HttpTemplate << "http://127.0.0.1:%1/np?partnerKey={password}"
        << QByteArray("http://127.0.0.2:1/np?token=k%2fe+y%2bq");
    QTest::newRow("template key as it is typed, in the path")
        << DestinationKind::HttpTemplate << "http://127.0.0.1:%1/np?partnerKey={password}"
        << QByteArray("http://127.0.0.2:1/k/e y+q/");
    QTest::newRow("Shoutcast's pass= to another host")
        << DestinationKind::Shoutcast2 << "http://127.0.0.1:%1"
        << QByteArray("http://127.0.0.2:1/admin.cgi?pass=k%2Fe%20y%2Bq");
    QTest::newRow("the password in the user information")
        << DestinationKind::HttpTemplate << "http://127.0.0.1:%1/np?t={title}"
        << QByteArray("gopher://dj:k%2Fe%20y%2Bq@127.0.0.2/");
}

void TestDestinationRedirects::noTextCarriesThePassword() {
    QFETCH(DestinationKind, kind);
    QFETCH(QString, url);
    QFETCH(QByteArray, location);
    const QString key = "k/e y+q";
    FakeReceiver server(QHostAddress::LocalHost, 0, redirectTo(location));
    Destination d = destination(kind, server.port());
    d.url = url.arg(server.port());
    d.password = key;
    DestinationHub hub;
    QSignalSpy results(&hub, &DestinationHub::resultChanged);
    QSignalSpy lines(&hub, &DestinationHub::logLine);
    hub.setDestinations({d});
    hub.song("Song");
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("d").state, DestinationResult::State::Error, 15000);
    QVERIFY(hub.result("d").text().contains("not followed"));
    QStringList texts;
    for (const QList<QVariant>& result : std::as_const(results))
        texts << result.at(1).value<DestinationResult>().text();
    for (const QList<QVariant>& line : std::as_const(lines))
        texts << line.at(0).toString();
    for (const QString& text : std::as_const(texts)) {
        for (const QString& form : {key, QString("k%2Fe%20y%2Bq"), QString("k%2fe+y%2bq"),
                                    QString("k%2Fe"), QString("e y+q")})
            QVERIFY2(!text.contains(form, Qt::CaseInsensitive), qPrintable(text));
    }
    qInfo("%s", qPrintable(hub.result("d").text()));
}

QTEST_GUILESS_MAIN(TestDestinationRedirects)
#include "tst_DestinationRedirects.moc"
