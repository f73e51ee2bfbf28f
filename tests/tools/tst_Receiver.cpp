// SPDX-License-Identifier: GPL-3.0-or-later
// The demo receiver: its request parser, and the real program answering the real HTTP client.
#include "EventRequest.h"
#include "events/HttpGet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

namespace {

// The receiver program on a free port, ended by the destructor.
class ReceiverProcess {
public:
    explicit ReceiverProcess(const QStringList& extraArguments = {}) {
        m_process.setProgram(QStringLiteral(VELUMAR_RECEIVER_PATH));
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} +
                               extraArguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        const QString first = nextLine();
        const auto match =
            QRegularExpression(QStringLiteral("^Listening on 127\\.0\\.0\\.1:(\\d+) "))
                .match(first);
        if (match.hasMatch())
            m_port = match.captured(1);
        else
            qWarning("receiver said: %s", qPrintable(first));
    }
    ~ReceiverProcess() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QString url(const QString& query) const {
        return QStringLiteral("http://127.0.0.1:") + m_port + QStringLiteral("/?") + query;
    }
    quint16 port() const { return m_port.toUShort(); }
    bool listening() const { return !m_port.isEmpty(); }

    // The next line the receiver prints, without its line end (CR LF from a Windows C runtime);
    // empty after 5 s of silence.
    QString nextLine() {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return {};
        }
        QByteArray line = m_process.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }

private:
    QProcess m_process;
    QString m_port;
};

// The time stamp in front of a request line changes from run to run.
QString withoutTime(const QString& line) {
    return QString(line).remove(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] ")));
}

} // namespace

class TestReceiver : public QObject {
    Q_OBJECT

private slots:
    void parsesRequests_data();
    void parsesRequests();
    void refusesWhatIsNoGet_data();
    void refusesWhatIsNoGet();
    void answersTheProgramsClientAndPrintsTheEvent();
    void answersWithTheChosenReply();
    void answersMalformedRequestsWith400();
};

void TestReceiver::parsesRequests_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("songType");
    QTest::addColumn<QByteArray>("duration");
    QTest::addColumn<QByteArray>("others");

    QTest::newRow("song event with raw spaces")
        << QByteArray("GET /?title=Artist - Song&songtype=S&duration=10000 HTTP/1.1\r\n"
                      "Host: 127.0.0.1:8181\r\n\r\n")
        << QByteArray("/?title=Artist - Song&songtype=S&duration=10000")
        << QByteArray("Artist - Song") << QByteArray("S") << QByteArray("10000") << QByteArray();
    QTest::newRow("DJ message holding & and =")
        << QByteArray("GET /?title=Rock & Roll = fun&songtype=A&duration=3000 HTTP/1.1\r\n\r\n")
        << QByteArray("/?title=Rock & Roll = fun&songtype=A&duration=3000")
        << QByteArray("Rock & Roll = fun") << QByteArray("A") << QByteArray("3000") << QByteArray();
    QTest::newRow("title holding HTTP/1.1")
        << QByteArray("GET /?title=Live at HTTP/1.1 Hall&songtype=S HTTP/1.0\r\n\r\n")
        << QByteArray("/?title=Live at HTTP/1.1 Hall&songtype=S")
        << QByteArray("Live at HTTP/1.1 Hall") << QByteArray("S") << QByteArray() << QByteArray();
    QTest::newRow("further fields in the order sent")
        << QByteArray("GET /?title=T&artist=A B&ISRC=X1&songtype=S&duration=1 HTTP/1.1\r\n\r\n")
        << QByteArray("/?title=T&artist=A B&ISRC=X1&songtype=S&duration=1") << QByteArray("T")
        << QByteArray("S") << QByteArray("1") << QByteArray("artist=A B;ISRC=X1;");
    QTest::newRow("empty title") << QByteArray(
                                        "GET /?title=&songtype=S&duration=10000 HTTP/1.1\r\n\r\n")
                                 << QByteArray("/?title=&songtype=S&duration=10000") << QByteArray()
                                 << QByteArray("S") << QByteArray("10000") << QByteArray();
    QTest::newRow("no query") << QByteArray("GET / HTTP/1.1\r\n\r\n") << QByteArray("/")
                              << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestReceiver::parsesRequests() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, songType);
    QFETCH(QByteArray, duration);
    QFETCH(QByteArray, others);

    QCOMPARE(requestHeadEnd(head), head.size());
    const auto request = parseEventRequest(head);
    QVERIFY(request);
    QCOMPARE(request->requestLine, head.left(head.indexOf("\r\n")));
    QCOMPARE(request->target, target);
    QCOMPARE(request->title, title);
    QCOMPARE(request->songType, songType);
    QCOMPARE(request->duration, duration);
    QByteArray otherText;
    for (const auto& [key, value] : request->otherFields)
        otherText += key + '=' + value + ';';
    QCOMPARE(otherText, others);
}

