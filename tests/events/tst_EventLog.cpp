// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventLog.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <chrono>
#include <cstdlib>
#include <future>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using TestFiles::readFile;
using TestFiles::writeFile;

namespace {

QDateTime at(int offsetSeconds) {
    return QDateTime(QDate(2026, 12, 16), QTime(14, 3, 22, 999), QTimeZone(offsetSeconds));
}

// The lines of a log, with either line end.
QStringList linesOf(const QString& path) {
    QStringList lines = QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

#ifdef Q_OS_WIN
// A log viewer's hold on a file: open for reading with the given sharing until the end of scope.
class Viewer {
public:
    Viewer(const QString& path, DWORD sharing)
        : m_handle(::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                                 GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Viewer() { release(); }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;
    bool holds() const { return m_handle != INVALID_HANDLE_VALUE; }
    void release() {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};
#endif

// Writes one line on another thread; false when that did not end within a few seconds.
bool writesWithoutWaiting(const EventLog& log, const QString& event) {
    auto done = std::async(std::launch::async, [&] { log.write(at(0), event); });
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
#ifndef Q_OS_WIN
    // Lets a write that waits for a FIFO's reader go, so that the test can end.
    const int reader = ::open(QFile::encodeName(log.path()).constData(), O_RDONLY | O_NONBLOCK);
    done.wait();
    if (reader >= 0)
        ::close(reader);
#endif
    return false;
}

} // namespace

class TestEventLog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void timestamp_data();
    void timestamp();
    void lineText_data();
    void lineText();
    void withoutCredentials_data();
    void withoutCredentials();
    void pathForSettings();
    void appendsWholeLinesInUtf8();
    void startsANewLogAtOneMebibyte();
    void refusedRenameKeepsBothLogsAndIsTriedAgain();
    void viewerHoldingALog_data();
    void viewerHoldingALog();
    void onlyARegularFileIsALog_data();
    void onlyARegularFileIsALog();
    void unwritableLogIsLeftOut_data();
    void unwritableLogIsLeftOut();

private:
    // What the test's folder holds: a log that was created or moved away shows here.
    QStringList entries() const {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEventLog::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestEventLog::timestamp_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("east of UTC") << 3600 << "2026-12-16T14:03:22+01:00";
    QTest::newRow("UTC") << 0 << "2026-12-16T14:03:22+00:00";
    QTest::newRow("west, half hours") << -(3 * 3600 + 30 * 60) << "2026-12-16T14:03:22-03:30";
    QTest::newRow("east, quarter hours") << 5 * 3600 + 45 * 60 << "2026-12-16T14:03:22+05:45";
}

void TestEventLog::timestamp() {
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QCOMPARE(EventLog::timestamp(at(offset)), expected);
}

void TestEventLog::lineText_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Song \"Artist - Title\": OK"
                           << "Song \"Artist - Title\": OK";
    QTest::newRow("line breaks and tabs in a reply") << "Song \"x\": line one\r\nline two\tend\x7f"
                                                     << "Song \"x\": line one  line two end ";
    QTest::newRow("Unicode line separator") << QString("a\u2028b\u0085c") << "a b c";
    QTest::newRow("credentials in an address")
        << "Settings refused: line 3: <Adaptor1 Host=\"http://ana:s3cret@radio.example\"/>"
        << "Settings refused: line 3: <Adaptor1 Host=\"http://radio.example\"/>";
    QTest::newRow("password holding @") << "receiver http://ana:p@ss@10.0.0.5:8181 up"
                                        << "receiver http://10.0.0.5:8181 up";
    QTest::newRow("a quote in the password of a broken line")
        << "Settings refused: <Adaptor1 Host=\"http://ana:p\"w@radio.example\"/>"
        << "Settings refused: <Adaptor1 Host=\"http://radio.example\"/>";
    QTest::newRow("an address without credentials is kept")
        << "receiver http://10.0.0.5:8181/?a=b@c"
        << "receiver http://10.0.0.5:8181/?a=b@c";
    QTest::newRow("two addresses, each with credentials")
        << "from http://a:1@one.example/x to https://b:2@two.example#f"
        << "from http://one.example/x to https://two.example#f";
    QTest::newRow("the user part ends at a tab, not at the next address's @")
        << "http://host\tmail@example.org"
        << "http://host mail@example.org";
    QTest::newRow("an address inside the user part of another") << "x://a://b:c@d/e"
                                                                << "x://a://d/e";
}

void TestEventLog::lineText() {
    QFETCH(QString, event);
    QFETCH(QString, expected);
    QCOMPARE(EventLog::lineText(event), expected);
}

void TestEventLog::withoutCredentials_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "http://localhost"
                           << "http://localhost";
    QTest::newRow("user and password") << "http://ana:s3cret@localhost"
                                       << "http://localhost";
    QTest::newRow("no scheme") << "ana:s3cret@localhost"
                               << "localhost";
    QTest::newRow("@ in the path only") << "http://localhost/a@b"
                                        << "http://localhost/a@b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEventLog::withoutCredentials() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(EventLog::withoutCredentials(address), expected);
}

void TestEventLog::pathForSettings() {
    QCOMPARE(EventLog::pathForSettings("/home/ana/.config/Velumar/Quorvel.xml"),
             QString("/home/ana/.config/Velumar/Quorvel.log"));
    QCOMPARE(EventLog::pathForSettings("C:/Radio/Studio2.XML"), QString("C:/Radio/Studio2.log"));
}

void TestEventLog::appendsWholeLinesInUtf8() {
    const QString path = m_dir->filePath("Quorvel.log");
    const EventLog log(path);
    log.write(at(3600),
              QString::fromUtf8("Program start: Velumar 1.0, settings file /srv/Coração.xml"));
    log.write(at(3600), "Program exit");
    QCOMPARE(linesOf(path),
             QStringList({QString::fromUtf8("2026-12-16T14:03:22+01:00 Program start: Velumar 1.0, "
                                            "settings file /srv/Coração.xml"),
                          "2026-12-16T14:03:22+01:00 Program exit"}));
    // An event far longer than a line is cut, and the line still ends.
    log.write(at(0), QString(5000, u'x'));
    const QString last = linesOf(path).last();
    QCOMPARE(last.size(), 26 + EventLog::MaxEventChars + 3);
    QVERIFY(last.endsWith("xxx..."));
}

void TestEventLog::startsANewLogAtOneMebibyte() {
    const QString path = m_dir->filePath("Quorvel.log");
    writeFile(path + ".1", "the oldest log\n");
    const QByteArray full(EventLog::MaxBytes - 10, 'a');
    writeFile(path, full);
    const EventLog log(path);
    log.write(at(0), "next"); // 31 bytes with the time and line end: past the bound
    QCOMPARE(readFile(path + ".1"), full);
    QCOMPARE(linesOf(path), QStringList{"2026-12-16T14:03:22+00:00 next"});
    log.write(at(0), "then");
    QCOMPARE(linesOf(path).size(), 2);
    QCOMPARE(readFile(path + ".1"), full);
}

// Something that cannot be replaced stands where the older log goes: the present log keeps
// every line past the bound, and the first line once the way is clear starts a new log.
void TestEventLog::refusedRenameKeepsBothLogsAndIsTriedAgain() {
    const QString path = m_dir->filePath("Quorvel.log");
    QVERIFY(QDir(m_dir->path()).mkpath("Quorvel.log.1"));
    writeFile(path + ".1/kept", "x");
    const QByteArray full = QByteArray(EventLog::MaxBytes - 10, 'a') + '\n';
    writeFile(path, full);
    const EventLog log(path);
    log.write(at(0), "one");
    log.write(at(0), "two");
    QCOMPARE(readFile(path + ".1/kept"), QByteArray("x"));
    QVERIFY(readFile(path).startsWith(full));
    QCOMPARE(linesOf(path).mid(1),
             QStringList({"2026-12-16T14:03:22+00:00 one", "2026-12-16T14:03:22+00:00 two"}));

    QVERIFY(QDir(path + ".1").removeRecursively());
    const QByteArray before = readFile(path);
    log.write(at(0), "three");
    QCOMPARE(readFile(path + ".1"), before);
    QCOMPARE(linesOf(path), QStringList{"2026-12-16T14:03:22+00:00 three"});
}

void TestEventLog::viewerHoldingALog_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("sharing");
    QTest::addColumn<bool>("rotates");
#ifdef Q_OS_WIN
    const int readWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
    QTest::newRow("log, shared but not for deletion") << "Quorvel.log" << readWrite << false;
    QTest::newRow("log, shared for deletion")
        << "Quorvel.log" << int(readWrite | FILE_SHARE_DELETE) << true;
    QTest::newRow("older log, shared but not for deletion")
        << "Quorvel.log.1" << readWrite << false;
    QTest::newRow("older log, not shared") << "Quorvel.log.1" << 0 << false;
#endif
}

