// SPDX-License-Identifier: GPL-3.0-or-later
// The real service under a service manager of the test's making: a datagram socket named in
// NOTIFY_SOCKET, as systemd gives it, that reads what the service tells it: ready, its status,
// reloads, stops and the watchdog's pings.
#include "support/FakeReceiver.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <ctime>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
const QByteArray BusyReply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nBusy";
// For a start, a delivery or an exit on a busy machine.
constexpr int WithinMs = 20000;

QByteArray reply(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

// The manager's end of the notification protocol: a datagram socket bound in a folder of its own.
class ManagerSocket {
public:
    struct Message {
        QList<QByteArray> lines; // one assignment each
        qint64 atMs;             // when it came, by the kernel's stamp: a busy test reads late
    };

    ManagerSocket() {
        m_socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("notify")));
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        m_bound = m_socket >= 0 && ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address),
                                          sizeof address) == 0;
        m_path = QString::fromLocal8Bit(path);
    }
    ~ManagerSocket() {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ManagerSocket(const ManagerSocket&) = delete;
    ManagerSocket& operator=(const ManagerSocket&) = delete;

    bool isBound() const { return m_bound; }
    QString path() const { return m_path; }

    // Every message that has come so far, oldest first.
    const QList<Message>& messages() {
        char buffer[4096];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timeval))];
        for (;;) {
            iovec part{buffer, sizeof buffer};
            msghdr header{};
            header.msg_iov = &part;
            header.msg_iovlen = 1;
            header.msg_control = control;
            header.msg_controllen = sizeof control;
            const ssize_t size = ::recvmsg(m_socket, &header, 0);
            if (size < 0)
                break;
            qint64 atMs = 0;
            for (cmsghdr* item = CMSG_FIRSTHDR(&header); item; item = CMSG_NXTHDR(&header, item)) {
                if (item->cmsg_level == SOL_SOCKET && item->cmsg_type == SCM_TIMESTAMP) {
                    timeval stamp{};
                    std::memcpy(&stamp, CMSG_DATA(item), sizeof stamp);
                    atMs = qint64(stamp.tv_sec) * 1000 + stamp.tv_usec / 1000;
                }
            }
            m_messages.append({QByteArray(buffer, size).split('\n'), atMs});
        }
        return m_messages;
    }
    // The index of the first message from `from` on with this line, or -1.
    int indexOf(const QByteArray& line, int from = 0) {
        const QList<Message>& all = messages();
        for (int i = from; i < all.size(); ++i) {
            if (all[i].lines.contains(line))
                return i;
        }
        return -1;
    }
    // Waits for a message with this line from `from` on; its index, or -1.
    int waitFor(const QByteArray& line, int from = 0, int ms = WithinMs) {
        int index = -1;
        [[maybe_unused]] const bool found =
            QTest::qWaitFor([&] { return (index = indexOf(line, from)) >= 0; }, ms);
        return index;
    }
    // When each ping from `from` on came.
    QList<qint64> pings(int from) {
        QList<qint64> times;
        const QList<Message>& all = messages();
        for (int i = from; i < all.size(); ++i) {
            if (all[i].lines.contains("WATCHDOG=1"))
                times.append(all[i].atMs);
        }
        return times;
    }
    // Whether any message has a line that begins so.
    bool anyLineStartsWith(const QByteArray& start) {
        for (const Message& message : messages()) {
            for (const QByteArray& line : message.lines) {
                if (line.startsWith(start))
                    return true;
            }
        }
        return false;
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
    int m_socket = -1;
    bool m_bound = false;
    QList<Message> m_messages;
};