void TestReceiver::refusesWhatIsNoGet_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("POST") << QByteArray("POST /?title=x HTTP/1.1\r\n\r\n");
    QTest::newRow("no version") << QByteArray("GET /?title=x\r\n\r\n");
    QTest::newRow("HTTP/2") << QByteArray("GET /?title=x HTTP/2.0\r\n\r\n");
    QTest::newRow("target without slash") << QByteArray("GET title=x HTTP/1.1\r\n\r\n");
    QTest::newRow("empty target") << QByteArray("GET  HTTP/1.1\r\n\r\n");
    QTest::newRow("lower-case method") << QByteArray("get /?title=x HTTP/1.1\r\n\r\n");
}

void TestReceiver::refusesWhatIsNoGet() {
    QFETCH(QByteArray, head);
    QVERIFY(!parseEventRequest(head));
}

void TestReceiver::answersTheProgramsClientAndPrintsTheEvent() {
    ReceiverProcess receiver;
    QVERIFY(receiver.listening());

    QCOMPARE(HttpGet(receiver.url(QStringLiteral("title=Artist - Song&songtype=S&duration=10000"))),
             QStringLiteral("OK"));
    QCOMPARE(withoutTime(receiver.nextLine()),
             QStringLiteral("GET /?title=Artist - Song&songtype=S&duration=10000 HTTP/1.1"));
    QCOMPARE(receiver.nextLine(), QStringLiteral("  title:    Artist - Song"));
    QCOMPARE(receiver.nextLine(), QStringLiteral("  songtype: S"));
    QCOMPARE(receiver.nextLine(), QStringLiteral("  duration: 10000"));

    // A second event on a new connection: the receiver keeps serving. Control bytes are shown
    // escaped, not sent to the terminal.
    QCOMPARE(HttpGet(receiver.url(QStringLiteral("title=Tab\there&songtype=A&duration=3000"))),
             QStringLiteral("OK"));
    QCOMPARE(withoutTime(receiver.nextLine()),
             QStringLiteral("GET /?title=Tab\\x09here&songtype=A&duration=3000 HTTP/1.1"));
    QCOMPARE(receiver.nextLine(), QStringLiteral("  title:    Tab\\x09here"));
}

void TestReceiver::answersWithTheChosenReply() {
    ReceiverProcess receiver({QStringLiteral("--reply"), QStringLiteral("Busy")});
    QVERIFY(receiver.listening());
    QCOMPARE(HttpGet(receiver.url(QStringLiteral("title=x&songtype=S&duration=10000"))),
             QStringLiteral("Busy"));
}

void TestReceiver::answersMalformedRequestsWith400() {
    ReceiverProcess receiver;
    QVERIFY(receiver.listening());
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), receiver.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("POST / HTTP/1.1\r\n\r\n");
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        reply += socket.readAll();
    reply += socket.readAll();
    QVERIFY2(reply.startsWith("HTTP/1.1 400 Bad Request\r\n"), reply.constData());
    QCOMPARE(withoutTime(receiver.nextLine()),
             QStringLiteral("not a GET request: POST / HTTP/1.1"));
}

QTEST_GUILESS_MAIN(TestReceiver)
#include "tst_Receiver.moc"
