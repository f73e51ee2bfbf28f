// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptor's commands through the real window, the real watcher and a fake receiver.
#include "WindowTestSupport.h"

#include "events/SongFile.h"
#include "support/FakeReceiver.h"
#include "support/HeldFile.h"
#include "support/ReceivedTitles.h"
#include "watch/UP_NotifyFile.h"

#include <QAction>
#include <QtTest>

using namespace WindowTest;

namespace {
const QByteArray okReply =
    "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2\r\n\r\nOK";

// Whether the reader refuses a file held open for writing here: Linux refuses through a read
// lease, which a file system may not offer.
bool heldFilesAreRefused(const QString& dir) {
    const QString path = dir + QStringLiteral("/probe.txt");
    const HeldFile probe(path, "probe");
    return probe.isHeld() && !readSongFileBytes(path);
}

QByteArray expectedRequest(const QByteArray& target, quint16 port) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nAccept: text/html, */*\r\nAccept-Encoding: identity\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n\r\n";
}
} // namespace

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldChecks_data();
    void fieldChecks();
    void testAndStartAlwaysSendTheSong();
    void testWithMissingFileFails();
    void startRunsAndSendsEachChange();
    void runningAdaptorKeepsTheFieldsItStartedWith_data();
    void runningAdaptorKeepsTheFieldsItStartedWith();
    void runningSurvivesAnUnreachableReceiver();
    void songHeldPastItsWriteGoesOutOnceReleased();
    void songHeldForGoodIsNeverSent();
    void startStaysIdleWhenNotAccepted();
    void startWhenTheFileVanishesBeforeWatching();
    void closingDuringStartEndsIt();
    void djMessage_data();
    void djMessage();
    void trayEntryStartsAndStopsWhileHidden();

private:
    void writeSong(const QByteArray& bytes);
    void fill(const QString& host, const QString& port, const QString& file);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeReceiver> m_receiver;
    std::unique_ptr<TFormQuorvel> m_form;
    QString m_songPath;
};

void ControllerTest::init() {
    removeSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    m_songPath = m_dir->filePath(QStringLiteral("CurrentSong.txt"));
    m_receiver = std::make_unique<FakeReceiver>();
    m_receiver->answer(okReply);
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    fill(m_receiver->hostText(), m_receiver->portText(), m_songPath);
}

void ControllerTest::cleanup() {
    m_form.reset();
    m_receiver.reset();
    m_dir.reset();
    removeSettings();
}

void ControllerTest::writeSong(const QByteArray& bytes) {
    QFile file(m_songPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void ControllerTest::fill(const QString& host, const QString& port, const QString& file) {
    m_form->ui->EditHost->setText(host);
    m_form->ui->EditPort->setText(port);
    m_form->ui->EditTextFile->setText(file);
}

void ControllerTest::fieldChecks_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("emptyField");
    QTest::addColumn<QString>("message");

    QTest::newRow("start, no host") << "start"
                                    << "EditHost"
                                    << "ERROR: Invalid Host Name!";
    QTest::newRow("start, no port") << "start"
                                    << "EditPort"
                                    << "ERROR: Invalid Port Number!";
    QTest::newRow("start, no file") << "start"
                                    << "EditTextFile"
                                    << "ERROR: CurrentSong.txt not exist!";
    QTest::newRow("test, no host") << "test"
                                   << "EditHost"
                                   << "ERROR: Invalid Host Name!";
    QTest::newRow("test, no port") << "test"
                                   << "EditPort"
                                   << "ERROR: Invalid Port Number!";
    QTest::newRow("test, no file") << "test"
                                   << "EditTextFile"
                                   << "ERROR: CurrentSong.txt not found!";
    QTest::newRow("dj, no host") << "dj"
                                 << "EditHost"
                                 << "ERROR: Invalid Host Name!";
    QTest::newRow("dj, no port") << "dj"
                                 << "EditPort"
                                 << "ERROR: Invalid Port Number!";
    QTest::newRow("dj, no message") << "dj"
                                    << "EditMessage"
                                    << "ERROR: Sending empty DJ Message";
}

void ControllerTest::fieldChecks() {
    QFETCH(QString, command);
    QFETCH(QString, emptyField);
    QFETCH(QString, message);
    writeSong("Artist - Song\r\n");
    m_form->ui->EditMessage->setText(QStringLiteral("Back in five"));
    // Blanks pass the check: only an empty text fails, and the fields after it are not looked at.
    for (auto* edit : m_form->findChildren<QLineEdit*>()) {
        if (edit->objectName() == emptyField) {
            edit->clear();
        } else if (edit->text().isEmpty()) {
            edit->setText(QStringLiteral(" "));
        }
    }
    m_form->ui->ButtonStart->setFocus();

    if (command == QLatin1String("start")) {
        m_form->ui->ButtonStart->click();
    } else if (command == QLatin1String("test")) {
        m_form->ui->ButtonTest->click();
    } else {
        m_form->ui->SpeedButtonSend->click();
    }

    QCOMPARE(statusText(*m_form), message);
    QCOMPARE(m_form->StatusIcon, 2);
    QCOMPARE(m_form->focusWidget()->objectName(), emptyField);
    QVERIFY(!m_form->Running());
    QCOMPARE(m_receiver->connectionCount(), 0);
}

void ControllerTest::testAndStartAlwaysSendTheSong() {
    writeSong("Artist - Song\r\n");
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("OK"));
    QCOMPARE(m_form->StatusIcon, 1);
    QVERIFY(!m_form->Running());
    QCOMPARE(m_form->ui->MemoCurrentSong->toPlainText(), QStringLiteral("Artist - Song\n"));
    QCOMPARE(
        m_receiver->requests().value(0),
        expectedRequest("/?title=Artist - Song&songtype=S&duration=10000", m_receiver->port()));

    // A command asks for a send: the same song goes out again, for the test and for the start.
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("OK"));
    QCOMPARE(m_receiver->requests().size(), 2);
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    QCOMPARE(m_receiver->requests().size(), 3);
    QCOMPARE(m_receiver->requests().value(2), m_receiver->requests().value(0));

    // An empty file holds no song: nothing goes out, and the test says it failed.
    m_form->ui->ButtonStart->click();
    writeSong("");
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("ERROR: Test Failed!"));
    QCOMPARE(m_form->StatusIcon, 2);
    QCOMPARE(m_receiver->requests().size(), 3);
}

void ControllerTest::testWithMissingFileFails() {
    m_form->ui->ButtonTest->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("ERROR: Test Failed!"));
    QCOMPARE(m_form->StatusIcon, 2);
    m_form->ui->ButtonStart->click();
    QCOMPARE(statusText(*m_form), QStringLiteral("ERROR: Test Failed!"));
    QVERIFY(!m_form->Running());
    QCOMPARE(m_receiver->connectionCount(), 0);
}

void ControllerTest::startRunsAndSendsEachChange() {
    TFormQuorvel& form = *m_form;
    writeSong("First Song\r\n");
    form.ui->ButtonStart->click();

    // The running look.
    QVERIFY(form.Running());
    QCOMPARE(form.FNotifier->FTimer->interval(), 1000);
    QCOMPARE(statusText(form), QStringLiteral("Waiting for current song change"));
    QCOMPARE(form.StatusIcon, 1);
    QCOMPARE(form.ui->ButtonStart->text(), QStringLiteral("Stop Auto Update"));
    QCOMPARE(form.StartAdaptor1->text(), QStringLiteral("Stop Adaptor"));
    QVERIFY(!form.ui->ButtonTest->isEnabled());
    QVERIFY(!form.ui->GroupBoxAdaptor->isEnabled());
    QVERIFY(!form.ui->GroupBoxFile->isEnabled());
    QVERIFY(!form.ui->EditMessage->isEnabled());
    const QColor buttonFace = form.palette().color(QPalette::Button);
    QCOMPARE(form.ui->EditHost->palette().color(QPalette::Base), buttonFace);
    QCOMPARE(form.ui->EditMessage->palette().color(QPalette::Base), buttonFace);
    QCOMPARE(m_receiver->requests().size(), 1);

    // A new song is sent at the next poll.
    writeSong("Second & Last\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->requests().size(), 2, 3000);
    QCOMPARE(
        m_receiver->requests().at(1),
        expectedRequest("/?title=Second e Last&songtype=S&duration=10000", m_receiver->port()));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(form), QStringLiteral("OK"), 2000);
    QCOMPARE(form.StatusIcon, 1);

    // The same text written again: noticed, nothing sent, an empty status with the red lamp.
    form.SetStatus(QStringLiteral("marker"), 1);
    writeSong("Second & Last\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(form), QString(), 3000);
    QCOMPARE(form.StatusIcon, 2);
    QCOMPARE(m_receiver->requests().size(), 2);
    QVERIFY(form.Running());

    // Deleted: reported with the yellow lamp; back with the same song: sent again.
    QVERIFY(QFile::remove(m_songPath));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(form), QStringLiteral("CurrentSong.txt not found!"), 3000);
    QCOMPARE(form.StatusIcon, 3);
    QVERIFY(form.Running());
    // A missing file is not read again until it is back: its return is a change.
    QSignalSpy reads(form.FNotifier, &TFileNotification::OnChanged);
    QTest::qWait(1500);
    QCOMPARE(reads.size(), 0);
    writeSong("Second & Last\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->requests().size(), 3, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(form.StatusIcon, 1, 2000);

    // Stop.
    form.ui->ButtonStart->click();
    QVERIFY(!form.Running());
    QCOMPARE(statusText(form), QStringLiteral("Stopped by User"));
    QCOMPARE(form.StatusIcon, 0);
    QCOMPARE(form.ui->ButtonStart->text(), QStringLiteral("Start Auto Update"));
    QCOMPARE(form.StartAdaptor1->text(), QStringLiteral("Start Adaptor"));
    QCOMPARE(form.ui->MemoCurrentSong->toPlainText(), QString());
    QVERIFY(form.ui->ButtonTest->isEnabled());
    QVERIFY(form.ui->GroupBoxAdaptor->isEnabled());
    QVERIFY(form.ui->GroupBoxFile->isEnabled());
    QCOMPARE(form.ui->EditHost->palette().color(QPalette::Base), QPalette().color(QPalette::Base));

    // Stopped means nothing more is sent.
    writeSong("Third\r\n");
    QTest::qWait(1500);
    QCOMPARE(m_receiver->requests().size(), 3);
}

void ControllerTest::runningAdaptorKeepsTheFieldsItStartedWith_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");

    QTest::newRow("host") << "EditHost"
                          << ".typo";
    QTest::newRow("port") << "EditPort"
                          << "\b";
    QTest::newRow("song file") << "EditTextFile"
                               << ".old";
}

// Keys typed while the auto start's request blocks are handled in the message pump once the
// receiver has answered, before the fields are locked: the adaptor still sends and reads with the
// fields its start took, not with the half-typed text.
void ControllerTest::runningAdaptorKeepsTheFieldsItStartedWith() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    writeSong("First\r\n");
    writeSettings("<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"1\"/><Adaptor1 Host=\"" +
                  m_receiver->hostText().toUtf8() + "\" Port=\"" + m_receiver->portText().toUtf8() +
                  "\"/><CurrentSong TextFile=\"" + m_songPath.toUtf8() + "\"/></Configuration>");
    m_form = std::make_unique<TFormQuorvel>();
    auto* edit = m_form->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    // Queued before the window shows, so they wait through the start's blocking request.
    for (const QChar c : typed) {
        const int key = c == u'\b' ? Qt::Key_Backspace : 0;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(edit, new QKeyEvent(type, key, Qt::NoModifier, c));
    }
    m_form->show();
    QVERIFY(m_form->Running());
    QCOMPARE(m_receiver->requests().size(), 1);
    // The keys reached the field: it no longer holds what the start took.
    QVERIFY2(!m_form->FSettings.FTextFile.isEmpty(), "the settings were loaded");
    const QStringList loaded = {m_receiver->hostText(), m_receiver->portText(), m_songPath};
    QVERIFY2(!loaded.contains(edit->text()), qPrintable(edit->text()));

    writeSong("Second\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->requests().size(), 2, 10000);
    QCOMPARE(titles(*m_receiver), QStringList({QStringLiteral("First"), QStringLiteral("Second")}));
    QVERIFY(m_form->Running());
}

void ControllerTest::runningSurvivesAnUnreachableReceiver() {
    writeSong("On Air\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    // The receiver goes away while running: the failure is shown, the adaptor keeps running.
    m_receiver.reset();
    writeSong("Next Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("ERROR: Connection failed!"),
                              3000);
    QCOMPARE(m_form->StatusIcon, 2);
    QVERIFY(m_form->Running());
}

// The playout program writes the whole title at once and closes the file seconds later; the
// close changes nothing the watcher sees. The polls in between are refused, and the song must
// still go out, once, after the close.
void ControllerTest::songHeldPastItsWriteGoesOutOnceReleased() {
    if (!heldFilesAreRefused(m_dir->path()))
        QSKIP("A file held open for writing is read anyway here (no read lease)");
    writeSong("First Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    HeldFile writer(m_songPath, "Second Song\r\n");
    QVERIFY(writer.isHeld());
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("CurrentSong.txt acess denied!"),
                              3000);
    QCOMPARE(m_form->StatusIcon, 1);
    QTest::qWait(2000); // more polls while the file is held: each is refused
    QCOMPARE(statusText(*m_form), QStringLiteral("CurrentSong.txt acess denied!"));
    QCOMPARE(m_receiver->requests().size(), 1);

    writer.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->requests().size(), 2, 3000);
    QCOMPARE(m_receiver->requests().at(1),
             expectedRequest("/?title=Second Song&songtype=S&duration=10000", m_receiver->port()));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("OK"), 2000);

    // Once: the file stays as it is, so it is not read again (a second read of the same song
    // would empty the status line) and nothing more goes out.
    QTest::qWait(2500);
    QCOMPARE(m_receiver->requests().size(), 2);
    QCOMPARE(statusText(*m_form), QStringLiteral("OK"));
    QVERIFY(m_form->Running());
}

// A writer that never lets go: every poll reads again and is refused, nothing is sent, and the
// window still takes a click between polls; Stop ends the reading.
void ControllerTest::songHeldForGoodIsNeverSent() {
    if (!heldFilesAreRefused(m_dir->path()))
        QSKIP("A file held open for writing is read anyway here (no read lease)");
    writeSong("First Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    HeldFile writer(m_songPath, "Second Song\r\n");
    QVERIFY(writer.isHeld());
    QSignalSpy reads(m_form->FNotifier, &TFileNotification::OnChanged);
    QTRY_VERIFY_WITH_TIMEOUT(reads.size() >= 3, 8000);
    QCOMPARE(statusText(*m_form), QStringLiteral("CurrentSong.txt acess denied!"));
    QCOMPARE(m_form->StatusIcon, 1);
    QCOMPARE(m_receiver->requests().size(), 1);
    QVERIFY(m_form->Running());

    QTest::mouseClick(m_form->ui->ButtonStart, Qt::LeftButton);
    QVERIFY(!m_form->Running());
    QCOMPARE(statusText(*m_form), QStringLiteral("Stopped by User"));
    const qsizetype readsWhenStopped = reads.size();
    writer.release();
    QTest::qWait(2500);
    QCOMPARE(reads.size(), readsWhenStopped);
    QCOMPARE(m_receiver->requests().size(), 1);
}

void ControllerTest::startStaysIdleWhenNotAccepted() {
    m_receiver->answer("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nok, no");
    writeSong("Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(!m_form->Running());
    QCOMPARE(statusText(*m_form), QStringLiteral("ok, no"));
    QCOMPARE(m_form->StatusIcon, 2);
}

void ControllerTest::startWhenTheFileVanishesBeforeWatching() {
    writeSong("Song\r\n");
    ErrorBoxCloser closer;
    // Runs in the pending-message pump right after the test's request, before the watching starts.
    QTimer::singleShot(0, this, [this] { QFile::remove(m_songPath); });
    m_form->ui->ButtonStart->click();

    QCOMPARE(closer.texts(), QStringList{QStringLiteral("File to watch doesn't exist.")});
    QCOMPARE(closer.titles(), QStringList{QStringLiteral("Quorvel")});
    QCOMPARE(closer.icons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
    // Nothing runs, so nothing looks running: idle, with the error on the status line.
    QVERIFY(!m_form->Running());
    QCOMPARE(m_form->ui->ButtonStart->text(), QStringLiteral("Start Auto Update"));
    QVERIFY(m_form->ui->ButtonTest->isEnabled());
    QVERIFY(m_form->ui->GroupBoxFile->isEnabled());
    QCOMPARE(statusText(*m_form), QStringLiteral("File to watch doesn't exist"));
    QCOMPARE(m_form->StatusIcon, 2);
    writeSong("Another Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
}

void ControllerTest::closingDuringStartEndsIt() {
    writeSong("Song\r\n");
    QSignalSpy closed(m_form.get(), &TFormQuorvel::Closed);
    // A close that waited for the test's request is handled in its message pump: the watcher is
    // freed there, and the start must not go on with it.
    QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
    m_form->ui->ButtonStart->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_form->FNotifier);
    QVERIFY(!m_form->Running());
    QCOMPARE(m_receiver->requests().size(), 1);
}

void ControllerTest::djMessage_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("status");
    QTest::newRow("accepted") << true << "Last Update OK";
    QTest::newRow("unreachable") << false << "Last Update ERROR: Connection failed!";
}

void ControllerTest::djMessage() {
    QFETCH(bool, reachable);
    QFETCH(QString, status);
    if (!reachable) {
        m_form->ui->EditPort->setText(QString::number(FakeReceiver::unusedPort()));
    }
    m_form->ui->EditHost->setText(QStringLiteral("  ") + m_form->ui->EditHost->text() +
                                  QStringLiteral(" "));
    m_form->ui->EditMessage->setText(QStringLiteral(" Back in five & more"));
    m_form->ui->SpeedButtonSend->click();
    QCOMPARE(statusText(*m_form), status);
    QCOMPARE(m_form->StatusIcon, 1);
    if (reachable) {
        QCOMPARE(m_receiver->requests().value(0),
                 expectedRequest("/?title= Back in five & more&songtype=A&duration=3000",
                                 m_receiver->port()));
    }
}

void ControllerTest::trayEntryStartsAndStopsWhileHidden() {
    writeSong("Hidden Song\r\n");
    m_form->HideToTray();
    QVERIFY(!m_form->isVisible());
    m_form->StartAdaptor1->trigger();
    QVERIFY(m_form->Running());
    QCOMPARE(m_form->StartAdaptor1->text(), QStringLiteral("Stop Adaptor"));
    writeSong("Hidden Change\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->requests().size(), 2, 3000);
    m_form->StartAdaptor1->trigger();
    QVERIFY(!m_form->Running());
    QCOMPARE(statusText(*m_form), QStringLiteral("Stopped by User"));
    QCOMPARE(m_form->StartAdaptor1->text(), QStringLiteral("Start Adaptor"));
}

QTEST_MAIN(ControllerTest)
#include "tst_Controller.moc"