// The service's files (settings, song file, log) in a folder of the test's own, and the service
// started on them with no display, killed at the end if it still runs.
class Station {
public:
    Station() {
        QDir(m_root.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(path(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~Station() {
        m_process.kill();
        m_process.waitForFinished();
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    QString root() const { return m_root.path(); }
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    QString settingsFile() const { return path(QStringLiteral("Quorvel.xml")); }
    QString songFile() const { return path(QStringLiteral("CurrentSong.txt")); }

    void writeSong(const QByteArray& title) { TestFiles::writeFile(songFile(), title + "\r\n"); }
    void writeSettings(const QByteArray& xml) { TestFiles::writeFile(settingsFile(), xml); }
    // more: further sections; songFile: another song file than the station's own.
    void writeSettings(const FakeReceiver& receiver, const QByteArray& more = QByteArray(),
                       const QString& songFile = QString()) {
        writeSettings(
            "<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"0\"/><Adaptor1 Host=\"" +
            receiver.hostText().toUtf8() + "\" Port=\"" + receiver.portText().toUtf8() +
            "\" Interval=\"1000\"/><CurrentSong TextFile=\"" +
            (songFile.isEmpty() ? this->songFile() : songFile).toUtf8() + "\"/>" + more +
            "</Configuration>");
    }
    // The lines of the log of the day that contain this text.
    qsizetype logLines(const QByteArray& text) const {
        const QList<QByteArray> lines =
            TestFiles::readFile(path(QStringLiteral("Quorvel.log"))).split('\n');
        return std::count_if(lines.cbegin(), lines.cend(),
                             [&text](const QByteArray& line) { return line.contains(text); });
    }

    // Starts the service with NOTIFY_SOCKET (none for an empty text) and WATCHDOG_USEC (none for
    // 0), as systemd would; in English unless `language` names the user's (LANGUAGE).
    QProcess& start(const QString& notifySocket, qint64 watchdogUs,
                    const QString& language = QString()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "NOTIFY_SOCKET", "WATCHDOG_USEC",
              "WATCHDOG_PID", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (!language.isEmpty()) {
            environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
            environment.insert(QStringLiteral("LANGUAGE"), language);
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        if (!notifySocket.isEmpty())
            environment.insert(QStringLiteral("NOTIFY_SOCKET"), notifySocket);
        if (watchdogUs > 0)
            environment.insert(QStringLiteral("WATCHDOG_USEC"), QString::number(watchdogUs));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(VELUMAR_SERVICE),
                        {QStringLiteral("--settings"), settingsFile()});
        m_process.waitForStarted(WithinMs);
        return m_process;
    }

    void signal(int number) { ::kill(static_cast<pid_t>(m_process.processId()), number); }
    // Whether the service ends by itself, normally, with this exit code.
    bool endsWith(int exitCode) {
        return m_process.waitForFinished(WithinMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == exitCode;
    }
    // The process's state letter in /proc: 'T' while it is stopped.
    char state() const {
        const QByteArray stat =
            TestFiles::readFile(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        const qsizetype end = stat.lastIndexOf(')');
        return end >= 0 && end + 2 < stat.size() ? stat.at(end + 2) : '?';
    }

private:
    QTemporaryDir m_root;
    QProcess m_process;
};

quint64 monotonicUs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return quint64(now.tv_sec) * 1000000 + quint64(now.tv_nsec) / 1000;
}

} // namespace

class ServiceNotifyTest : public QObject {
    Q_OBJECT

private slots:
    void readyThenStatus_data();
    void readyThenStatus();
    void stopsAreAnnounced_data();
    void stopsAreAnnounced();
    void statusNamesWhatFails_data();
    void statusNamesWhatFails();
    void statusInTheUsersLanguage_data();
    void statusInTheUsersLanguage();
    void reloadsAreAnnounced_data();
    void reloadsAreAnnounced();
    void watchdogPings();
    void pingBeforeEachRequest();
    void withoutAManager_data();
    void withoutAManager();
};

void ServiceNotifyTest::readyThenStatus_data() {
    QTest::addColumn<bool>("receiverGoes");
    QTest::addColumn<QByteArray>("secondReply");
    QTest::addColumn<QByteArray>("status");

    QTest::newRow("the receiver goes away")
        << true << QByteArray() << QByteArray("STATUS=ERROR: Connection failed!");
    QTest::newRow("an answer that is not OK") << false << BusyReply << QByteArray("STATUS=Busy");
    // A line break would make the rest a further assignment of the receiver's choosing.
    QTest::newRow("an answer over two lines") << false << reply("Busy\nMAINPID=1\r\nSTOPPING=1 %s")
                                              << QByteArray("STATUS=Busy MAINPID=1  STOPPING=1 %s");
}

void ServiceNotifyTest::readyThenStatus() {
    QFETCH(bool, receiverGoes);
    QFETCH(QByteArray, secondReply);
    QFETCH(QByteArray, status);
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    auto receiver = std::make_unique<FakeReceiver>();
    receiver->answer(OkReply);
    Station station;
    station.writeSettings(*receiver);
    station.writeSong("One");
    station.start(manager.path(), 0);

    // Ready once the start was accepted and the file is watched, with the status line's text.
    const int ready = manager.waitFor("READY=1");
    QVERIFY(ready >= 0);
    QVERIFY(manager.indexOf("STATUS=Waiting for current song change") < ready);
    station.writeSong("Two");
    QVERIFY(manager.waitFor("STATUS=OK", ready) >= 0);

    if (receiverGoes)
        receiver.reset();
    else
        receiver->answer(secondReply);
    station.writeSong("Three");
    QVERIFY(manager.waitFor(status, ready) >= 0);
    QVERIFY(!manager.anyLineStartsWith("MAINPID"));
    QVERIFY(!manager.anyLineStartsWith("STOPPING"));
}

void ServiceNotifyTest::stopsAreAnnounced_data() {
    QTest::addColumn<int>("signal"); // 0: none, the service ends by itself
    QTest::addColumn<QByteArray>("startReply");
    QTest::addColumn<bool>("settings");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("secondCopy"); // another copy runs on the settings file

    QTest::newRow("SIGTERM") << SIGTERM << OkReply << true << 0 << false;
    QTest::newRow("SIGINT") << SIGINT << OkReply << true << 0 << false;
    QTest::newRow("start answered Busy") << 0 << BusyReply << true << 69 << false;
    QTest::newRow("no settings file") << 0 << OkReply << false << 78 << false;
    QTest::newRow("another copy runs") << 0 << OkReply << true << 75 << true;
}

void ServiceNotifyTest::stopsAreAnnounced() {
    QFETCH(int, signal);
    QFETCH(QByteArray, startReply);
    QFETCH(bool, settings);
    QFETCH(int, exitCode);
    QFETCH(bool, secondCopy);
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    FakeReceiver receiver;
    receiver.answer(startReply);
    Station station;
    if (settings)
        station.writeSettings(receiver);
    station.writeSong("One");
    ManagerSocket firstManager;
    QProcess first;
    const auto endFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished();
    });
    if (secondCopy) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("NOTIFY_SOCKET"), firstManager.path());
        first.setProcessEnvironment(environment);
        first.start(QStringLiteral(VELUMAR_SERVICE),
                    {QStringLiteral("--settings"), station.settingsFile()});
        QVERIFY(firstManager.waitFor("READY=1") >= 0);
    }
    station.start(manager.path(), 0);

    if (signal != 0) {
        QVERIFY(manager.waitFor("READY=1") >= 0);
        station.signal(signal);
    }
    QVERIFY(station.endsWith(exitCode));
    const int stopping = manager.waitFor("STOPPING=1", 0, 1000);
    QVERIFY(stopping >= 0);
    // A service that ends at its start was never ready.
    QCOMPARE(manager.indexOf("READY=1") >= 0, signal != 0);
    QCOMPARE(manager.indexOf("READY=1", stopping + 1), -1);
}

// A text-file destination's section, its file in the station's folder.
QByteArray textFileDestination(const QByteArray& id, const QByteArray& name, const QByteArray& file,
                               const QByteArray& more = QByteArray()) {
    return "<Destination." + id + " Name=\"" + name + "\" Kind=\"TextFile\" File=\"ROOT/" + file +
           "\" " + more + "/>";
}

void ServiceNotifyTest::statusNamesWhatFails_data() {
    // ROOT stands for the station's folder, "gone/" for a folder that does not exist.
    QTest::addColumn<QByteArray>("more");     // further sections of the settings
    QTest::addColumn<bool>("songFolderGone"); // the song file is named in a folder that is gone
    QTest::addColumn<QByteArray>("status");   // the status to come
    QTest::addColumn<QByteArray>("logLine");  // a line the log has once, and once more per reload

    const QByteArray badRule = "Skip=\"2\" Skip1=\"*jingle*\" Skip2=\"/(ad|id/\"";
    QTest::newRow("one destination fails, one delivers")
        << "<Destinations List=\"rds,web\"/>" + textFileDestination("rds", "RDS", "rds.txt") +
               textFileDestination("web", "Web", "gone/web.txt")
        << false
        << QByteArray("STATUS=Waiting for current song change; 1 of 2 destinations failing: Web "
                      "(Cannot write \"ROOT/gone/web.txt\": its folder does not exist)")
        << QByteArray();
    QTest::newRow("every destination delivers")
        << "<Destinations List=\"rds,web\"/>" + textFileDestination("rds", "RDS", "rds.txt") +
               textFileDestination("web", "Web", "web.txt")
        << false << QByteArray("STATUS=Waiting for current song change; 2 destinations OK")
        << QByteArray();
    QTest::newRow("a skip rule that does not parse")
        << "<Destinations List=\"rds\"/>" + textFileDestination("rds", "RDS", "rds.txt", badRule)
        << false
        << QByteArray("STATUS=Waiting for current song change; 1 of 1 destinations failing: RDS "
                      "(Rule 2: missing closing parenthesis at position 7)")
        << QByteArray("RDS: a skip rule does not parse, so no title goes out until it is put "
                      "right: Rule 2: missing closing parenthesis at position 7");
    QTest::newRow("a skip rule that does not parse, before any title")
        << "<Destinations List=\"rds\"/>" + textFileDestination("rds", "RDS", "rds.txt", badRule)
        << true
        << QByteArray("STATUS=ERROR: Test Failed!; Song file ROOT/gone/CurrentSong.txt not "
                      "found: no such folder; 1 destination on; RDS: skip rule does not parse: "
                      "Rule 2: missing closing parenthesis at position 7")
        << QByteArray("RDS: a skip rule does not parse");
    QTest::newRow("a switched-off destination's rule is not said")
        << "<Destinations List=\"rds\"/>" +
               textFileDestination("rds", "RDS", "rds.txt", badRule + " Enabled=\"0\"")
        << true
        << QByteArray("STATUS=ERROR: Test Failed!; Song file ROOT/gone/CurrentSong.txt not "
                      "found: no such folder")
        << QByteArray();
    QTest::newRow("a destination that cannot be read")
        << "<Destinations List=\"rds,web\"/>" + textFileDestination("rds", "RDS", "rds.txt") +
               "<Destination.web Name=\"Web\" Kind=\"TextFile\" File=\"ROOT/web.txt\" "
               "Delay=\"121\"/>"
        << false
        << QByteArray("STATUS=Waiting for current song change; 1 destination OK; Destination not "
                      "read: Destination web: the delay 121 is not within 0 to 120 (destination 2, "
                      "\"Web\", left off and kept in the file as it is)")
        << QByteArray("Destination not read: Destination web: the delay 121");
    QTest::newRow("the metrics file's folder is gone")
        << QByteArray("<Metrics File=\"ROOT/gone/velumar.prom\"/>") << false
        << QByteArray("STATUS=Waiting for current song change; Metrics file not written: Cannot "
                      "write \"ROOT/gone/velumar.prom\": its folder does not exist")
        << QByteArray();
}

// What an administrator sees in "systemctl status" names what fails, and where.
void ServiceNotifyTest::statusNamesWhatFails() {
    QFETCH(QByteArray, more);
    QFETCH(bool, songFolderGone);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, logLine);
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    const QByteArray root = QFile::encodeName(station.root());
    station.writeSettings(receiver, more.replace("ROOT", root),
                          songFolderGone ? station.path(QStringLiteral("gone/CurrentSong.txt"))
                                         : QString());
    station.writeSong("One");
    station.start(manager.path(), 0);

