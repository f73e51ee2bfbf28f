// SPDX-License-Identifier: GPL-3.0-or-later
// The figures for monitoring: their text as Prometheus reads it, the file that carries them, and
// what the driver counts of real deliveries.
#include "destinations/TextFileWriter.h"
#include "driver/DeliveryDriver.h"
#include "events/HttpGet.h"
#include "metrics/Metrics.h"
#include "metrics/MetricsFile.h"
#include "support/FakeReceiver.h"
#include "support/TestFiles.h"
#include "support/WriteGate.h"
#include "watch/UP_NotifyFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
const QByteArray NoReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nNo";

// Sample lines by what stands before the value: "name{labels}" -> value. The comment lines are
// checked to come before their family's samples, once each.
QHash<QByteArray, QByteArray> samples(const QByteArray& text) {
    QHash<QByteArray, QByteArray> found;
    QSet<QByteArray> helped;
    QSet<QByteArray> typed;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith("# HELP ")) {
            const QByteArray name = line.mid(7).split(' ').value(0);
            if (helped.contains(name))
                qWarning("HELP twice: %s", name.constData());
            helped.insert(name);
            continue;
        }
        if (line.startsWith("# TYPE ")) {
            typed.insert(line.mid(7).split(' ').value(0));
            continue;
        }
        const qsizetype space = line.lastIndexOf(' ');
        if (space < 0)
            continue; // "<missing>": no file yet
        const QByteArray key = line.left(space);
        const QByteArray name = key.left(key.indexOf('{') < 0 ? key.size() : key.indexOf('{'));
        if (!helped.contains(name) || !typed.contains(name))
            qWarning("no HELP or TYPE before %s", name.constData());
        found.insert(key, line.mid(space + 1));
    }
    return found;
}

Destination destination(const QString& id, const QString& name, bool enabled = true) {
    Destination d;
    d.id = id;
    d.name = name;
    d.enabled = enabled;
    d.kind = DestinationKind::HttpTemplate;
    d.url = QStringLiteral("https://secret-host.example/np?key=hunter2&t={title}");
    d.user = QStringLiteral("admin");
    d.password = QStringLiteral("hunter2");
    return d;
}

class QuietShell : public DriverShell {
public:
    QStringList logLines;
    void guard(const std::function<void()>& body) override { body(); }
    void logged(const QString& line) override { logLines << line; }
};

} // namespace

class MetricsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void labelValuesAreEscaped_data();
    void labelValuesAreEscaped();
    void figuresOfAQuietStart();
    void countsTimesAndDestinations();
    void noSecretAndEveryNameEscaped();
    void receiverResults_data();
    void receiverResults();
    void changedOnlyWhenAFigureChanges();

    void fileIsWrittenWholeAndCoalesced();
    void unwritableFileIsToldOnceAndAgainWhenWritten();
    void hungFileSystemHoldsNoEventLoop();
    void lastWriteIsNeverOvertaken();

    void driverCountsRealDeliveries();
};

void MetricsTest::cleanup() {
    setTextFileWriteHook({});
}

void MetricsTest::labelValuesAreEscaped_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("RDS encoder") << QStringLiteral("RDS encoder");
    QTest::newRow("backslash") << QStringLiteral("C:\\out") << QStringLiteral("C:\\\\out");
    QTest::newRow("quote") << QStringLiteral("The \"Web\"") << QStringLiteral("The \\\"Web\\\"");
    QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("a\\nb");
    // An escape's own backslash must not be read as the start of the next one.
    QTest::newRow("backslash before n") << QStringLiteral("\\n") << QStringLiteral("\\\\n");
    QTest::newRow("not ASCII") << QStringLiteral("Zoë – 東京") << QStringLiteral("Zoë – 東京");
}

void MetricsTest::labelValuesAreEscaped() {
    QFETCH(QString, value);
    QFETCH(QString, escaped);
    QCOMPARE(Metrics::escapeLabel(value), escaped);
}

