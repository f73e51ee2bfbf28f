// SPDX-License-Identifier: GPL-3.0-or-later
// The figures as the station's monitoring takes them, with the real peers from Debian: promtool
// checks the file the real service writes, node_exporter's textfile collector serves it, and the
// alert rules of docs/monitoring.md fire after their time and not before. Where the peers are not
// installed (the Windows build under Wine) the tests say so and skip.
#include "destinations/DestinationSettings.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"
#include "support/FakeReceiver.h"
#include "support/TestFiles.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
constexpr int WithinMs = 30000;

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A tool's run: its exit code (-1 when it did not end) and all it printed.
struct Run {
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(WithinMs))
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(WithinMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, process.readAll()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

// A loopback port nothing listens on, for a peer that takes its port from the command line.
quint16 freePort() {
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

QString rulesFile() {
    return QStringLiteral(VELUMAR_SOURCE_DIR "/packaging/prometheus/velumar.rules.yml");
}

} // namespace

class MetricsExportersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void promtoolAcceptsTheServicesFile();
    void nodeExporterServesTheSeries();
    void alertRulesAreValid();
    void alertRulesFireAfterTheirTimeAndNotBefore();
    void reloadTakesANewMetricsFile();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeReceiver> m_receiver;
    QProcess m_service;
    QString m_prom;
    QString m_settings;
};

void MetricsExportersTest::initTestCase() {
#ifdef VELUMAR_SERVICE
    QVERIFY(m_dir.isValid());
    const QString song = m_dir.filePath(QStringLiteral("CurrentSong.txt"));
    TestFiles::writeFile(song, "Nina Vale - Harbour Lights\n");
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("textfile"))));
    m_prom = m_dir.filePath(QStringLiteral("textfile/velumar.prom"));
    m_receiver = std::make_unique<FakeReceiver>();
    m_receiver->answer(OkReply);

    const QString settings = m_dir.filePath(QStringLiteral("Quorvel.xml"));
    m_settings = settings;
    {
        TXMLConfig config(settings);
        TAdaptorSettings fields;
        fields.FAdaptorType = 1;
        fields.FHost = m_receiver->hostText();
        fields.FPort = m_receiver->port();
        fields.FTextFile = song;
        fields.FInterval = 1000;
        fields.FAutoStart = true;
        fields.FMetricsFile = m_prom;
        SaveAdaptorSettings(config, fields);
        // A name with what the format must escape, and a destination that fails.
        Destination rds;
        rds.id = QStringLiteral("rds");
        rds.name = QStringLiteral("RDS \"Studio\\B\"");
        rds.kind = DestinationKind::TextFile;
        rds.filePath = m_dir.filePath(QStringLiteral("rds.txt"));
        Destination gone = rds;
        gone.id = QStringLiteral("gone");
        gone.name = QStringLiteral("Overlay");
        gone.filePath = m_dir.filePath(QStringLiteral("no-such-folder/overlay.txt"));
        SaveDestinations(config, {rds, gone});
        config.Save();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "NOTIFY_SOCKET", "WATCHDOG_USEC"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    m_service.setProcessEnvironment(environment);
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_service.start(QStringLiteral(VELUMAR_SERVICE), {QStringLiteral("--settings"), settings});
    QVERIFY(m_service.waitForStarted(WithinMs));
    // The file once the start's song was accepted and both destinations have had their try.
    QTRY_VERIFY_WITH_TIMEOUT(
        TestFiles::readFile(m_prom).contains(
            "velumar_receiver_requests_total{result=\"accepted\"} 1") &&
            TestFiles::readFile(m_prom).contains(
                R"(velumar_destination_up{id="gone",name="Overlay"} 0)") &&
            TestFiles::readFile(m_prom).contains(
                R"(velumar_destination_requests_total{id="rds",name="RDS \"Studio\\B\"",result="delivered"} 1)"),
        WithinMs);
#endif
}

void MetricsExportersTest::cleanupTestCase() {
    if (m_service.state() == QProcess::NotRunning)
        return;
    m_service.terminate();
    QVERIFY(m_service.waitForFinished(WithinMs));
    QCOMPARE(m_service.exitCode(), 0);
    // A stopped service says so in its last file.
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readFile(m_prom).contains("velumar_adaptor_running 0"),
                             WithinMs);
}

void MetricsExportersTest::promtoolAcceptsTheServicesFile() {
#ifndef VELUMAR_SERVICE
    QSKIP("the service is built for Linux alone");
#endif
    const QString promtool = tool("promtool");
    if (promtool.isEmpty())
        QSKIP("promtool is not installed (Debian's package prometheus)");
    const QByteArray text = TestFiles::readFile(m_prom);
    const Run checked = run(promtool, {QStringLiteral("check"), QStringLiteral("metrics")}, text);
    QVERIFY2(checked.exitCode == 0, checked.output.constData());
    // Its lint says nothing either.
    QVERIFY2(checked.output.trimmed().isEmpty(), checked.output.constData());
}