    const int shown = manager.waitFor(status.replace("ROOT", root));
    QVERIFY2(shown >= 0, manager.messages().constLast().lines.constFirst().constData());
    if (logLine.isEmpty()) {
        QCOMPARE(station.logLines("does not parse"), 0);
        return;
    }
    // Once as the destinations are taken, not again for each title; once more at a reload.
    QCOMPARE(station.logLines(logLine), 1);
    station.signal(SIGHUP);
    const int reloading = manager.waitFor("RELOADING=1");
    QVERIFY(reloading >= 0);
    QVERIFY(manager.waitFor("READY=1", reloading) >= 0);
    QCOMPARE(station.logLines(logLine), 2);
}

void ServiceNotifyTest::statusInTheUsersLanguage_data() {
    QTest::addColumn<QString>("environment"); // the user's language, LANGUAGE and LANG
    QTest::addColumn<QByteArray>("setting");  // the settings file's Language element

    QTest::newRow("the environment's") << QStringLiteral("de_DE") << QByteArray();
    QTest::newRow("the settings'") << QString() << QByteArray("<Language Name=\"de\"/>");
}

// The status line speaks the user's language, the service's own texts and the destinations'
// alike; the journal and the log keep their English.
void ServiceNotifyTest::statusInTheUsersLanguage() {
    QFETCH(QString, environment);
    QFETCH(QByteArray, setting);
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    const QByteArray root = QFile::encodeName(station.root());
    QByteArray more = setting + "<Destinations List=\"web,late\"/>" +
                      textFileDestination("web", "Web", "gone/web.txt") +
                      textFileDestination("late", "Late", "late.txt", "Delay=\"121\"");
    station.writeSettings(receiver, more.replace("ROOT", root));
    station.writeSong("One");
    QProcess& service = station.start(manager.path(), 0, environment);

    const QByteArray status =
        "STATUS=Warte auf den nächsten Titelwechsel; 1 von 1 Zielen mit Fehler: Web („" + root +
        "/gone/web.txt“ kann nicht geschrieben werden: sein Ordner existiert nicht); Ziel nicht "
        "gelesen: Ziel late: die Verzögerung (121) liegt nicht zwischen 0 und 120 (Ziel 2, "
        "„Late“, ausgelassen und unverändert in der Datei behalten)";
    const int shown = manager.waitFor(status);
    QVERIFY2(shown >= 0, manager.messages().constLast().lines.constFirst().constData());
    QCOMPARE(station.logLines("Destination not read: Destination late: the delay 121 is not "
                              "within 0 to 120"),
             1);
    QVERIFY(station.logLines("Song \"One\": Cannot write") >= 1);
    const QByteArray journal = service.readAllStandardError();
    QVERIFY2(journal.contains("Destination not read: Destination late: the delay 121"),
             journal.constData());
}

