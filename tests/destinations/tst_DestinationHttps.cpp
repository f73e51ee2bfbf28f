// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"
#include "support/ServerProcess.h"
#include "support/Wine.h"

#include <QTest>
#include <QtNetwork/qtnetworkglobal.h>

#if QT_CONFIG(ssl)

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

Q_DECLARE_METATYPE(DestinationResult::State)

namespace {

// An HTTPS receiver on loopback with a certificate made for the test: it records each
// request's head and answers "OK".
class HttpsReceiver : public QObject {
public:
    bool listen(const QString& certificate, const QString& key) {
        QFile certificateFile(certificate), keyFile(key);
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            return false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(&certificateFile));
        tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        m_server.setSslConfiguration(tls);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    m_buffer += socket->readAll();
                    if (!m_buffer.contains("\r\n\r\n"))
                        return;
                    requests += m_buffer;
                    m_buffer.clear();
                    if (!redirectOnce.isEmpty())
                        socket->write("HTTP/1.1 302 Found\r\nLocation: " +
                                      std::exchange(redirectOnce, QByteArray()) +
                                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    else
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: "
                                      "close\r\n\r\nOK");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> requests;
    QByteArray redirectOnce; // the next request is sent there

private:
    QSslServer m_server;
    QByteArray m_buffer;
};

} // namespace

class TestDestinationHttps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trustedAuthorityDelivers();
    void certificateErrorIsNamedAndNothingIsSent();
    void redirectsStayWithinTheScheme_data();
    void redirectsStayWithinTheScheme();
    void httpUpToHttpsIsFollowed();

private:
    bool startLinuxServer();
    quint16 port() const { return m_receiver ? m_receiver->port() : m_linuxPort; }

    QTemporaryDir m_folder;
    QString m_certificate;
    QString m_key;
    std::unique_ptr<HttpsReceiver> m_receiver;
    // Under Wine: Linux's openssl serves instead (see startLinuxServer()).
    QProcess m_linuxServer;
    quint16 m_linuxPort = 0;
};

// Wine's Schannel cannot serve TLS (its GnuTLS answers "The requested data were not available"),
// so the receiver under Wine is Linux's own `openssl s_server -www`, which Wine starts as it
// starts any Unix program, with the certificate made beside the test on the build machine; it
// answers every GET with 200. What the client sends is checked byte for byte on Linux.
bool TestDestinationHttps::startLinuxServer() {
    m_linuxPort = FakeReceiver::unusedPort();
    if (m_linuxPort == 0)
        return false;
    const auto unixPath = [](const QString& path) { return path.mid(path.indexOf(u':') + 1); };
    // Wine may not end a Unix program it started: timeout(1) ends it, and its output stays here.
    m_linuxServer.start(qEnvironmentVariable("VELUMAR_TEST_TIMEOUT"),
                        {"60", unixPath(qEnvironmentVariable("VELUMAR_TEST_OPENSSL")), "s_server",
                         "-quiet", "-www", "-accept", QString::number(m_linuxPort), "-cert",
                         unixPath(m_certificate), "-key", unixPath(m_key)});
    return m_linuxServer.waitForStarted(10000) && waitUntilAccepting(m_linuxServer, m_linuxPort);
}

void TestDestinationHttps::initTestCase() {
    if (!QSslSocket::supportsSsl())
        QSKIP("this Qt has no TLS back-end");
    if (runningUnderWine()) {
        if (!qEnvironmentVariableIsSet("VELUMAR_TEST_CERTIFICATE"))
            QSKIP("under Wine the certificate is made by CTest (tests/CMakeLists.txt)");
        m_certificate = qEnvironmentVariable("VELUMAR_TEST_CERTIFICATE");
        m_key = qEnvironmentVariable("VELUMAR_TEST_KEY");
        QVERIFY2(startLinuxServer(), "Linux's openssl s_server did not start under Wine");
        return;
    }
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        QSKIP("openssl is not installed (scripts/deps installs it)");
    m_certificate = m_folder.filePath("certificate.pem");
    m_key = m_folder.filePath("key.pem");
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                         m_key, "-out", m_certificate});
    QVERIFY(make.waitForFinished(60000));
    QVERIFY2(make.exitCode() == 0, make.readAll().constData());
    m_receiver = std::make_unique<HttpsReceiver>();
    QVERIFY(m_receiver->listen(m_certificate, m_key));
}

void TestDestinationHttps::cleanupTestCase() {
    if (m_linuxServer.state() != QProcess::NotRunning) {
        m_linuxServer.kill();
        m_linuxServer.waitForFinished(2000);
    }
}

Destination httpsTemplate(quint16 port) {
    Destination d;
    d.id = "tls";
    d.name = "Website";
    d.kind = DestinationKind::HttpTemplate;
    d.url = QStringLiteral("https://127.0.0.1:%1/np?t={title}").arg(port);
    return d;
}

