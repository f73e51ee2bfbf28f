// SPDX-License-Identifier: GPL-3.0-or-later
// Titles that found no receiver are tried again, and the log of the day, through the real window,
// the real watcher and a fake receiver, with short waits between attempts.
#include "WindowTestSupport.h"

#include "support/FakeReceiver.h"

#include <QAction>
#include <QRegularExpression>
#include <QtTest>

using namespace WindowTest;
using Step = FakeReceiver::Step;

namespace {

const QByteArray okReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
const QByteArray busyReply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nBusy";
const QString Failed = QStringLiteral("ERROR: Connection failed!");

} // namespace

class RetryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void songIsTriedAgain_data();
    void songIsTriedAgain();
    void newSongReplacesThePendingOne();
    void stopEndsTheRetrying();
    void autoStartIsTriedAgain_data();
    void autoStartIsTriedAgain();
    void userCommandEndsAutoStartRetrying_data();
    void userCommandEndsAutoStartRetrying();
    void userCommandDuringTheFirstAttempt();
    void autoStartFieldCheckIsNotRetried();
    void testAfterTheReceiverCameUp();
    void startWhileTheAutoStartWaits();
    void aDialogHoldsBackTheAutoStart();
    void clickDuringTheAutoStartStaysAStart();
    void sessionLog();
    void songFileTroubleIsLoggedOnce();
    void unwritableLogDoesNotStopASend();

private:
    void receiverUp(const QByteArray& reply = okReply);
    void makeForm(int firstWaitMs = 200);
    void startRunning();
    void writeSong(const QByteArray& bytes);
    void writeAutoStartSettings(const QString& host);
    int requestsFor(const QByteArray& title) const;
    QStringList logEvents() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeReceiver> m_receiver;
    std::unique_ptr<TFormQuorvel> m_form;
    QString m_songPath;
    QString m_logPath;
    quint16 m_port = 0;
    // Requests of receivers already gone.
    QList<QByteArray> m_earlierRequests;
};

void RetryTest::init() {
    removeSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_songPath = m_dir->filePath(QStringLiteral("CurrentSong.txt"));
    m_logPath = m_dir->filePath(QStringLiteral("Quorvel.log"));
    m_port = FakeReceiver::unusedPort();
    QVERIFY(m_port != 0);
    m_earlierRequests.clear();
}

void RetryTest::cleanup() {
    m_form.reset();
    m_receiver.reset();
    m_dir.reset();
    removeSettings();
}

// A receiver on the test's port, which stays the same while receivers come and go.
void RetryTest::receiverUp(const QByteArray& reply) {
    if (m_receiver)
        m_earlierRequests += m_receiver->requests();
    m_receiver.reset();
    m_receiver = std::make_unique<FakeReceiver>(FakeReceiver::Family::IPv4, m_port);
    QVERIFY(m_receiver->isListening());
    m_receiver->answer(reply);
}

