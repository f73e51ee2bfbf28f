// SPDX-License-Identifier: GPL-3.0-or-later
// The real service, started as systemd would start it (no display at all), against a fake
// receiver: deliveries, waiting for what is missing, its signals, the one-copy rule shared with
// the window, and its exit codes.
#include "support/FakeReceiver.h"
#include "support/ReceivedTitles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

using Step = FakeReceiver::Step;

namespace {

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
const QByteArray BusyReply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nBusy";
// For a start, a delivery or an exit on a busy machine.
constexpr int WithinMs = 20000;
// The first retry comes after 10 s.
constexpr int RetryWithinMs = 25000;

QByteArray settingsXml(const QString& host, const QString& port, const QString& path) {
    return "<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"0\"/><Adaptor1 Host=\"" +
           host.toUtf8() + "\" Port=\"" + port.toUtf8() +
           "\" Interval=\"1000\"/><CurrentSong TextFile=\"" + path.toUtf8() +
           "\"/></Configuration>";
}

// A station's folder: the window and the service installed side by side in program/ (so the
// settings file is program/Quorvel.xml for both), a song file, a runtime folder and a
// configuration folder of the test's own. Every program still running at the end is killed.
class Station {
public:
    Station() {
        QDir root(m_root.path());
        root.mkdir(QStringLiteral("program"));
        root.mkdir(QStringLiteral("config"));
        root.mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(path(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::copy(QStringLiteral(VELUMAR_SERVICE), service());
        QFile::copy(QStringLiteral(VELUMAR_PROGRAM), path(QStringLiteral("program/Quorvel")));
    }
    ~Station() {
        for (const auto& process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    QString path(const QString& relative) const { return m_root.filePath(relative); }
    QString service() const { return path(QStringLiteral("program/velumar-service")); }
    QString settingsFile() const { return path(QStringLiteral("program/Quorvel.xml")); }
    QString songFile() const { return path(QStringLiteral("CurrentSong.txt")); }

    void writeSong(const QByteArray& title) { TestFiles::writeFile(songFile(), title + "\r\n"); }
    void writeSettings(const QByteArray& xml) { TestFiles::writeFile(settingsFile(), xml); }
    void writeSettings(const FakeReceiver& receiver) {
        writeSettings(settingsXml(receiver.hostText(), receiver.portText(), songFile()));
    }

    // Starts the service as systemd would: no display of any kind.
    QProcess& startService(const QStringList& arguments = {},
                           const QProcessEnvironment& extra = QProcessEnvironment()) {
        QProcessEnvironment environment = ownEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(extra);
        return start(service(), arguments, environment);
    }
    // The service on receiver, with title in the song file.
    QProcess& startServiceFor(const FakeReceiver& receiver, const QByteArray& title) {
        writeSettings(receiver);
        writeSong(title);
        return startService();
    }
    // Starts the window, on no screen.
    QProcess& startWindow() {
        QProcessEnvironment environment = ownEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return start(path(QStringLiteral("program/Quorvel")), {}, environment);
    }

    // The log of the day, without the times; one line that lacks its time is reported as such.
    QStringList logEvents() const {
        static const QRegularExpression time(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d "));
        const QByteArray bytes = TestFiles::readFile(path(QStringLiteral("program/Quorvel.log")));
        if (bytes != "<missing>" && !bytes.endsWith('\n'))
            return {QStringLiteral("a line written half")};
        QStringList events;
        for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = time.match(line);
            if (!match.hasMatch())
                return {QStringLiteral("line without its time: ") + line};
            events << line.mid(match.capturedLength());
        }
        return events;
    }
    bool logHas(const QString& event) const { return logEvents().contains(event); }
    bool waitForLog(const QString& event, int ms = WithinMs) const {
        return QTest::qWaitFor([&] { return logHas(event); }, ms);
    }

private:
    QProcessEnvironment ownEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        return environment;
    }
    QProcess& start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        // A relative --settings, and the log beside it, stay in the station's folder.
        process->setWorkingDirectory(m_root.path());
        process->start(program, arguments);
        process->waitForStarted(WithinMs);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void sendSignal(const QProcess& process, int signal) {
    ::kill(static_cast<pid_t>(process.processId()), signal);
}

// Whether process ends by itself, normally, with this exit code.
bool endsWith(QProcess& process, int exitCode, int ms = WithinMs) {
    return process.waitForFinished(ms) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == exitCode;
}

} // namespace

class ServiceTest : public QObject {
    Q_OBJECT

private slots:
    void deliversTheSongAndEachChange();
    void carriesTheDestinations();
    void waitsForWhatIsMissing_data();
    void waitsForWhatIsMissing();
    void hangupReloadsTheSettings();
    void termEndsWhileARequestHangs();
    void termEndsWhileALookupHangs();
    void hangupDuringTheStart();
    void oneCopyPerSettingsFile();
    void exitCodes_data();
    void exitCodes();
};

void ServiceTest::deliversTheSongAndEachChange() {
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    QProcess& service = station.startServiceFor(receiver, "Nina Vale - Harbour Lights");

    QVERIFY(receiver.waitForRequests(1, WithinMs));
    QVERIFY(station.waitForLog(QStringLiteral("Adaptor started by the auto start")));
    station.writeSong("The Low Tides - Northern Line");
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    QCOMPARE(titles(receiver), QStringList({QStringLiteral("Nina Vale - Harbour Lights"),
                                            QStringLiteral("The Low Tides - Northern Line")}));
    QVERIFY(station.waitForLog(QStringLiteral("Song \"The Low Tides - Northern Line\": OK")));

    sendSignal(service, SIGINT);
    QVERIFY(endsWith(service, 0));
    const QStringList events = station.logEvents();
    QCOMPARE(events.value(0),
             QStringLiteral("Service start: Velumar 1.0, settings file ") + station.settingsFile());
    QCOMPARE(events.constLast(), QStringLiteral("Service exit: SIGINT"));
    // Standard error has the same lines for the journal, which adds its own time.
    const QStringList printed =
        QString::fromUtf8(service.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(printed, events);
}

// The destinations of the settings file go with the service: another receiver and a text file get
// each song, and their lines reach the log and the journal with their names.
void ServiceTest::carriesTheDestinations() {
    FakeReceiver receiver;
    receiver.answer(OkReply);
    FakeReceiver second;
    second.answer(OkReply);
    Station station;
    const QString rds = station.path(QStringLiteral("rds.txt"));
    QByteArray xml = settingsXml(receiver.hostText(), receiver.portText(), station.songFile());
    xml.replace("</Configuration>",
                "<Destinations List=\"1,2\"/>"
                "<Destination.1 Name=\"Second\" Enabled=\"1\" Kind=\"EventReceiver\" "
                "Host=\"http://127.0.0.1\" Port=\"" +
                    second.portText().toUtf8() +
                    "\"/>"
                    "<Destination.2 Name=\"RDS\" Enabled=\"1\" Kind=\"TextFile\" File=\"" +
                    rds.toUtf8() + "\" Charset=\"UTF-8\"/></Configuration>");
    station.writeSettings(xml);
    station.writeSong("Nina Vale - Harbour Lights");
    QProcess& service = station.startService();

    QVERIFY(station.waitForLog(QStringLiteral("Destinations loaded: 2, 2 on")));
    QVERIFY(second.waitForRequests(1, WithinMs));
    QVERIFY(QTest::qWaitFor(
        [&] { return TestFiles::readFile(rds) == "Nina Vale - Harbour Lights"; }, WithinMs));
    station.writeSong("The Low Tides - Northern Line");
    // The destinations get a song before the receiver's request goes out: both are waited for.
    QVERIFY(second.waitForRequests(2, WithinMs));
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    QCOMPARE(titles(second), titles(receiver).mid(0, 2));
    QVERIFY(QTest::qWaitFor(
        [&] { return TestFiles::readFile(rds) == "The Low Tides - Northern Line"; }, WithinMs));
    for (const char* name : {"RDS", "Second"})
        QVERIFY(station.waitForLog(
            QString::fromLatin1(name) +
            QStringLiteral(": Song \"The Low Tides - Northern Line\": Delivered")));

    sendSignal(service, SIGTERM);
    QVERIFY(endsWith(service, 0));
    const QString printed = QString::fromUtf8(service.readAllStandardError());
    QVERIFY(printed.contains(
        QStringLiteral("Second: Song \"The Low Tides - Northern Line\": Delivered")));
}

void ServiceTest::waitsForWhatIsMissing_data() {
    QTest::addColumn<bool>("receiverLate");
    QTest::addColumn<bool>("songFileLate");

    QTest::newRow("the receiver comes up late") << true << false;
    QTest::newRow("the song file comes late") << false << true;
}

void ServiceTest::waitsForWhatIsMissing() {
    QFETCH(bool, receiverLate);
    QFETCH(bool, songFileLate);
    const quint16 port = FakeReceiver::unusedPort();
    std::unique_ptr<FakeReceiver> receiver;
    const auto receiverUp = [&] {
        receiver = std::make_unique<FakeReceiver>(FakeReceiver::Family::IPv4, port);
        receiver->answer(OkReply);
    };
    if (!receiverLate)
        receiverUp();
    Station station;
    station.writeSettings(
        settingsXml(QStringLiteral("http://127.0.0.1"), QString::number(port), station.songFile()));
    if (!songFileLate)
        station.writeSong("Ada Reyes - Coracao");
    QProcess& service = station.startService();

    QVERIFY(
        station.waitForLog(QStringLiteral("Retry of the auto start begins: next attempt in 10 s")));
    if (receiverLate)
        receiverUp();
    QVERIFY(receiver->isListening());
    if (songFileLate)
        station.writeSong("Ada Reyes - Coracao");
    QVERIFY(receiver->waitForRequests(1, RetryWithinMs));
    QCOMPARE(titles(*receiver), QStringList{QStringLiteral("Ada Reyes - Coracao")});
    QVERIFY(station.waitForLog(QStringLiteral("Retry of the auto start ends: started at retry 1")));
    QCOMPARE(service.state(), QProcess::Running);
}

void ServiceTest::hangupReloadsTheSettings() {
    FakeReceiver first;
    first.answer(OkReply);
    FakeReceiver second;
    second.answer(OkReply);
    Station station;
    QProcess& service = station.startServiceFor(first, "One");
    QVERIFY(station.waitForLog(QStringLiteral("Adaptor started by the auto start")));

    // A new receiver: the song on the air goes to it, and the next change too.
    station.writeSettings(second);
    sendSignal(service, SIGHUP);
    QVERIFY(second.waitForRequests(1, WithinMs));
    station.writeSong("Two");
    QVERIFY(second.waitForRequests(2, WithinMs));
    QCOMPARE(titles(second), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    QCOMPARE(titles(first), QStringList{QStringLiteral("One")});

    // A broken file, then one that names no song file: logged, and the settings in force stay.
    const QByteArray broken[] = {
        "<Configuration><Adaptor1 Host=",
        settingsXml(first.hostText(), first.portText(), QString()),
    };
    for (const QByteArray& xml : broken) {
        const int refusedBefore =
            station.logEvents().filter(QStringLiteral("Settings refused")).size();
        station.writeSettings(xml);
        sendSignal(service, SIGHUP);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return station.logEvents().filter(QStringLiteral("Settings refused")).size() >
                       refusedBefore;
            },
            WithinMs));
    }
    QVERIFY(
        station.logEvents().constLast().endsWith(QStringLiteral("; the settings in force stay")));
    station.writeSong("Three");
    QVERIFY(second.waitForRequests(3, WithinMs));
    QCOMPARE(titles(second).constLast(), QStringLiteral("Three"));
    QCOMPARE(titles(first).size(), 1);
    QCOMPARE(service.state(), QProcess::Running);
}

void ServiceTest::termEndsWhileARequestHangs() {
    FakeReceiver receiver;
    receiver.script({Step::silent()});
    Station station;
    QProcess& service = station.startServiceFor(receiver, "One");
    QVERIFY(receiver.waitForRequests(1, WithinMs));

    QElapsedTimer clock;
    clock.start();
    sendSignal(service, SIGTERM);
    // The request gives up after 10 s of silence, 20 s at the most; then the service ends.
    QVERIFY(endsWith(service, 0, 30000));
    QVERIFY2(clock.elapsed() < 22000, qPrintable(QString::number(clock.elapsed())));
    const QStringList events = station.logEvents();
    QCOMPARE(events.constLast(), QStringLiteral("Service exit: SIGTERM"));
    QVERIFY(events.contains(QStringLiteral("Song \"One\": ERROR: Connection failed! (time-out)")));
}

// A destination whose host name is never answered: Qt would wait for that lookup when the
// application object goes, for as long as the resolver takes. The service ends all the same.
void ServiceTest::termEndsWhileALookupHangs() {
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    QByteArray xml = settingsXml(receiver.hostText(), receiver.portText(), station.songFile());
    xml.replace("</Configuration>",
                "<Destinations List=\"1\"/><Destination.1 Name=\"Hung\" Enabled=\"1\" "
                "Kind=\"EventReceiver\" Host=\"http://radio.hang.test\" Port=\"8000\"/>"
                "</Configuration>");
    station.writeSettings(xml);
    station.writeSong("One");
    const QString mark = station.path(QStringLiteral("lookup-began"));
    QProcessEnvironment preload;
    preload.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELUMAR_HANGING_LOOKUP));
    preload.insert(QStringLiteral("VELUMAR_TEST_LOOKUP_MARK"), mark);
    // A sanitized build's runtime would refuse to come after the preloaded library.
    preload.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    QProcess& service = station.startService({}, preload);
    QVERIFY(receiver.waitForRequests(1, WithinMs));
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(mark); }, WithinMs));

    sendSignal(service, SIGTERM);
    QVERIFY(endsWith(service, 0));
    QCOMPARE(station.logEvents().constLast(), QStringLiteral("Service exit: SIGTERM"));
}