void TestDestinationHttps::trustedAuthorityDelivers() {
    if (m_receiver)
        m_receiver->requests.clear();
    Destination d = httpsTemplate(port());
    d.caFile = m_certificate;
    DestinationHub hub;
    hub.setDestinations({d});
    hub.song(QStringLiteral("Café"));
    // s_server keeps the connection after its page for about 20 s; the reply ends when it lets go.
    // (A name, not an expression: the macro pastes its time-out into expressions unbracketed.)
    const int waitMs = m_receiver ? 10000 : 45000;
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("tls").state, DestinationResult::State::Delivered, waitMs);
    if (!m_receiver)
        return;
    QCOMPARE(m_receiver->requests.size(), 1);
    QVERIFY(m_receiver->requests.at(0).startsWith("GET /np?t=Caf%C3%A9 HTTP/1.1\r\n"));
}

void TestDestinationHttps::certificateErrorIsNamedAndNothingIsSent() {
    if (m_receiver)
        m_receiver->requests.clear();
    DestinationHub hub;
    hub.setDestinations({httpsTemplate(port())});
    hub.song(QStringLiteral("Café"));
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("tls").state, DestinationResult::State::Error, 10000);
    const QString text = hub.result("tls").text();
    // Schannel names the trouble in its own way.
    QVERIFY2(text.startsWith("Certificate error: ") &&
                 (!m_receiver || text.contains("self-signed")),
             qPrintable(text));
    qInfo("%s", qPrintable(text));
    QCOMPARE(hub.failing(), 1);
    if (!m_receiver)
        return;
    QTest::qWait(200);
    QVERIFY(m_receiver->requests.isEmpty());
}

void TestDestinationHttps::redirectsStayWithinTheScheme_data() {
    QTest::addColumn<QString>("location"); // %1: this receiver's port, %2: a plain HTTP one's
    QTest::addColumn<DestinationResult::State>("state");
    QTest::addColumn<int>("requests"); // what this receiver got
    QTest::newRow("https to https")
        << "https://127.0.0.1:%1/moved?t=x" << DestinationResult::State::Delivered << 2;
    // The title, and the password a URL may carry, never go out in the clear.
    QTest::newRow("https down to http")
        << "http://127.0.0.1:%2/np?t=x" << DestinationResult::State::Error << 1;
}

void TestDestinationHttps::redirectsStayWithinTheScheme() {
    QFETCH(QString, location);
    QFETCH(DestinationResult::State, state);
    QFETCH(int, requests);
    if (!m_receiver)
        QSKIP("openssl s_server, the receiver under Wine, does not redirect");
    QTcpServer plain;
    QVERIFY(plain.listen(QHostAddress::LocalHost));
    m_receiver->requests.clear();
    m_receiver->redirectOnce = location.replace("%1", QString::number(m_receiver->port()))
                                   .replace("%2", QString::number(plain.serverPort()))
                                   .toUtf8();
    Destination d = httpsTemplate(m_receiver->port());
    d.caFile = m_certificate;
    DestinationHub hub;
    hub.setDestinations({d});
    hub.song(QStringLiteral("Café"));
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("tls").state, state, 10000);
    QCOMPARE(m_receiver->requests.size(), requests);
    if (state == DestinationResult::State::Error) {
        const QString text = hub.result("tls").text();
        QVERIFY2(
            text.startsWith("Redirected from https down to http, not followed: http://127.0.0.1:"),
            qPrintable(text));
    } else {
        QVERIFY(m_receiver->requests.at(1).startsWith("GET /moved?t=x HTTP/1.1\r\n"));
    }
    QTest::qWait(200);
    QVERIFY(!plain.hasPendingConnections());
}

// A plain address that a server moves to https: the title goes there, over TLS.
void TestDestinationHttps::httpUpToHttpsIsFollowed() {
    if (!m_receiver)
        QSKIP("openssl s_server, the receiver under Wine, records no request");
    m_receiver->requests.clear();
    FakeReceiver plain;
    plain.answer("HTTP/1.1 301 Moved Permanently\r\nLocation: https://127.0.0.1:" +
                 QByteArray::number(m_receiver->port()) +
                 "/moved?t=x\r\nContent-Length: 0\r\n\r\n");
    Destination d = httpsTemplate(plain.port());
    d.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(plain.port());
    d.caFile = m_certificate;
    DestinationHub hub;
    hub.setDestinations({d});
    hub.song(QStringLiteral("Café"));
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("tls").state, DestinationResult::State::Delivered, 10000);
    QCOMPARE(plain.requests().size(), 1);
    QCOMPARE(m_receiver->requests.size(), 1);
    QVERIFY(m_receiver->requests.at(0).startsWith("GET /moved?t=x HTTP/1.1\r\n"));
}

#else
// A Qt built without TLS (the Windows tool chain's first recipe) has no HTTPS to test.
class TestDestinationHttps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QSKIP("this Qt was built without TLS"); }
};
#endif

QTEST_GUILESS_MAIN(TestDestinationHttps)
#include "tst_DestinationHttps.moc"