void ServiceNotifyTest::reloadsAreAnnounced_data() {
    QTest::addColumn<int>("settings"); // 0: a new receiver, 1: the same, 2: a broken file

    QTest::newRow("a new receiver") << 0;
    QTest::newRow("the same settings") << 1;
    QTest::newRow("a broken settings file") << 2;
}

void ServiceNotifyTest::reloadsAreAnnounced() {
    QFETCH(int, settings);
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    FakeReceiver first;
    first.answer(OkReply);
    FakeReceiver second;
    second.answer(OkReply);
    Station station;
    station.writeSettings(first);
    station.writeSong("One");
    station.start(manager.path(), 0);
    const int ready = manager.waitFor("READY=1");
    QVERIFY(ready >= 0);

    if (settings == 0)
        station.writeSettings(second);
    else if (settings == 2)
        station.writeSettings("<Configuration><Adaptor1 Host=");
    const quint64 before = monotonicUs();
    station.signal(SIGHUP);
    const int reloading = manager.waitFor("RELOADING=1", ready + 1);
    QVERIFY(reloading >= 0);
    const int readyAgain = manager.waitFor("READY=1", reloading + 1);
    QVERIFY(readyAgain >= 0);
    // Ready again only once the new receiver has the song on the air.
    if (settings == 0)
        QCOMPARE(second.requests().size(), 1);
    // A refused reload says why in the status, before it is ready again.
    bool refusalShown = false;
    for (int i = reloading; i < readyAgain + 1; ++i) {
        for (const QByteArray& line : manager.messages().at(i).lines)
            refusalShown |= line.startsWith("STATUS=Settings refused: Settings file ") &&
                            line.endsWith("; the settings in force stay");
    }
    QCOMPARE(refusalShown, settings == 2);

    // The reload's time on the manager's clock goes with it.
    const QList<QByteArray> lines = manager.messages().at(reloading).lines;
    const qsizetype at = lines.indexOf(QByteArray("RELOADING=1"));
    QVERIFY(at + 1 < lines.size() && lines.at(at + 1).startsWith("MONOTONIC_USEC="));
    bool number = false;
    const quint64 began = lines.at(at + 1).mid(15).toULongLong(&number);
    QVERIFY(number);
    QVERIFY2(began >= before && began <= monotonicUs(), lines.at(at + 1).constData());
}