void MetricsTest::figuresOfAQuietStart() {
    const Metrics metrics;
    const QByteArray text = metrics.render();
    const auto found = samples(text);
    QCOMPARE(found.value("velumar_adaptor_running"), QByteArray("0"));
    QCOMPARE(found.value("velumar_song_changes_total"), QByteArray("0"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"accepted\"}"), QByteArray("0"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"declined\"}"), QByteArray("0"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"no_answer\"}"), QByteArray("0"));
    QCOMPARE(found.value("velumar_receiver_last_accepted_timestamp_seconds"), QByteArray("0"));
    QCOMPARE(found.value("velumar_receiver_retry_waiting_titles"), QByteArray("0"));
    QVERIFY(found.contains("velumar_build_info{version=\"" VELUMAR_TEST_VERSION "\"}"));
    // No destinations: no family without samples.
    QVERIFY(!text.contains("velumar_destination"));
    QVERIFY(text.endsWith('\n'));
}

void MetricsTest::countsTimesAndDestinations() {
    Metrics metrics;
    metrics.setDestinations({destination(QStringLiteral("d1"), QStringLiteral("Web")),
                             destination(QStringLiteral("d2"), QStringLiteral("RDS"), false)});
    metrics.setRunning(true, 1'766'000'000'000);
    metrics.songChanged(1'766'000'001'500);
    metrics.songChanged(1'766'000'002'000);
    metrics.receiverReplied(Metrics::ReceiverResult::Accepted, 1'766'000'002'250);
    metrics.receiverReplied(Metrics::ReceiverResult::NoAnswer, 1'766'000'003'000);
    metrics.receiverReplied(Metrics::ReceiverResult::Declined, 1'766'000'004'000);
    metrics.setRetryWaiting(1);
    metrics.destinationRequest(QStringLiteral("d1"), DestinationResult::State::Delivered,
                               1'766'000'005'000);
    metrics.destinationRequest(QStringLiteral("d1"), DestinationResult::State::Failing, 1);
    metrics.destinationRequest(QStringLiteral("d1"), DestinationResult::State::Error, 2);
    metrics.destinationState(QStringLiteral("d1"), DestinationResult::State::Failing);
    metrics.destinationRequest(QStringLiteral("gone"), DestinationResult::State::Delivered, 3);
    metrics.ruleGaveUp(QStringLiteral("d2"));
    metrics.ruleGaveUp(QStringLiteral("d2"));
    metrics.ruleGaveUp(QStringLiteral("gone"));

    auto found = samples(metrics.render());
    QCOMPARE(found.value("velumar_adaptor_running"), QByteArray("1"));
    QCOMPARE(found.value("velumar_adaptor_start_timestamp_seconds"), QByteArray("1766000000.000"));
    QCOMPARE(found.value("velumar_song_changes_total"), QByteArray("2"));
    QCOMPARE(found.value("velumar_last_song_change_timestamp_seconds"),
             QByteArray("1766000002.000"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"accepted\"}"), QByteArray("1"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"declined\"}"), QByteArray("1"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"no_answer\"}"), QByteArray("1"));
    // The last accepted, not the last request.
    QCOMPARE(found.value("velumar_receiver_last_accepted_timestamp_seconds"),
             QByteArray("1766000002.250"));
    QCOMPARE(found.value("velumar_receiver_retry_waiting_titles"), QByteArray("1"));

    const QByteArray web = R"(id="d1",name="Web")";
    const QByteArray rds = R"(id="d2",name="RDS")";
    QCOMPARE(found.value("velumar_destination_enabled{" + web + "}"), QByteArray("1"));
    QCOMPARE(found.value("velumar_destination_enabled{" + rds + "}"), QByteArray("0"));
    QCOMPARE(found.value("velumar_destination_up{" + web + "}"), QByteArray("0"));
    QCOMPARE(found.value("velumar_destination_up{" + rds + "}"), QByteArray("1"));
    QCOMPARE(found.value("velumar_destination_requests_total{" + web + ",result=\"delivered\"}"),
             QByteArray("1"));
    QCOMPARE(found.value("velumar_destination_requests_total{" + web + ",result=\"failed\"}"),
             QByteArray("1"));
    QCOMPARE(found.value("velumar_destination_requests_total{" + web + ",result=\"refused\"}"),
             QByteArray("1"));
    QCOMPARE(found.value("velumar_destination_last_delivery_timestamp_seconds{" + web + "}"),
             QByteArray("1766000005.000"));
    QCOMPARE(found.value("velumar_destination_last_delivery_timestamp_seconds{" + rds + "}"),
             QByteArray("0"));
    QCOMPARE(found.value("velumar_destination_rule_gave_up_total{" + web + "}"), QByteArray("0"));
    QCOMPARE(found.value("velumar_destination_rule_gave_up_total{" + rds + "}"), QByteArray("2"));

    // A new list: the one that stays keeps its counts under its new name, the one gone goes.
    metrics.setDestinations({destination(QStringLiteral("d1"), QStringLiteral("Website"))});
    metrics.destinationState(QStringLiteral("d1"), DestinationResult::State::Delivered);
    metrics.setRunning(false, 1'766'000'009'000);
    found = samples(metrics.render());
    QCOMPARE(
        found.value(
            R"(velumar_destination_requests_total{id="d1",name="Website",result="delivered"})"),
        QByteArray("1"));
    QCOMPARE(found.value(R"(velumar_destination_up{id="d1",name="Website"})"), QByteArray("1"));
    QVERIFY(!found.contains("velumar_destination_enabled{" + rds + "}"));
    QCOMPARE(found.value("velumar_adaptor_running"), QByteArray("0"));
    QCOMPARE(found.value("velumar_adaptor_start_timestamp_seconds"), QByteArray("1766000000.000"));
}