// The window with short waits, its log in the test's folder; shown, so an auto start runs.
void RetryTest::makeForm(int firstWaitMs) {
    m_form = std::make_unique<TFormQuorvel>();
    m_form->FDelivery.setSchedule(RetrySchedule({firstWaitMs, 2 * firstWaitMs, 4 * firstWaitMs}));
    m_form->FRequestTimeouts = HttpTimeouts{1000, 500, 1500};
    m_form->FEventLog = EventLog(m_logPath);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Running with "First Song" delivered.
void RetryTest::startRunning() {
    receiverUp();
    makeForm();
    m_form->ui->EditHost->setText(m_receiver->hostText());
    m_form->ui->EditPort->setText(m_receiver->portText());
    m_form->ui->EditTextFile->setText(m_songPath);
    writeSong("First Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
}

void RetryTest::writeSong(const QByteArray& bytes) {
    TestFiles::writeFile(m_songPath, bytes);
}

void RetryTest::writeAutoStartSettings(const QString& host) {
    writeSettings("<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"1\"/>"
                  "<Adaptor1 Host=\"" +
                  host.toUtf8() + "\" Port=\"" + QByteArray::number(m_port) +
                  "\" Interval=\"1000\"/><CurrentSong TextFile=\"" + m_songPath.toUtf8() +
                  "\"/></Configuration>");
}

int RetryTest::requestsFor(const QByteArray& title) const {
    QList<QByteArray> all = m_earlierRequests;
    if (m_receiver)
        all += m_receiver->requests();
    return int(std::count_if(all.cbegin(), all.cend(), [&](const QByteArray& request) {
        return request.startsWith("GET /?title=" + title + "&");
    }));
}

// The log's events without their times, after checking that each line begins with one.
QStringList RetryTest::logEvents() const {
    static const QRegularExpression time(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d "));
    QStringList events;
    const QStringList lines =
        QString::fromUtf8(TestFiles::readFile(m_logPath)).split(u'\n', Qt::SkipEmptyParts);
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QRegularExpressionMatch match = time.match(line);
        if (!match.hasMatch())
            return {QStringLiteral("line without its time: ") + line};
        events << line.mid(match.capturedLength());
    }
    return events;
}

void RetryTest::songIsTriedAgain_data() {
    QTest::addColumn<QList<Step>>("failing"); // empty: no receiver at all
    QTest::addColumn<bool>("retried");
    QTest::addColumn<QString>("logged");

    QTest::newRow("refused") << QList<Step>{} << true
                             << "Song \"Second Song\": ERROR: Connection failed! (refused)";
    QTest::newRow("silent past the time-out")
        << QList<Step>{Step::silent()} << true
        << "Song \"Second Song\": ERROR: Connection failed! (time-out)";
    // Under Wine a reset arrives as a normal close: retried all the same.
    QTest::newRow("reset") << QList<Step>{Step::reset()} << true
                           << (FakeReceiver::canReset()
                                   ? "Song \"Second Song\": ERROR: Connection failed! (reset)"
                                   : "Song \"Second Song\": ERROR: Connection failed! (closed)");
    QTest::newRow("closed without a reply")
        << QList<Step>{Step::close()} << true
        << "Song \"Second Song\": ERROR: Connection failed! (closed)";
    QTest::newRow("a reply without OK")
        << QList<Step>{Step::send(busyReply)} << false << "Song \"Second Song\": Busy";
    QTest::newRow("a 404 reply") << QList<Step>{Step::send("HTTP/1.1 404 Not Found\r\n\r\n")}
                                 << false
                                 << "Song \"Second Song\": ERROR: Connection failed! "
                                    "(rejected, status 404)";
}

void RetryTest::songIsTriedAgain() {
    QFETCH(QList<Step>, failing);
    QFETCH(bool, retried);
    QFETCH(QString, logged);
    startRunning();
    if (failing.isEmpty()) {
        m_earlierRequests += m_receiver->requests();
        m_receiver.reset();
    } else {
        m_receiver->script(failing);
    }
    writeSong("Second Song\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(logEvents().contains(logged), 4000);
    QCOMPARE(m_form->StatusIcon, 2);
    QVERIFY(m_form->Running());

    if (!retried) {
        QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
        QTest::qWait(1500); // several of the waits between attempts
        QCOMPARE(requestsFor("Second Song"), 1);
        QCOMPARE(m_form->StatusIcon, 2);
        return;
    }
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::Song);
    QCOMPARE(statusText(*m_form), Failed);
    // A retry fails too: reported as each failure is, the lamp stays red.
    QTRY_VERIFY_WITH_TIMEOUT(
        logEvents().filter(QRegularExpression("^Song \"Second Song\", retry \\d: ERROR")).size() >=
            1,
        4000);
    QCOMPARE(m_form->StatusIcon, 2);
    QVERIFY(m_form->Running());

    receiverUp();
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("OK"), 5000);
    QCOMPARE(m_form->StatusIcon, 1);
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    QCOMPARE(m_receiver->requests().size(), 1);
    QCOMPARE(logEvents().filter("Retry of song \"Second Song\" ends: delivered at retry").size(),
             1);
    // Delivered means done: nothing more goes out while the song stays.
    QTest::qWait(1500);
    QCOMPARE(m_receiver->requests().size(), 1);
    QVERIFY(m_form->Running());
}

void RetryTest::newSongReplacesThePendingOne() {
    startRunning();
    m_receiver->script({Step::close()});
    writeSong("Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_form->Retrying(), TFormQuorvel::RetryKind::Song, 4000);
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor("Second Song") >= 2, 4000);

    writeSong("Third Song\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor("Third Song") >= 1, 4000);
    const int secondTries = requestsFor("Second Song");
    QVERIFY(logEvents().contains("Retry of song \"Second Song\" ends: dropped, a new song "
                                 "replaced it"));
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::Song);

    m_receiver->answer(okReply);
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("OK"), 5000);
    QVERIFY(m_receiver->requests().last().startsWith("GET /?title=Third Song&"));
    QCOMPARE(requestsFor("Second Song"), secondTries);
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
}