// What Windows documents: a file open without delete sharing can be neither renamed nor
// replaced. Seen here under Wine, which keeps that rule.
void TestEventLog::viewerHoldingALog() {
#ifndef Q_OS_WIN
    QSKIP("a file open elsewhere is renamed as any other here");
#else
    QFETCH(QString, held);
    QFETCH(int, sharing);
    QFETCH(bool, rotates);
    const QString path = m_dir->filePath("Quorvel.log");
    writeFile(path + ".1", "the oldest log\r\n");
    const QByteArray full = QByteArray(EventLog::MaxBytes - 10, 'a') + "\r\n";
    writeFile(path, full);
    Viewer viewer(m_dir->filePath(held), DWORD(sharing));
    QVERIFY(viewer.holds());
    const EventLog log(path);
    log.write(at(0), "one");
    log.write(at(0), "two");
    const QByteArray present = readFile(path);
    // A file held without sharing cannot even be read meanwhile.
    viewer.release();
    if (rotates) {
        QCOMPARE(readFile(path + ".1"), full);
        QCOMPARE(linesOf(path).size(), 2);
        return;
    }
    QCOMPARE(readFile(path + ".1"), QByteArray("the oldest log\r\n"));
    QVERIFY(present.startsWith(full));
    QCOMPARE(linesOf(path).mid(1),
             QStringList({"2026-12-16T14:03:22+00:00 one", "2026-12-16T14:03:22+00:00 two"}));

    // Once the viewer has let go, the next line starts a new log.
    log.write(at(0), "three");
    QCOMPARE(readFile(path + ".1"), present);
    QCOMPARE(linesOf(path), QStringList{"2026-12-16T14:03:22+00:00 three"});
#endif
}