// SIGHUPs while the start's request is under way wait for the start: the adaptor starts once,
// then the reload takes the new receiver once, and nothing runs twice.
void ServiceTest::hangupDuringTheStart() {
    FakeReceiver first;
    // The start's request is answered only once the test has sent its signals.
    first.script({Step::held(), Step::send(OkReply)});
    FakeReceiver second;
    second.answer(OkReply);
    Station station;
    QProcess& service = station.startServiceFor(first, "One");
    QVERIFY(first.waitForRequests(1, WithinMs));
    station.writeSettings(second);
    for (int i = 0; i < 3; ++i)
        sendSignal(service, SIGHUP);
    first.release();

    QVERIFY(second.waitForRequests(1, WithinMs));
    station.writeSong("Two");
    QVERIFY(second.waitForRequests(2, WithinMs));
    QCOMPARE(titles(second), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    QCOMPARE(titles(first), QStringList{QStringLiteral("One")});
    const QStringList events = station.logEvents();
    QCOMPARE(events.filter(QStringLiteral("Adaptor started")).size(), 2);
    QCOMPARE(events.filter(QStringLiteral("Settings changed")).size(), 1);
    QCOMPARE(service.state(), QProcess::Running);
}

void ServiceTest::oneCopyPerSettingsFile() {
    FakeReceiver receiver;
    receiver.answer(OkReply);
    Station station;
    QProcess& service = station.startServiceFor(receiver, "One");
    QVERIFY(station.waitForLog(QStringLiteral("Adaptor started by the auto start")));

    QProcess& second = station.startService();
    QVERIFY(endsWith(second, 75));
    QVERIFY(QString::fromUtf8(second.readAllStandardError())
                .contains(QStringLiteral("another copy (the window or the service) runs")));

    // The window, started on the same settings file, asks the service to come forward and ends.
    QProcess& window = station.startWindow();
    QVERIFY(endsWith(window, 0));
    QVERIFY(station.waitForLog(QStringLiteral(
        "Second start: this copy is the service, which has no window; the other start ends")));

    station.writeSong("Two");
    QVERIFY(receiver.waitForRequests(2, WithinMs));
    QTest::qWait(1500); // a second sender would have sent by now
    QCOMPARE(titles(receiver), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    QCOMPARE(service.state(), QProcess::Running);

    // The other way round: while the window runs, the service is refused.
    sendSignal(service, SIGTERM);
    QVERIFY(endsWith(service, 0));
    QProcess& runningWindow = station.startWindow();
    QVERIFY(station.waitForLog(QStringLiteral("Program start: Velumar 1.0, settings file ") +
                               station.settingsFile()));
    QVERIFY(endsWith(station.startService(), 75));
    QCOMPARE(runningWindow.state(), QProcess::Running);
}

void ServiceTest::exitCodes_data() {
    QTest::addColumn<QByteArray>("settings"); // "none": no file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // on standard error, or standard output for 0

    const QByteArray none = "none";
    const QString song = QStringLiteral("/srv/playout/CurrentSong.txt");
    const QByteArray good =
        settingsXml(QStringLiteral("http://127.0.0.1"), QStringLiteral("1"), song);
    QTest::newRow("--help") << none << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("--settings <FILE>");
    QTest::newRow("--version") << none << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("velumar-service 1.0");
    QTest::newRow("unknown option") << good << QStringList{QStringLiteral("--verbose")} << 64
                                    << QStringLiteral("Unknown option 'verbose'.");
    QTest::newRow("an argument too many") << good << QStringList{QStringLiteral("extra")} << 64
                                          << QStringLiteral("Unexpected argument: extra");
    QTest::newRow("no settings file")
        << none << QStringList() << 78 << QStringLiteral("Quorvel.xml not found");
    QTest::newRow("broken settings file")
        << QByteArray("<Configuration>") << QStringList() << 78 << QStringLiteral("cannot be read");
    QTest::newRow("no host") << settingsXml(QString(), QStringLiteral("8181"), song)
                             << QStringList() << 78
                             << QStringLiteral("names no receiver (Host is empty)");
    QTest::newRow("no port") << settingsXml(QStringLiteral("http://127.0.0.1"), QString(), song)
                             << QStringList() << 78 << QStringLiteral("cannot be read");
    QTest::newRow("no song file") << settingsXml(QStringLiteral("http://127.0.0.1"),
                                                 QStringLiteral("8181"), QString())
                                  << QStringList() << 78
                                  << QStringLiteral("names no song file (TextFile is empty)");
    // A receiver that can never be sent to is a setting to put right, not one to wait for.
    QTest::newRow("https host") << settingsXml(QStringLiteral("https://127.0.0.1"),
                                               QStringLiteral("8181"), song)
                                << QStringList() << 78
                                << QStringLiteral("(Host \"https://127.0.0.1\" is no http://");
    QTest::newRow("host without http://")
        << settingsXml(QStringLiteral("127.0.0.1"), QStringLiteral("8181"), song) << QStringList()
        << 78 << QStringLiteral("(Host \"127.0.0.1\" is no http://");
    QTest::newRow("port 0") << settingsXml(QStringLiteral("http://127.0.0.1"), QStringLiteral("0"),
                                           song)
                            << QStringList() << 78
                            << QStringLiteral("(Port 0 is not between 1 and 65535)");
    QTest::newRow("port 65536") << settingsXml(QStringLiteral("http://127.0.0.1"),
                                               QStringLiteral("65536"), song)
                                << QStringList() << 78
                                << QStringLiteral("(Port 65536 is not between 1 and 65535)");
    QTest::newRow("named settings file missing")
        << good << QStringList{QStringLiteral("--settings"), QStringLiteral("elsewhere.xml")} << 78
        << QStringLiteral("elsewhere.xml not found");
    // The receiver answers the start, not with OK: the core tries no more by itself.
    QTest::newRow("start answered Busy")
        << QByteArray("busy") << QStringList() << 69 << QStringLiteral("Song \"One\": Busy");
}

void ServiceTest::exitCodes() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    FakeReceiver receiver;
    receiver.answer(BusyReply);
    Station station;
    station.writeSong("One");
    if (settings == "busy")
        station.writeSettings(receiver);
    else if (settings != "none")
        station.writeSettings(settings);

    QProcess& service = station.startService(arguments);
    QVERIFY(endsWith(service, exitCode));
    const QString output = QString::fromUtf8(exitCode == 0 ? service.readAllStandardOutput()
                                                           : service.readAllStandardError());
    QVERIFY2(output.contains(printed), qPrintable(output));
}

QTEST_GUILESS_MAIN(ServiceTest)
#include "tst_Service.moc"