void RetryTest::stopEndsTheRetrying() {
    startRunning();
    m_receiver->script({Step::close()});
    writeSong("Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_form->Retrying(), TFormQuorvel::RetryKind::Song, 4000);

    m_form->ui->ButtonStart->click();
    QVERIFY(!m_form->Running());
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    QCOMPARE(statusText(*m_form), QStringLiteral("Stopped by User"));
    const int tries = requestsFor("Second Song");
    m_receiver->answer(okReply);
    QTest::qWait(1500);
    QCOMPARE(requestsFor("Second Song"), tries);
    QCOMPARE(logEvents().mid(logEvents().size() - 2),
             QStringList({"Retry of song \"Second Song\" ends: dropped, stopped by the user",
                          "Adaptor stopped by the user"}));
}

void RetryTest::autoStartIsTriedAgain_data() {
    QTest::addColumn<bool>("fileLate");
    QTest::addColumn<QString>("firstStatus");
    QTest::newRow("receiver late") << false << "ERROR: Connection failed!";
    QTest::newRow("song file late") << true << "ERROR: Test Failed!";
}

void RetryTest::autoStartIsTriedAgain() {
    QFETCH(bool, fileLate);
    QFETCH(QString, firstStatus);
    writeAutoStartSettings(QStringLiteral("http://127.0.0.1"));
    if (fileLate)
        receiverUp();
    else
        writeSong("Morning Show\r\n");

    makeForm();
    QVERIFY(!m_form->Running());
    QCOMPARE(statusText(*m_form), firstStatus);
    QCOMPARE(m_form->StatusIcon, 2);
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::AutoStart);
    QTRY_VERIFY_WITH_TIMEOUT(logEvents().filter("Start by the auto start failed").size() == 1 &&
                                 m_form->Retrying() == TFormQuorvel::RetryKind::AutoStart,
                             1000);
    QTest::qWait(700); // a few attempts, each failing the same way
    QVERIFY(!m_form->Running());
    QCOMPARE(statusText(*m_form), firstStatus);

    if (fileLate)
        writeSong("Morning Show\r\n");
    else
        receiverUp();
    QTRY_VERIFY_WITH_TIMEOUT(m_form->Running(), 5000);
    QCOMPARE(statusText(*m_form), QStringLiteral("Waiting for current song change"));
    QCOMPARE(m_form->StatusIcon, 1);
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    QCOMPARE(m_receiver->requests().size(), 1);
    QCOMPARE(logEvents().filter("Retry of the auto start ends: started at retry").size(), 1);
    QCOMPARE(logEvents().filter("Adaptor started by the auto start").size(), 1);
    // A missing file is logged when it begins and when it ends, not at each attempt.
    QCOMPARE(logEvents().filter("Song file").size(), fileLate ? 2 : 0);

    // From here on it runs as after any start.
    writeSong("Next Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor("Next Song"), 1, 3000);
}

void RetryTest::userCommandEndsAutoStartRetrying_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("logged");
    QTest::newRow("Start") << "start"
                           << "Retry of the auto start ends: dropped, a command by the user";
    QTest::newRow("Test") << "test"
                          << "Retry of the auto start ends: dropped, a command by the user";
    QTest::newRow("tray item") << "tray"
                               << "Retry of the auto start ends: dropped, a command from the tray";
}