void MetricsTest::noSecretAndEveryNameEscaped() {
    Metrics metrics;
    metrics.setDestinations(
        {destination(QStringLiteral("d1"), QStringLiteral("Studio \"B\"\nC:\\np"))});
    const QByteArray text = metrics.render();
    QVERIFY(!text.contains("hunter2"));
    QVERIFY(!text.contains("secret-host"));
    QVERIFY(!text.contains("admin"));
    // Each sample is one line: the name's line break is escaped.
    QVERIFY(text.contains(R"(velumar_destination_up{id="d1",name="Studio \"B\"\nC:\\np"} 1)"));
}

void MetricsTest::receiverResults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("failure"); // HttpFailure
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("result"); // Metrics::ReceiverResult

    const QString failed = QStringLiteral("ERROR: Connection failed!");
    using R = Metrics::ReceiverResult;
    QTest::newRow("OK") << QStringLiteral("OK") << int(HttpFailure::None) << true
                        << int(R::Accepted);
    QTest::newRow("OK inside a longer reply")
        << QStringLiteral("Title OK, thanks") << int(HttpFailure::None) << true << int(R::Accepted);
    QTest::newRow("another reply")
        << QStringLiteral("Busy") << int(HttpFailure::None) << true << int(R::Declined);
    QTest::newRow("rejected status")
        << failed << int(HttpFailure::Rejected) << true << int(R::Declined);
    QTest::newRow("refused") << failed << int(HttpFailure::Refused) << false << int(R::NoAnswer);
    QTest::newRow("time-out, silent")
        << failed << int(HttpFailure::TimedOut) << false << int(R::NoAnswer);
    // Part of a reply came: the receiver was there.
    QTest::newRow("reset after bytes")
        << failed << int(HttpFailure::Reset) << true << int(R::Declined);
}

void MetricsTest::receiverResults() {
    QFETCH(QString, text);
    QFETCH(int, failure);
    QFETCH(bool, answered);
    QFETCH(int, result);
    HttpResult reply;
    reply.text = text;
    reply.failure = HttpFailure(failure);
    reply.answered = answered;
    QCOMPARE(int(Metrics::resultOf(reply)), result);
}

void MetricsTest::changedOnlyWhenAFigureChanges() {
    Metrics metrics;
    QSignalSpy changed(&metrics, &Metrics::changed);
    metrics.setRunning(false, 1);
    metrics.setRetryWaiting(0);
    metrics.setDestinations({});
    metrics.destinationState(QStringLiteral("unknown"), DestinationResult::State::Failing);
    QCOMPARE(changed.count(), 0);

    metrics.setDestinations({destination(QStringLiteral("d1"), QStringLiteral("Web"))});
    metrics.setDestinations({destination(QStringLiteral("d1"), QStringLiteral("Web"))});
    QCOMPARE(changed.count(), 1);
    metrics.destinationState(QStringLiteral("d1"), DestinationResult::State::Sending);
    QCOMPARE(changed.count(), 1); // still up
    metrics.destinationState(QStringLiteral("d1"), DestinationResult::State::Error);
    metrics.setRunning(true, 1);
    metrics.songChanged(2);
    QCOMPARE(changed.count(), 4);
}