void MetricsExportersTest::nodeExporterServesTheSeries() {
#ifndef VELUMAR_SERVICE
    QSKIP("the service is built for Linux alone");
#endif
    const QString exporter = tool("prometheus-node-exporter");
    if (exporter.isEmpty())
        QSKIP("node_exporter is not installed (Debian's package prometheus-node-exporter)");
    const quint16 port = freePort();
    QVERIFY(port != 0);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray said;
    connect(&process, &QProcess::readyRead, [&] { said += process.readAll(); });
    process.start(
        exporter,
        {QStringLiteral("--collector.disable-defaults"), QStringLiteral("--collector.textfile"),
         QStringLiteral("--collector.textfile.directory=") + QFileInfo(m_prom).absolutePath(),
         QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(port)});
    QVERIFY(process.waitForStarted(WithinMs));
    const auto end = qScopeGuard([&] {
        process.terminate();
        if (!process.waitForFinished(WithinMs))
            process.kill();
        process.waitForFinished();
    });
    QTRY_VERIFY2_WITH_TIMEOUT(said.contains("Listening on"), said.constData(), WithinMs);

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/metrics").arg(port)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(WithinMs));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QByteArray body = reply->readAll();
    QVERIFY2(body.contains("velumar_receiver_requests_total{result=\"accepted\"} 1"),
             body.constData());
    QVERIFY(body.contains(R"(velumar_destination_up{id="gone",name="Overlay"} 0)"));
    QVERIFY(body.contains(R"(velumar_destination_enabled{id="rds",name="RDS \"Studio\\B\""} 1)"));
    QVERIFY(body.contains("velumar_build_info{version=\""));
    // The collector read the file without complaint.
    QVERIFY2(body.contains("node_textfile_scrape_error 0"), body.constData());
    // The file's age under the name the age alert matches: its whole path (node_exporter 1.5).
    QVERIFY2(body.contains("node_textfile_mtime_seconds{file=\"" + m_prom.toUtf8() + "\"}"),
             body.constData());
}

void MetricsExportersTest::alertRulesAreValid() {
    const QString promtool = tool("promtool");
    if (promtool.isEmpty())
        QSKIP("promtool is not installed (Debian's package prometheus)");
    const Run checked =
        run(promtool, {QStringLiteral("check"), QStringLiteral("rules"), rulesFile()});
    QVERIFY2(checked.exitCode == 0, checked.output.constData());
    QVERIFY2(checked.output.contains("SUCCESS: 3 rules found"), checked.output.constData());
}