void RetryTest::userCommandEndsAutoStartRetrying() {
    QFETCH(QString, command);
    QFETCH(QString, logged);
    writeAutoStartSettings(QStringLiteral("http://127.0.0.1"));
    writeSong("Morning Show\r\n");
    makeForm();
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::AutoStart);

    if (command == QLatin1String("start"))
        m_form->ui->ButtonStart->click();
    else if (command == QLatin1String("test"))
        m_form->ui->ButtonTest->click();
    else
        m_form->StartAdaptor1->trigger();
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    QVERIFY(logEvents().contains(logged));

    receiverUp();
    QTest::qWait(1500);
    QVERIFY(!m_form->Running());
    QCOMPARE(m_receiver->requests().size(), 0);
}

// A click that waited for the auto start's first request is handled in its message pump: the
// user has taken over before any retrying began.
void RetryTest::userCommandDuringTheFirstAttempt() {
    writeAutoStartSettings(QStringLiteral("http://127.0.0.1"));
    writeSong("Morning Show\r\n");
    // The song file gone by then: the user's test fails in a way worth retrying, and still the
    // auto start must not retry.
    QTimer::singleShot(0, this, [this] {
        QFile::remove(m_songPath);
        m_form->ui->ButtonTest->click();
    });
    makeForm();
    QCOMPARE(statusText(*m_form), QStringLiteral("ERROR: Test Failed!"));
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    receiverUp();
    writeSong("Morning Show\r\n");
    QTest::qWait(1000);
    QVERIFY(!m_form->Running());
    QCOMPARE(m_receiver->requests().size(), 0);
}

void RetryTest::autoStartFieldCheckIsNotRetried() {
    writeAutoStartSettings(QString());
    writeSong("Morning Show\r\n");
    receiverUp();
    makeForm();
    QCOMPARE(statusText(*m_form), QStringLiteral("ERROR: Invalid Host Name!"));
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    QVERIFY(logEvents().contains("Start by the auto start refused: ERROR: Invalid Host Name!"));
    QTest::qWait(1000);
    QCOMPARE(m_receiver->connectionCount(), 0);
}

// The morning check: the first test finds no receiver, the next one, once it is up, says OK.
void RetryTest::testAfterTheReceiverCameUp() {
    makeForm();
    m_form->ui->EditHost->setText(QStringLiteral("http://127.0.0.1"));
    m_form->ui->EditPort->setText(QString::number(m_port));
    m_form->ui->EditTextFile->setText(m_songPath);
    writeSong("Morning Show\r\n");
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), Failed);
    receiverUp();
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("OK"));
    QCOMPARE(m_form->StatusIcon, 1);
    QCOMPARE(requestsFor("Morning Show"), 1);
}

// Signed in before the receiver: a click on Start while the auto start waits starts at once.
void RetryTest::startWhileTheAutoStartWaits() {
    writeAutoStartSettings(QStringLiteral("http://127.0.0.1"));
    writeSong("Morning Show\r\n");
    makeForm(5000);
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::AutoStart);
    receiverUp();
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    QCOMPARE(statusText(*m_form), QStringLiteral("Waiting for current song change"));
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::None);
    QCOMPARE(requestsFor("Morning Show"), 1);
    QVERIFY(logEvents().contains("Retry of the auto start ends: dropped, a command by the user"));
    QVERIFY(logEvents().contains("Adaptor started by the user"));
    writeSong("Next Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor("Next Song"), 1, 3000);
}

// The About box is open: the auto start's next attempt waits until it closes.
void RetryTest::aDialogHoldsBackTheAutoStart() {
    writeAutoStartSettings(QStringLiteral("http://127.0.0.1"));
    writeSong("Morning Show\r\n");
    makeForm();
    QCOMPARE(m_form->Retrying(), TFormQuorvel::RetryKind::AutoStart);
    receiverUp();
    bool heldBack = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QTest::qWait(1500); // several of the waits between attempts
        heldBack = !m_form->Running() && m_receiver->requests().isEmpty();
        if (box)
            box->close();
    });
    m_form->ui->Avbout1->trigger();
    QVERIFY(heldBack);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->Running(), 3000);
    QCOMPARE(requestsFor("Morning Show"), 1);
}