void MetricsTest::fileIsWrittenWholeAndCoalesced() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velumar.prom"));
    Metrics metrics;
    QStringList log;
    MetricsFile file(metrics, path, [&](const QString& line) { log << line; });
    QSignalSpy written(&file, &MetricsFile::written);
    QVERIFY(written.wait(10000));
    QCOMPARE(TestFiles::readFile(path), metrics.render());

    // A burst of changes is one write, of the last figures, and the file is never a part.
    for (int i = 0; i < 50; ++i)
        metrics.songChanged(i);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(written.wait(10000));
    QVERIFY2(waited.elapsed() >= MetricsFile::LeastGapMs / 2,
             "a change right after a write waits for the least gap");
    QCOMPARE(samples(TestFiles::readFile(path)).value("velumar_song_changes_total"),
             QByteArray("50"));
    QVERIFY(!written.wait(2 * MetricsFile::LeastGapMs)); // nothing more is waiting
    QCOMPARE(written.count(), 2);
    QVERIFY(log.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("velumar.prom")});
}

void MetricsTest::unwritableFileIsToldOnceAndAgainWhenWritten() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("textfile"));
    const QString path = folder + QStringLiteral("/velumar.prom");
    Metrics metrics;
    QStringList log;
    MetricsFile file(metrics, path, [&](const QString& line) { log << line; });
    QSignalSpy written(&file, &MetricsFile::written);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(written.wait(10000));
        QCOMPARE(written.constLast().value(0).toBool(), false);
        metrics.songChanged(i);
    }
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.constFirst().startsWith(QStringLiteral("Metrics file not written: ")),
             qPrintable(log.constFirst()));
    QVERIFY(log.constFirst().contains(QDir::toNativeSeparators(path)));

    QVERIFY(QDir().mkpath(folder));
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty() && written.constLast().value(0).toBool(), 10000);
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.constLast(),
             QStringLiteral("Metrics file written again: ") + QDir::toNativeSeparators(path));
    QCOMPARE(samples(TestFiles::readFile(path)).value("velumar_song_changes_total"),
             QByteArray("3"));
}

void MetricsTest::hungFileSystemHoldsNoEventLoop() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velumar.prom"));
    const auto gate = std::make_shared<WriteGate>();
    // A failed check must not leave a writing thread waiting for ever.
    const auto unblock = qScopeGuard([&] { gate->open(); });
    setTextFileWriteHook(WriteGate::hook(gate));
    Metrics metrics;
    auto file = std::make_unique<MetricsFile>(metrics, path, [](const QString&) {});
    QSignalSpy written(file.get(), &MetricsFile::written);
    QTRY_COMPARE_WITH_TIMEOUT(gate->entered(), 1, 10000);
    // The loop goes on while the write hangs, and the writes asked for meanwhile (about three)
    // wait behind it, each newer one in the place of the one before.
    for (int i = 0; i < 10; ++i) {
        metrics.songChanged(i);
        QTest::qWait(MetricsFile::LeastGapMs / 4);
    }
    QTest::qWait(MetricsFile::LeastGapMs * 3 / 2);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(gate->entered(), 1);
    gate->open();
    // The newest figures follow the hung write: one more, not one per change.
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 2, 10000);
    QCOMPARE(gate->entered(), 2);
    QCOMPARE(samples(TestFiles::readFile(path)).value("velumar_song_changes_total"),
             QByteArray("10"));
    QVERIFY(!written.wait(MetricsFile::LeastGapMs * 2));
}