void ServiceNotifyTest::watchdogPings() {
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    station.writeSettings(receiver);
    station.writeSong("One");
    // A 2 s watchdog: a ping every second.
    station.start(manager.path(), 2000000);
    const int ready = manager.waitFor("READY=1");
    QVERIFY(ready >= 0);

    // Seven pings, six gaps: near a second each on average, and well below the watchdog's 2 s.
    QVERIFY(QTest::qWaitFor([&] { return manager.pings(ready).size() >= 7; }, 30000));
    const QList<qint64> pings = manager.pings(ready);
    const qint64 meanGap = (pings.at(6) - pings.at(0)) / 6;
    QVERIFY2(meanGap >= 500 && meanGap <= 1800, qPrintable(QString::number(meanGap)));

    // A loop that does not run sends none.
    station.signal(SIGSTOP);
    QVERIFY(QTest::qWaitFor([&] { return station.state() == 'T'; }, WithinMs));
    const int stopped = manager.messages().size();
    QTest::qWait(3000); // three pings' time
    QCOMPARE(manager.pings(stopped).size(), 0);
    station.signal(SIGCONT);
    QVERIFY(QTest::qWaitFor([&] { return manager.pings(stopped).size() >= 2; }, WithinMs));
}

// A request may hold the loop for up to 20 s, longer than half a 30 s watchdog: the loop pings
// as it begins one, whatever the timer had left.
void ServiceNotifyTest::pingBeforeEachRequest() {
    ManagerSocket manager;
    QVERIFY(manager.isBound());
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    station.writeSettings(receiver);
    station.writeSong("One");
    // The timer's pings come every 300 s: none within the test.
    station.start(manager.path(), 600000000);
    const int ready = manager.waitFor("READY=1");
    QVERIFY(ready >= 0);
    QCOMPARE(manager.pings(ready).size(), 0);

    station.writeSong("Two");
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    QCOMPARE(manager.pings(ready).size(), 1);
}

void ServiceNotifyTest::withoutAManager_data() {
    QTest::addColumn<QString>("notifySocket");

    QTest::newRow("no NOTIFY_SOCKET") << QString();
    QTest::newRow("a socket nobody listens on") << QStringLiteral("gone");
}

// Started by hand, or by another manager: the service works as ever.
void ServiceNotifyTest::withoutAManager() {
    QFETCH(QString, notifySocket);
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    station.writeSettings(receiver);
    station.writeSong("One");
    station.start(notifySocket.isEmpty() ? QString() : station.path(notifySocket), 2000000);

    QVERIFY(receiver.waitForRequests(1, WithinMs));
    station.writeSong("Two");
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    station.signal(SIGHUP);
    station.signal(SIGTERM);
    QVERIFY(station.endsWith(0));
}

QTEST_GUILESS_MAIN(ServiceNotifyTest)
#include "tst_ServiceNotify.moc"