void TestEventLog::onlyARegularFileIsALog_data() {
    QTest::addColumn<QString>("what");
#ifdef Q_OS_WIN
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("device name") << "NUL.log";
    QTest::newRow("device name with another case and extension") << "com1.Quorvel.log";
#else
    QTest::newRow("FIFO, nobody reading") << "fifo";
    QTest::newRow("FIFO with a reader") << "fifo read";
    QTest::newRow("link to a FIFO") << "fifo link";
    QTest::newRow("terminal") << "terminal";
#endif
}

// Whatever stands in the log's place, a line neither waits for it nor reaches it.
void TestEventLog::onlyARegularFileIsALog() {
    QFETCH(QString, what);
    QString path = m_dir->filePath(what);
    QByteArray reached;
#ifdef Q_OS_WIN
    HANDLE pipe = INVALID_HANDLE_VALUE;
    if (what == "pipe") {
        path = "\\\\.\\pipe\\velumar-log-" + QString::number(::GetCurrentProcessId());
        pipe = ::CreateNamedPipeW(path.toStdWString().c_str(), PIPE_ACCESS_INBOUND,
                                  PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 4096, 0, nullptr);
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
    }
    QVERIFY(writesWithoutWaiting(EventLog(path), "Program start"));
    QCOMPARE(entries(), QStringList());
    if (pipe != INVALID_HANDLE_VALUE) {
        // A client that had opened the pipe would show as connected.
        QVERIFY(!::ConnectNamedPipe(pipe, nullptr));
        QCOMPARE(::GetLastError(), DWORD(ERROR_PIPE_LISTENING));
        ::CloseHandle(pipe);
    }
#else
    int reader = -1;
    if (what.startsWith("fifo")) {
        const QString fifo = m_dir->filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        path = fifo;
        if (what == "fifo link") {
            path = m_dir->filePath("Quorvel.log");
            QVERIFY(QFile::link(fifo, path));
        }
        if (what == "fifo read")
            reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    } else {
        reader = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QVERIFY(::grantpt(reader) == 0 && ::unlockpt(reader) == 0);
        QVERIFY(QFile::link(QFile::decodeName(::ptsname(reader)), path));
    }
    const QStringList before = entries();
    QVERIFY(writesWithoutWaiting(EventLog(path), "Program start"));
    QCOMPARE(entries(), before);
    if (reader >= 0) {
        char buffer[256];
        const ssize_t got = ::read(reader, buffer, sizeof buffer);
        if (got > 0)
            reached = QByteArray(buffer, got);
        ::close(reader);
    }
#endif
    QCOMPARE(reached, QByteArray());
}

void TestEventLog::unwritableLogIsLeftOut_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("folder missing") << "missing/Quorvel.log";
    QTest::newRow("a file where the folder should be") << "file/Quorvel.log";
    QTest::newRow("a folder where the log should be") << "folder";
    QTest::newRow("no path") << "";
}

void TestEventLog::unwritableLogIsLeftOut() {
    QFETCH(QString, where);
    writeFile(m_dir->filePath("file"), "x");
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const EventLog log(where.isEmpty() ? QString() : m_dir->filePath(where));
    log.write("Program start"); // neither throws nor creates anything
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"file", "folder"}));
    QCOMPARE(QDir(m_dir->filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_EventLog.moc"