// The last file says that the adaptor no longer runs, even where a write of the running figures
// was still under way when the end came: it lands behind that write, never before it. The end
// itself does not wait for the held write longer than it is told.
void MetricsTest::lastWriteIsNeverOvertaken() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velumar.prom"));
    // The first write hangs until it is let go; the ones after it do not.
    const auto gate = std::make_shared<WriteGate>();
    const auto unblock = qScopeGuard([&] { gate->open(); });
    setTextFileWriteHook(WriteGate::hook(gate, 1));
    Metrics metrics;
    metrics.setRunning(true, 1'766'000'000'000);
    MetricsFile file(metrics, path, [](const QString&) {});
    QSignalSpy written(&file, &MetricsFile::written);
    QTRY_COMPARE_WITH_TIMEOUT(gate->entered(), 1, 10000);

    metrics.setRunning(false, 1'766'000'001'000);
    file.writeLast(200);
    gate->open();
    // The held write ends (and is told); the last figures follow it into the file.
    QTRY_VERIFY_WITH_TIMEOUT(
        !written.isEmpty() &&
            samples(TestFiles::readFile(path)).value("velumar_adaptor_running") == "0",
        10000);
    QCOMPARE(written.constFirst().value(0).toBool(), true);
}

void MetricsTest::driverCountsRealDeliveries() {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("CurrentSong.txt"));
    const QString prom = dir.filePath(QStringLiteral("velumar.prom"));
    const QString rds = dir.filePath(QStringLiteral("rds.txt"));
    TestFiles::writeFile(song, "One\r\n");
    auto receiver = std::make_unique<FakeReceiver>();
    receiver->answer(OkReply);
    const DeliveryCore::Fields fields{receiver->hostText(), receiver->portText(), song};
    QuietShell shell;
    auto driver =
        std::make_unique<DeliveryDriver>(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    driver->core().setSchedule(RetrySchedule({60000}));
    QObject::connect(driver->notifier(), &TFileNotification::OnChanged, driver.get(),
                     [&driver] { driver->fileChanged(); });
    Destination file;
    file.id = QStringLiteral("f1");
    file.name = QStringLiteral("RDS");
    file.kind = DestinationKind::TextFile;
    file.filePath = rds;
    driver->destinations().setDestinations({file});
    driver->setMetricsFile(prom);
    QVERIFY(
        shell.logLines.contains(QStringLiteral("Metrics file: ") + QDir::toNativeSeparators(prom)));

    const auto figures = [&] { return samples(TestFiles::readFile(prom)); };
    driver->command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User, fields);
    QTRY_COMPARE_WITH_TIMEOUT(
        figures().value(
            R"(velumar_destination_requests_total{id="f1",name="RDS",result="delivered"})"),
        QByteArray("1"), 10000);
    auto found = figures();
    QCOMPARE(found.value("velumar_adaptor_running"), QByteArray("1"));
    // The start's own song is no change of the file.
    QCOMPARE(found.value("velumar_song_changes_total"), QByteArray("0"));
    QCOMPARE(found.value("velumar_receiver_requests_total{result=\"accepted\"}"), QByteArray("1"));
    QVERIFY(found.value("velumar_receiver_last_accepted_timestamp_seconds").toDouble() >
            QDateTime::currentSecsSinceEpoch() - 60);

    // The receiver declines one, then is gone: its title waits for a retry.
    receiver->answer(NoReply);
    TestFiles::writeFile(song, "Two\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(
        figures().value("velumar_receiver_requests_total{result=\"declined\"}"), QByteArray("1"),
        10000);
    QCOMPARE(figures().value("velumar_song_changes_total"), QByteArray("1"));
    receiver.reset();
    TestFiles::writeFile(song, "Three\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(
        figures().value("velumar_receiver_requests_total{result=\"no_answer\"}"), QByteArray("1"),
        10000);
    found = figures();
    QCOMPARE(found.value("velumar_song_changes_total"), QByteArray("2"));
    QCOMPARE(found.value("velumar_receiver_retry_waiting_titles"), QByteArray("1"));
    // The destination's write runs on a thread of its own, beside the receiver's request.
    QTRY_COMPARE_WITH_TIMEOUT(
        figures().value(
            R"(velumar_destination_requests_total{id="f1",name="RDS",result="delivered"})"),
        QByteArray("3"), 10000);

    // The last file says that it no longer runs, not what it did before.
    driver->closed();
    driver.reset();
    QTRY_COMPARE_WITH_TIMEOUT(figures().value("velumar_adaptor_running"), QByteArray("0"), 10000);
}

QTEST_GUILESS_MAIN(MetricsTest)
#include "tst_Metrics.moc"
