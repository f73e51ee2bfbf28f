// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per settings file: copies of the real program with auto start on, started
// twice, against a fake receiver.
#include "instance/SingleCopy.h"

#include "support/FakeReceiver.h"
#include "support/ProgramWindow.h"
#include "support/ReceivedTitles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QString WindowTitle = QStringLiteral("Velumar 1.0");
const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
// Generous: the machine may be busy, and a program under Wine starts slowly.
constexpr int WithinMs = 60000;
// For a window to come up, go or come forward (it is looked at over and over meanwhile).
constexpr int WindowWithinMs = 20000;

#ifdef Q_OS_WIN
// What the installer asks before it replaces or removes the program.
bool mutexExists(const QString& name) {
    const HANDLE mutex =
        ::OpenMutexW(SYNCHRONIZE, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    if (mutex)
        ::CloseHandle(mutex);
    return mutex != nullptr;
}
#endif

// Copies of the program in one folder, each with its own settings file (auto start on, a
// receiver, the one song file), and the copies started from there. Every copy still running at
// the end is killed.
class Station {
public:
    Station() {
        QDir(m_root.path()).mkdir(QStringLiteral("program"));
        // A runtime folder of the test's own, private as the system's is.
        QDir(m_root.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeSong("One");
    }
    ~Station() {
        for (const auto& process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    QString runtimeFolder() const { return m_root.filePath(QStringLiteral("runtime")); }

    void writeSong(const QByteArray& title) {
        TestFiles::writeFile(m_root.filePath(QStringLiteral("CurrentSong.txt")), title);
    }

    // Installs the program under name, sending to receiver; returns its settings file.
    QString install(const QString& name, const FakeReceiver& receiver) {
        QFile::copy(QStringLiteral(VELUMAR_PROGRAM), program(name));
        const QString settings = m_root.filePath(QStringLiteral("program/") + name + ".xml");
        TestFiles::writeFile(settings,
                             "<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"1\"/>"
                             "<Adaptor1 Host=\"http://127.0.0.1\" Port=\"" +
                                 receiver.portText().toUtf8() +
                                 "\" Interval=\"1000\"/><CurrentSong TextFile=\"" +
                                 m_root.filePath(QStringLiteral("CurrentSong.txt")).toUtf8() +
                                 "\"/></Configuration>");
        return settings;
    }

    // Starts the copy named name; runtimeFolder and temporaryFolder stand in for the user's.
    QProcess& start(const QString& name, const QString& runtimeFolder = {},
                    const QString& temporaryFolder = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           runtimeFolder.isEmpty() ? this->runtimeFolder() : runtimeFolder);
        if (!temporaryFolder.isEmpty())
            environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
        if (!ProgramWindow::cannotLook().isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program(name), {});
        process->waitForStarted(WithinMs);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

private:
    QString program(const QString& name) const {
        const QString suffix = QFileInfo(QStringLiteral(VELUMAR_PROGRAM)).suffix();
        return m_root.filePath(QStringLiteral("program/") + name +
                               (suffix.isEmpty() ? QString() : u'.' + suffix));
    }

    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

ProgramWindow::State window(const QProcess& process) {
    return ProgramWindow::stateOf(process.processId(), WindowTitle);
}

// Whether process ended by itself, normally, with exit code 0.
bool endedWell(QProcess& process) {
    return process.waitForFinished(WithinMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class SingleCopyTest : public QObject {
    Q_OBJECT

private slots:
    void mutexName_data();
    void mutexName();
    void claimBelongsToTheSettingsFile_data();
    void claimBelongsToTheSettingsFile();
    void handOverTakesOneShortLine_data();
    void handOverTakesOneShortLine();
    void secondStartBringsTheFirstForward_data();
    void secondStartBringsTheFirstForward();
    void secondStartDoesNotWaitForABusyCopy();
    void killedCopyDoesNotBlock();
    void secondStartWithOtherFoldersEnds_data();
    void secondStartWithOtherFoldersEnds();
};

void SingleCopyTest::mutexName_data() {
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("expected");

    QTest::newRow("installed, backslashes")
        << "C:\\Program Files\\Velumar\\Quorvel.xml"
        << "Local\\Velumar-c:/program files/velumar/quorvel.xml";
    QTest::newRow("as Qt writes it") << "C:/Users/Nina/AppData/Local/Velumar/Quorvel.xml"
                                     << "Local\\Velumar-c:/users/nina/appdata/local/velumar/"
                                        "quorvel.xml";
    QTest::newRow("network share") << "\\\\Studio\\Air\\Studio2.XML"
                                   << "Local\\Velumar-//studio/air/studio2.xml";
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("D:\\Sendung\\ÄÖÜ Σ\\Quorvel.xml")
        << QStringLiteral("Local\\Velumar-d:/sendung/äöü σ/quorvel.xml");
    // 14 characters of prefix and 246 of path: 260 in all, still the path.
    const QString longest = "C:\\" + QString(237, u'A') + "\\Q.xml";
    QTest::newRow("260 characters")
        << longest << "Local\\Velumar-c:/" + QString(237, u'a') + "/q.xml";
    // One more: the SHA-256 of "c:/aaa...a/qq.xml" (237 "a"), as sha256sum gives it.
    QTest::newRow("261 characters")
        << "C:\\" + QString(237, u'A') + "\\QQ.xml"
        << "Local\\Velumar-388812042338093d382230e34afd91d5ffc8b2ebf2f8ba3fec976db7b3e115a5";
    // The hash is taken of the UTF-8 bytes: "c:/" + 240 "ü" (two bytes each) + "/q.xml".
    QTest::newRow("long, beyond ASCII")
        << "C:\\" + QString(240, QChar(0xDC)) + "\\Q.xml"
        << "Local\\Velumar-68e94f46be5442be4645531b0416dafee6f73d7fb7278adb8dd0f3ef67c58cfb";
}

void SingleCopyTest::mutexName() {
    QFETCH(QString, settingsFile);
    QFETCH(QString, expected);
    QCOMPARE(TSingleCopy::MutexName(settingsFile), expected);
}

void SingleCopyTest::claimBelongsToTheSettingsFile_data() {
    QTest::addColumn<QString>("other"); // the later copy's settings file, in the test's folder
    QTest::addColumn<bool>("held");
    QTest::newRow("the same file") << "program/Quorvel.xml" << true;
    QTest::newRow("another name") << "program/Studio2.xml" << false;
    QTest::newRow("another folder") << "Quorvel.xml" << false;
#ifndef Q_OS_WIN
    QTest::newRow("the same file through a link to its folder") << "link/Quorvel.xml" << true;
#endif
}

void SingleCopyTest::claimBelongsToTheSettingsFile() {
    QFETCH(QString, other);
    QFETCH(bool, held);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("program")));
    QFile::link(folder.filePath(QStringLiteral("program")),
                folder.filePath(QStringLiteral("link")));
    const TSingleCopy first(folder.filePath(QStringLiteral("program/Quorvel.xml")));
    QVERIFY(first.First());
    const TSingleCopy later(folder.filePath(other));
    QCOMPARE(later.First(), !held);
}

void SingleCopyTest::handOverTakesOneShortLine_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("droppedAtOnce"); // else after 2 s

    QTest::newRow("the request") << QByteArray("show\n") << true << false;
    QTest::newRow("the request, a megabyte behind it")
        << QByteArray("show\n") + QByteArray(1 << 20, 'x') << true << false;
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("half the request") << QByteArray("sho") << false << false;
    QTest::newRow("another line") << QByteArray("hide\n") << false << true;
    QTest::newRow("a long line") << QByteArray(100, 's') + '\n' << false << true;
    QTest::newRow("a megabyte without a line end") << QByteArray(1 << 20, 'x') << false << true;
}

// Whatever one connection sends, the running copy reads at most a short line and drops the
// connection in the end, and meanwhile answers a later start at once: its thread is not held.
void SingleCopyTest::handOverTakesOneShortLine() {
    QFETCH(QByteArray, sent);
    QFETCH(bool, answered);
    QFETCH(bool, droppedAtOnce);
    QTemporaryDir folder;
    TSingleCopy first(folder.filePath(QStringLiteral("Quorvel.xml")));
    QVERIFY(first.First());
    QVERIFY(!first.Channel().isEmpty());
    int broughtForward = 0;
    first.OnHandOver([&] { ++broughtForward; });

    // Raw clients on this thread: they get on only while the running copy's loop does.
    QLocalSocket client;
    QByteArray clientGot;
    connect(&client, &QLocalSocket::readyRead, [&] { clientGot += client.readAll(); });
    TSingleCopy::Reach(client, first.Channel());
    QVERIFY(client.waitForConnected(WithinMs));
    client.write(sent);

    QLocalSocket later;
    QByteArray laterGot;
    connect(&later, &QLocalSocket::readyRead, [&] { laterGot += later.readAll(); });
    TSingleCopy::Reach(later, first.Channel());
    QVERIFY(later.waitForConnected(WithinMs));
    later.write("show\n");
    QTRY_COMPARE_WITH_TIMEOUT(laterGot, QByteArray("shown\n"), WithinMs);
    if (!droppedAtOnce)
        QVERIFY2(client.state() == QLocalSocket::ConnectedState,
                 "the first connection was dropped before a later one was answered");
    later.abort();

    // Also one that got its answer and stays.
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, WithinMs);
    clientGot += client.readAll();
    QCOMPARE(clientGot, answered ? QByteArray("shown\n") : QByteArray());
    QCOMPARE(broughtForward, answered ? 2 : 1);
}

void SingleCopyTest::secondStartBringsTheFirstForward_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("window on the screen") << false;
    QTest::newRow("window hidden to the tray") << true;
}

void SingleCopyTest::secondStartBringsTheFirstForward() {
    QFETCH(bool, hidden);
    if (const QString reason = ProgramWindow::cannotLook(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    FakeReceiver receiver;
    receiver.answer(OkReply);
    FakeReceiver otherReceiver;
    otherReceiver.answer(OkReply);
    Station station;
    station.install(QStringLiteral("Quorvel"), receiver);
    station.install(QStringLiteral("Studio2"), otherReceiver);

    QProcess& first = station.start(QStringLiteral("Quorvel"));
    QVERIFY(receiver.waitForRequests(1, WithinMs));
    QVERIFY(QTest::qWaitFor([&] { return window(first).visible; }, WindowWithinMs));
    // A copy under another name, with its own settings file, runs alongside; its window comes
    // up over the first one's.
    QProcess& other = station.start(QStringLiteral("Studio2"));
    QVERIFY(otherReceiver.waitForRequests(1, WithinMs));
    QVERIFY(QTest::qWaitFor([&] { return window(other).onTop; }, WindowWithinMs));
    QVERIFY(!window(first).onTop);
    if (hidden) {
        QVERIFY(ProgramWindow::hide(first.processId(), WindowTitle));
        QVERIFY(QTest::qWaitFor([&] { return !window(first).visible; }, WindowWithinMs));
    }

    QProcess& second = station.start(QStringLiteral("Quorvel"));
    QVERIFY(endedWell(second));
    QVERIFY(QTest::qWaitFor([&] { return window(first).onTop; }, WindowWithinMs));
    QVERIFY(window(first).visible);
    // Windows gives the foreground only to the program just started, which passes it on. Wine
    // lets any program take it: there this sees the activation, not the passing on.
    QVERIFY(QTest::qWaitFor([&] { return window(first).active; }, WindowWithinMs));
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(other.state(), QProcess::Running);

    // The song went out once, and so does the next one.
    QCOMPARE(titles(receiver), QStringList{"One"});
    station.writeSong("Song Two");
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    QTest::qWait(1500); // a second sender would send the song at the same moment
    QCOMPARE(titles(receiver), (QStringList{"One", "Song Two"}));
    QCOMPARE(titles(otherReceiver), (QStringList{"One", "Song Two"}));
}

void SingleCopyTest::secondStartDoesNotWaitForABusyCopy() {
    // The first copy's auto start waits for a receiver that never answers: its thread is busy
    // and its window not yet up while the second copy starts.
    auto receiver = std::make_unique<FakeReceiver>();
    receiver->script({FakeReceiver::Step::silent()});
    Station station;
    station.install(QStringLiteral("Quorvel"), *receiver);
    QProcess& first = station.start(QStringLiteral("Quorvel"));
    QVERIFY(receiver->waitForRequests(1, WithinMs));

    QProcess& second = station.start(QStringLiteral("Quorvel"));
    QVERIFY(endedWell(second));
    const bool canLook = ProgramWindow::cannotLook().isEmpty();
    if (canLook)
        QVERIFY2(!window(first).visible,
                 "the second copy waited until the first was no longer busy");
    QCOMPARE(receiver->connectionCount(), 1);

    // Once the request fails, the first copy comes up and runs on.
    receiver.reset();
    if (canLook)
        QVERIFY(QTest::qWaitFor([&] { return window(first).visible; }, WindowWithinMs));
    QCOMPARE(first.state(), QProcess::Running);
}

void SingleCopyTest::killedCopyDoesNotBlock() {
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    const QString settings = station.install(QStringLiteral("Quorvel"), receiver);
    QProcess& crashed = station.start(QStringLiteral("Quorvel"));
    QVERIFY(receiver.waitForRequests(1, WithinMs));
#ifdef Q_OS_WIN
    QVERIFY(mutexExists(TSingleCopy::MutexName(settings)));
#endif

    crashed.kill(); // SIGKILL, TerminateProcess: nothing is cleaned up
    QVERIFY(crashed.waitForFinished(WithinMs));
#ifdef Q_OS_WIN
    QVERIFY(!mutexExists(TSingleCopy::MutexName(settings)));
#else
    Q_UNUSED(settings);
#endif

    QProcess& next = station.start(QStringLiteral("Quorvel"));
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    QCOMPARE(titles(receiver), (QStringList{"One", "One"}));
    QCOMPARE(next.state(), QProcess::Running);
    // The next copy holds the settings file as the first did.
    QVERIFY(endedWell(station.start(QStringLiteral("Quorvel"))));
    QCOMPARE(titles(receiver), (QStringList{"One", "One"}));
}

void SingleCopyTest::secondStartWithOtherFoldersEnds_data() {
    QTest::addColumn<QString>("runtime"); // the second start's, beside the station's
    QTest::addColumn<QString>("temporary");
    QTest::newRow("other runtime and temporary folders") << "other runtime"
                                                         << "other temporary";
    // A runtime folder open to all and a temporary folder that is not there: no private folder.
    QTest::newRow("no private folder") << "shared"
                                       << "shared/no/such/folder";
}

// A start from the desktop and one from a script or a scheduled job differ in their runtime and
// temporary folders; they still meet, and the second ends. No start leaves a file in any of
// them.
void SingleCopyTest::secondStartWithOtherFoldersEnds() {
    QFETCH(QString, runtime);
    QFETCH(QString, temporary);
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    station.install(QStringLiteral("Quorvel"), receiver);
    QTemporaryDir folders;
    QDir(folders.path()).mkpath(QStringLiteral("other runtime"));
    QFile::setPermissions(folders.filePath(QStringLiteral("other runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folders.path()).mkpath(QStringLiteral("other temporary"));
    QDir(folders.path()).mkpath(QStringLiteral("shared"));
    QFile::setPermissions(folders.filePath(QStringLiteral("shared")), QFile::Permissions(0x7777));

    QProcess& first = station.start(QStringLiteral("Quorvel"));
    QVERIFY(receiver.waitForRequests(1, WithinMs));
    // Hidden to the tray, so that coming back shows that the hand-over reached it.
    const bool canLook = ProgramWindow::cannotLook().isEmpty();
    if (canLook) {
        QVERIFY(QTest::qWaitFor([&] { return window(first).visible; }, WindowWithinMs));
        QVERIFY(ProgramWindow::hide(first.processId(), WindowTitle));
        QVERIFY(QTest::qWaitFor([&] { return !window(first).visible; }, WindowWithinMs));
    }
    QProcess& second = station.start(QStringLiteral("Quorvel"), folders.filePath(runtime),
                                     folders.filePath(temporary));
    QVERIFY(endedWell(second));
    if (canLook)
        QVERIFY(QTest::qWaitFor([&] { return window(first).visible; }, WindowWithinMs));
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(receiver.connectionCount(), 1);

    const auto files = [](const QString& folder) {
        QStringList found;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!it.fileInfo().isDir())
                found.append(it.filePath());
        }
        return found;
    };
    QCOMPARE(files(folders.path()), QStringList());
    QCOMPARE(files(station.runtimeFolder()), QStringList());
}

QTEST_MAIN(SingleCopyTest)
#include "tst_SingleCopy.moc"