// A click on Start that waited for the auto start's request means Start: it neither stops the
// adaptor the auto start has just started nor sends a second time.
void RetryTest::clickDuringTheAutoStartStaysAStart() {
    writeAutoStartSettings(QStringLiteral("http://127.0.0.1"));
    writeSong("Morning Show\r\n");
    receiverUp();
    QTimer::singleShot(0, this, [this] { m_form->ui->ButtonStart->click(); });
    makeForm();
    QVERIFY(m_form->Running());
    QCOMPARE(m_form->ui->ButtonStart->text(), QStringLiteral("Stop Auto Update"));
    QCOMPARE(m_receiver->requests().size(), 1);
    QVERIFY(!logEvents().contains("Adaptor stopped by the user"));
}

// A day in brief: the auto start delivers, the receiver turns a song down, another finds no
// receiver and goes out on the first retry; the user stops and saves. The host carries a
// password, which the log never shows.
void RetryTest::sessionLog() {
    writeAutoStartSettings(QStringLiteral("http://ana:s3cret@127.0.0.1"));
    writeSong("Morning Show\r\n");
    receiverUp();
    makeForm(1000);
    QVERIFY(m_form->Running());

    m_receiver->answer(busyReply);
    writeSong(QString::fromUtf8("Coração & Co\r\n").toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("Busy"), 3000);

    m_earlierRequests += m_receiver->requests();
    m_receiver.reset();
    writeSong("Third Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_form->Retrying(), TFormQuorvel::RetryKind::Song, 3000);
    receiverUp(); // within the first wait of a second
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("OK"), 3000);

    m_form->ui->ButtonStart->click();
    m_form->ui->Save1->trigger();

    const QString settings = QDir::toNativeSeparators(settingsPath());
    const QString song = QDir::toNativeSeparators(m_songPath);
    const QString port = QString::number(m_port);
    QCOMPARE(logEvents(), QStringList({
                              "Settings loaded: " + settings + " (receiver http://127.0.0.1:" +
                                  port + ", song file " + song + ", auto start on)",
                              "Song \"Morning Show\": OK",
                              "Adaptor started by the auto start",
                              "Song \"Coracao e Co\": Busy",
                              "Song \"Third Song\": ERROR: Connection failed! (refused)",
                              "Retry of song \"Third Song\" begins: next attempt in 1 s",
                              "Song \"Third Song\", retry 1: OK",
                              "Retry of song \"Third Song\" ends: delivered at retry 1",
                              "Adaptor stopped by the user",
                              "Settings saved: " + settings,
                          }));
    QVERIFY(!TestFiles::readFile(m_logPath).contains("s3cret"));
}

void RetryTest::songFileTroubleIsLoggedOnce() {
    receiverUp();
    makeForm();
    m_form->ui->EditHost->setText(m_receiver->hostText());
    m_form->ui->EditPort->setText(m_receiver->portText());
    m_form->ui->EditTextFile->setText(m_songPath);
    for (int i = 0; i < 3; ++i)
        m_form->ui->ButtonTest->click();
    writeSong("Song\r\n");
    for (int i = 0; i < 3; ++i)
        m_form->ui->ButtonTest->click();
    const QString song = QDir::toNativeSeparators(m_songPath);
    QCOMPARE(logEvents().filter("Song file"),
             QStringList({"Song file not found: " + song, "Song file read again: " + song}));
}

void RetryTest::unwritableLogDoesNotStopASend() {
    receiverUp();
    const ErrorBoxCloser closer;
    // A folder where the log should be: nothing can be written there.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Quorvel.log")));
    makeForm();
    m_form->ui->EditHost->setText(m_receiver->hostText());
    m_form->ui->EditPort->setText(m_receiver->portText());
    m_form->ui->EditTextFile->setText(m_songPath);
    writeSong("Song\r\n");
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("OK"));
    QCOMPARE(m_receiver->requests().size(), 1);
    QCOMPARE(closer.texts(), QStringList());
}

QTEST_MAIN(RetryTest)
#include "tst_Retry.moc"