void MetricsExportersTest::alertRulesFireAfterTheirTimeAndNotBefore() {
    const QString promtool = tool("promtool");
    if (promtool.isEmpty())
        QSKIP("promtool is not installed (Debian's package prometheus)");
    // promtool's clock starts at 0: a timestamp of 300 is minute 5.
    //  studio1: accepted at minute 5, nothing after: the alert from minute 20 on (not at 19).
    //  studio2: began to run at minute 10, never accepted: from minute 25 on.
    //  studio3: not running: never. Destination "Web" fails from minute 2: alert at 7, not at 6;
    //  "Old" fails but is switched off: never.
    //  The metrics file, rewritten each minute until minute 10 (its age as node_exporter 1.5 and
    //  windows_exporter serve it): studio1 hangs there and studio5 (Windows) too, the file's age
    //  alert from minute 14 on (not at 13); studio4 stops cleanly there, its last file saying so:
    //  never. Another file of studio1's folder that grows old fires nothing.
    const QByteArray test = QByteArrayLiteral(R"(rule_files:
  - )") + rulesFile().toUtf8() +
                            QByteArrayLiteral(R"(
evaluation_interval: 1m
tests:
  - interval: 1m
    input_series:
      - series: 'velumar_adaptor_running{instance="studio1",job="node"}'
        values: '1x40'
      - series: 'velumar_adaptor_start_timestamp_seconds{instance="studio1",job="node"}'
        values: '0x40'
      - series: 'velumar_receiver_last_accepted_timestamp_seconds{instance="studio1",job="node"}'
        values: '0x4 300x36'
      - series: 'velumar_adaptor_running{instance="studio2",job="node"}'
        values: '0x9 1x31'
      - series: 'velumar_adaptor_start_timestamp_seconds{instance="studio2",job="node"}'
        values: '0x9 600x31'
      - series: 'velumar_receiver_last_accepted_timestamp_seconds{instance="studio2",job="node"}'
        values: '0x40'
      - series: 'velumar_adaptor_running{instance="studio3",job="node"}'
        values: '0x40'
      - series: 'velumar_adaptor_start_timestamp_seconds{instance="studio3",job="node"}'
        values: '0x40'
      - series: 'velumar_receiver_last_accepted_timestamp_seconds{instance="studio3",job="node"}'
        values: '0x40'
      - series: 'velumar_destination_up{instance="studio1",job="node",id="d1",name="Web"}'
        values: '1 1 0x20'
      - series: 'velumar_destination_enabled{instance="studio1",job="node",id="d1",name="Web"}'
        values: '1x22'
      - series: 'velumar_destination_up{instance="studio1",job="node",id="d2",name="Old"}'
        values: '0x22'
      - series: 'velumar_destination_enabled{instance="studio1",job="node",id="d2",name="Old"}'
        values: '0x22'
      - series: 'node_textfile_mtime_seconds{instance="studio1",job="node",file="/var/lib/prometheus/node-exporter/velumar.prom"}'
        values: '0+60x10 600x30'
      - series: 'node_textfile_mtime_seconds{instance="studio1",job="node",file="/var/lib/prometheus/node-exporter/notvelumar.prom"}'
        values: '0x40'
      - series: 'velumar_adaptor_running{instance="studio4",job="node"}'
        values: '1x9 0x31'
      - series: 'node_textfile_mtime_seconds{instance="studio4",job="node",file="/var/lib/prometheus/node-exporter/velumar.prom"}'
        values: '0+60x10 600x30'
      - series: 'velumar_adaptor_running{instance="studio5",job="windows"}'
        values: '1x40'
      - series: 'windows_textfile_mtime_seconds{instance="studio5",job="windows",file="C:\\Program Files\\windows_exporter\\textfile_inputs\\velumar.prom"}'
        values: '0+60x10 600x30'
    alert_rule_test:
      - eval_time: 19m
        alertname: VelumarNothingAccepted
        exp_alerts: []
      - eval_time: 21m
        alertname: VelumarNothingAccepted
        exp_alerts:
          - exp_labels: {severity: warning, instance: studio1, job: node}
            exp_annotations:
              summary: "Velumar on studio1: the event receiver has accepted nothing for 15 minutes"
      - eval_time: 24m
        alertname: VelumarNothingAccepted
        exp_alerts:
          - exp_labels: {severity: warning, instance: studio1, job: node}
            exp_annotations:
              summary: "Velumar on studio1: the event receiver has accepted nothing for 15 minutes"
      - eval_time: 26m
        alertname: VelumarNothingAccepted
        exp_alerts:
          - exp_labels: {severity: warning, instance: studio1, job: node}
            exp_annotations:
              summary: "Velumar on studio1: the event receiver has accepted nothing for 15 minutes"
          - exp_labels: {severity: warning, instance: studio2, job: node}
            exp_annotations:
              summary: "Velumar on studio2: the event receiver has accepted nothing for 15 minutes"
      - eval_time: 6m
        alertname: VelumarDestinationFailing
        exp_alerts: []
      - eval_time: 7m
        alertname: VelumarDestinationFailing
        exp_alerts:
          - exp_labels: {severity: warning, instance: studio1, job: node, id: d1, name: Web}
            exp_annotations:
              summary: "Velumar on studio1: destination Web has failed for 5 minutes"
      - eval_time: 13m
        alertname: VelumarMetricsFileOld
        exp_alerts: []
      - eval_time: 14m
        alertname: VelumarMetricsFileOld
        exp_alerts: &old
          - exp_labels: {severity: warning, instance: studio1, job: node, file: /var/lib/prometheus/node-exporter/velumar.prom}
            exp_annotations:
              summary: "Velumar on studio1: its metrics file has not been written for 3 minutes while the adaptor runs"
          - exp_labels: {severity: warning, instance: studio5, job: windows, file: 'C:\Program Files\windows_exporter\textfile_inputs\velumar.prom'}
            exp_annotations:
              summary: "Velumar on studio5: its metrics file has not been written for 3 minutes while the adaptor runs"
      - eval_time: 30m
        alertname: VelumarMetricsFileOld
        exp_alerts: *old
)");
    QTemporaryDir dir;
    const QString testFile = dir.filePath(QStringLiteral("velumar.rules.test.yml"));
    TestFiles::writeFile(testFile, test);
    const Run tested = run(promtool, {QStringLiteral("test"), QStringLiteral("rules"), testFile});
    QVERIFY2(tested.exitCode == 0, tested.output.constData());
    QVERIFY2(tested.output.contains("SUCCESS"), tested.output.constData());
}

void MetricsExportersTest::reloadTakesANewMetricsFile() {
#ifndef VELUMAR_SERVICE
    QSKIP("the service is built for Linux alone");
#else
    const QString moved = m_dir.filePath(QStringLiteral("textfile/studio.prom"));
    {
        TXMLConfig config(m_settings);
        config.WriteString(QStringLiteral("Metrics"), QStringLiteral("File"), moved);
        config.Save();
    }
    QVERIFY(::kill(pid_t(m_service.processId()), SIGHUP) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readFile(moved).contains(
                                 "velumar_receiver_requests_total{result=\"accepted\"} 1"),
                             WithinMs);
    m_prom = moved;
#endif
}

QTEST_GUILESS_MAIN(MetricsExportersTest)
#include "tst_MetricsExporters.moc"
