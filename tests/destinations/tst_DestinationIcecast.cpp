// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"
#include "support/FakeReceiver.h"
#include "support/ServerProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Both passwords go into the server's configuration and are used again to log in, so each is
// written only here.
const QByteArray SourcePassword = "s0urce-pw";
const QByteArray AdminPassword = "adm1n-pw";
const QString Mount = QStringLiteral("/live");

// Debian's icecast2 on loopback with a configuration of the test's own. It will not run as root:
// then it gives its rights up to nobody, so its folder must be open to nobody.
class IcecastServer {
public:
    // Writes the configuration, launches the program and returns true only once the port accepts
    // connections. False means the folder, the file or the launch failed; errorLog() may then tell
    // more.
    bool start(const QString& program) {
        if (!m_folder.isValid())
            return false;
        // Qt's permission flags take one hex digit each for owner, user, group and other, so
        // 0x7777 opens the folder to everybody. These are not chmod's octal digits.
        QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7777));
        // The port must be known before the launch, because it is written into the configuration
        // and port() hands the same number to the clients.
        m_port = FakeReceiver::unusedPort();
        const QString folder = m_folder.path();
#ifdef Q_OS_UNIX
        const bool root = ::geteuid() == 0;
#else
        const bool root = false;
#endif
        // The chained arg() calls fill the lowest markers left: the first takes %1 and %2, the
        // port becomes %3, and the last fills both places of %4 with the folder and %5 with the
        // change of owner or nothing.
        const QString config =
            QStringLiteral(
                "<icecast><location>test</location><admin>test@localhost</admin>"
                "<limits><clients>10</clients><sources>2</sources>"
                "<source-timeout>10</source-timeout></limits>"
                "<authentication><source-password>%1</source-password>"
                "<admin-user>admin</admin-user><admin-password>%2</admin-password>"
                "</authentication><hostname>127.0.0.1</hostname>"
                "<listen-socket><port>%3</port><bind-address>127.0.0.1</bind-address>"
                "</listen-socket><fileserve>1</fileserve>"
                "<paths><basedir>/usr/share/icecast2</basedir><logdir>%4</logdir>"
                "<webroot>/usr/share/icecast2/web</webroot>"
                "<adminroot>/usr/share/icecast2/admin</adminroot>"
                "<pidfile>%4/icecast.pid</pidfile></paths>"
                "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
                "<loglevel>3</loglevel></logging>"
                "<security><chroot>0</chroot>%5</security></icecast>")
                .arg(QString::fromLatin1(SourcePassword), QString::fromLatin1(AdminPassword))
                .arg(m_port)
                .arg(folder, root ? QStringLiteral("<changeowner><user>nobody</user>"
                                                   "<group>nogroup</group></changeowner>")
                                  : QString());
        QFile file(m_folder.filePath("icecast.xml"));
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
            return false;
        // Closing flushes what QFile still buffers; the server could otherwise read a cut-off
        // configuration.
        file.close();
        // Read and write for the owner, read for everybody else, so the file stays readable after
        // a change of user.
        file.setPermissions(QFileDevice::Permissions(0x6444));
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(program, {QStringLiteral("-c"), file.fileName()});
        // A started process is not yet a listening one, hence the second wait.
        return m_process.waitForStarted(5000) && waitUntilAccepting(m_process, m_port);
    }
    // Asks the server to end, waits up to 5 s, then kills it. This runs before the members are
    // destroyed, so the server is down before its folder is removed.
    ~IcecastServer() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate(); // by its process id
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    quint16 port() const {
        return m_port;
    }
    QString errorLog() {
        QFile log(m_folder.filePath("error.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    // Declared before the process so that it is destroyed after it: the server's logs and pid file
    // live here.
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};

// A source client as small as it gets: a PUT with the source password, then a few KB of "audio"
// every 100 ms, so that the mount stays live.
class SourceClient : public QObject {
public:
    void start(quint16 port) {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        // The timer starts only after the request head is written, so no audio can go out ahead of
        // it. At 4096 bytes every 100 ms the source sends about 40 KB/s, far inside the 10 s
        // source time-out.
        connect(&m_socket, &QTcpSocket::connected, this, [this] {
            m_socket.write("PUT " + Mount.toLatin1() +
                           " HTTP/1.1\r\n"
                           "Host: 127.0.0.1\r\n"
                           "Authorization: Basic " +
                           ("source:" + SourcePassword).toBase64() +
                           "\r\n"
                           "Content-Type: audio/mpeg\r\n"
                           "Ice-Public: 0\r\n"
                           "Ice-Name: Velumar test\r\n"
                           "Ice-Description: A mount fed by the test\r\n\r\n");
            m_timer.start(100);
        });
        connect(&m_timer, &QTimer::timeout, this,
                [this] { m_socket.write(QByteArray(4096, '\xFF')); });
    }

private:
    QTcpSocket m_socket;
    QTimer m_timer;
};

// The status page's sources, one or many.
QJsonArray sources(QNetworkAccessManager& network, quint16 port) {
    std::unique_ptr<QNetworkReply> reply(network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/status-json.xsl").arg(port)))));
    // The reply finishes through the event loop, so a spy made after get() still sees it. Waiting
    // here also keeps the source client's timer running.
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(5000))
        return {};
    // A reply that is not JSON, or a page without sources, falls through as an undefined value and
    // ends as an empty array, just as a time-out does.
    const QJsonValue source = QJsonDocument::fromJson(reply->readAll())
                                  .object()
                                  .value("icestats")
                                  .toObject()
                                  .value("source");
    return source.isArray() ? source.toArray()
                            : (source.isObject() ? QJsonArray{source} : QJsonArray{});
}

// Icecast's status-json.xsl writes what lies outside its output's charset as XML character
// references ("&#8211;" for an en dash): the title as the page means it.
QString withReferencesDecoded(QString text) {
    static const QRegularExpression reference(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    // For "&#8211;" the second group is 8211, read in base 10, which gives U+2013; "&#x2013;" has
    // the x and is read in base 16. The next search starts where the replacement was made, since
    // the text has become shorter.
    for (QRegularExpressionMatch match = reference.match(text); match.hasMatch();
         match = reference.match(text, match.capturedStart())) {
        const char32_t code =
            match.captured(2).toUInt(nullptr, match.captured(1).isEmpty() ? 10 : 16);
        text.replace(match.capturedStart(), match.capturedLength(), QString::fromUcs4(&code, 1));
    }
    return text;
}

// An empty title can mean an absent mount or one without a title yet; live tells them apart. It is
// only ever set to true, so the caller must start it at false.
QString mountTitle(QNetworkAccessManager& network, quint16 port, bool* live = nullptr) {
    for (const QJsonValue& source : sources(network, port)) {
        if (source.toObject().value("listenurl").toString().endsWith(Mount)) {
            if (live)
                *live = true;
            return withReferencesDecoded(source.toObject().value("title").toString());
        }
    }
    return QString();
}

} // namespace

// Runs a real server, a source that keeps the mount live and a hub that sends the title, then
// reads the title back from the server's status page. Each data row repeats all this with a server
// of its own.
class TestDestinationIcecast : public QObject {
    Q_OBJECT

private slots:
    void titleReachesTheMount_data();
    void titleReachesTheMount();
};

void TestDestinationIcecast::titleReachesTheMount_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("password");
    // The configuration names no source user, so Icecast's default, "source", applies; "admin" is
    // the admin-user set there.
    QTest::newRow("source credentials") << "source" << SourcePassword;
    QTest::newRow("admin credentials") << "admin" << AdminPassword;
}

void TestDestinationIcecast::titleReachesTheMount() {
    QFETCH(QString, user);
    QFETCH(QByteArray, password);
    QString program = QStandardPaths::findExecutable("icecast2");
    // The first search covers only PATH, which often lacks /usr/sbin for ordinary users.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("icecast2", {"/usr/bin", "/usr/sbin"});
    if (program.isEmpty())
        QSKIP("Debian's icecast2 is not installed (scripts/deps installs it)");

    IcecastServer server;
    QVERIFY2(server.start(program), qPrintable(server.errorLog()));
    SourceClient source;
    source.start(server.port());
    QNetworkAccessManager network;
    bool live = false;
    // The comma expression calls mountTitle() for its effect on live and then tests live. The
    // inner parentheses keep the macro from taking it as two arguments. The title can only be set
    // once the mount exists.
    QTRY_VERIFY2_WITH_TIMEOUT((mountTitle(network, server.port(), &live), live),
                              qPrintable(server.errorLog()), 10000);

    Destination ice;
    ice.id = "ice";
    ice.name = "Icecast";
    ice.kind = DestinationKind::Icecast;
    ice.url = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    ice.mount = Mount;
    ice.user = user;
    ice.password = QString::fromLatin1(password);
    DestinationHub hub;
    hub.setDestinations({ice});
    // The accented letters lie within Latin-1 and the en dash outside it, so both ways the status
    // page writes characters are covered.
    const QString song = QStringLiteral("Coração – Müller");
    hub.song(song);
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("ice").state, DestinationResult::State::Delivered, 10000);
    // Delivered is the hub's own view; the status page shows that the title really arrived.
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(network, server.port()), song, 5000);

    // A wrong password is the destination's setup: no retry, the password named as the cause.
    ice.password = "wrong";
    // The same id with another password replaces the destination's settings before the test title
    // is sent.
    hub.setDestinations({ice});
    hub.test("ice", "Other");
    QTRY_COMPARE_WITH_TIMEOUT(hub.result("ice").state, DestinationResult::State::Error, 10000);
    QVERIFY2(hub.result("ice").text().contains("password"), qPrintable(hub.result("ice").text()));
    // The refused "Other" must have left the earlier title in place.
    QCOMPARE(mountTitle(network, server.port()), song);
}

// Sockets, timers and processes need an event loop but no display, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestDestinationIcecast)
#include "tst_DestinationIcecast.moc"
