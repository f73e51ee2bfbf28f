// SPDX-License-Identifier: GPL-3.0-or-later
// The driver without a window: what reaches its shell, and what it reads, sends and watches, with
// a fake receiver and a real song file.
#include "driver/DeliveryDriver.h"
#include "settings/UC_XMLConfig.h"
#include "support/FakeReceiver.h"
#include "support/ReceivedTitles.h"
#include "support/TestFiles.h"
#include "watch/UP_NotifyFile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";

// Records what the driver hands over.
class RecordingShell : public DriverShell {
public:
    QStringList calls;
    QList<DeliveryCore::Output> statuses;
    QStringList memos;
    QStringList logLines;
    bool busy = false;

    void guard(const std::function<void()>& body) override {
        try {
            body();
        } catch (const std::exception& error) {
            calls << QStringLiteral("error: ") + QString::fromUtf8(error.what());
        }
    }
    void showRunning() override { calls << QStringLiteral("running look"); }
    void showIdle(bool clearSong) override {
        calls << (clearSong ? QStringLiteral("idle look, song cleared")
                            : QStringLiteral("idle look"));
    }
    void showStatus(const DeliveryCore::Output& status) override { statuses << status; }
    void focusField(DeliveryCore::Field field) override {
        calls << QStringLiteral("focus %1").arg(int(field));
    }
    void showError(const QString& message) override { calls << QStringLiteral("box: ") + message; }
    void pump() override { calls << QStringLiteral("pump"); }
    void songRead(const DeliveryCore::ReadOutcome&, const QString& memo) override { memos << memo; }
    bool userBusy() const override { return busy; }
    void logged(const QString& line) override { logLines << line; }
};

} // namespace

class DeliveryDriverTest : public QObject {
    Q_OBJECT

private slots:
    void startRunsAndSendsEachChange();
    void fieldChecksGoToTheShell_data();
    void fieldChecksGoToTheShell();
    void closedSendsNothingMore();
    void eachDestinationGetsItsTitle();
    void ruleFaultsAreLoggedOnce();
    void skipRuleThatGivesUpIsLoggedAndCounted();
};

void DeliveryDriverTest::startRunsAndSendsEachChange() {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("CurrentSong.txt"));
    TestFiles::writeFile(song, "One\r\n");
    FakeReceiver receiver;
    receiver.answer(OkReply);
    RecordingShell shell;
    DeliveryDriver driver(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    QObject::connect(driver.notifier(), &TFileNotification::OnChanged, &driver,
                     [&driver] { driver.fileChanged(); });

    driver.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                   {receiver.hostText(), receiver.portText(), song});
    QVERIFY(driver.running());
    QVERIFY(driver.notifier()->FTimer->isActive());
    QCOMPARE(titles(receiver), QStringList{QStringLiteral("One")});
    QVERIFY(shell.calls.contains(QStringLiteral("running look")));
    // The memo has the file's text, line breaks and all.
    QCOMPARE(shell.memos.value(0), QStringLiteral("One\r\n"));
    QCOMPARE(shell.statuses.constLast().text, QStringLiteral("Waiting for current song change"));
    QCOMPARE(shell.statuses.constLast().number, 1);
    QVERIFY(shell.logLines.contains(QStringLiteral("Adaptor started by the user")));
    QVERIFY(TestFiles::readFile(dir.filePath(QStringLiteral("Quorvel.log")))
                .contains("Adaptor started by the user"));

    TestFiles::writeFile(song, "Second\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(
        titles(receiver), QStringList({QStringLiteral("One"), QStringLiteral("Second")}), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shell.statuses.constLast().text, QStringLiteral("OK"), 10000);
    QVERIFY(driver.running());

    driver.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                   {receiver.hostText(), receiver.portText(), song});
    QVERIFY(!driver.running());
    QCOMPARE(shell.calls.filter(QStringLiteral("idle look, song cleared")).size(), 1);
}

void DeliveryDriverTest::fieldChecksGoToTheShell_data() {
    QTest::addColumn<int>("empty"); // DeliveryCore::Field
    QTest::addColumn<QString>("status");

    QTest::newRow("host") << int(DeliveryCore::Field::Host)
                          << QStringLiteral("ERROR: Invalid Host Name!");
    QTest::newRow("port") << int(DeliveryCore::Field::Port)
                          << QStringLiteral("ERROR: Invalid Port Number!");
    QTest::newRow("song file") << int(DeliveryCore::Field::Path)
                               << QStringLiteral("ERROR: CurrentSong.txt not found!");
}

void DeliveryDriverTest::fieldChecksGoToTheShell() {
    QFETCH(int, empty);
    QFETCH(QString, status);
    QTemporaryDir dir;
    RecordingShell shell;
    DeliveryDriver driver(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    QStringList texts = {QStringLiteral("http://127.0.0.1"), QStringLiteral("8181"),
                         dir.filePath(QStringLiteral("CurrentSong.txt"))};
    texts[empty].clear();

    driver.command(DeliveryCore::Command::Test, DeliveryCore::Origin::User,
                   {texts.at(0), texts.at(1), texts.at(2)});
    QCOMPARE(shell.calls, QStringList{QStringLiteral("focus %1").arg(empty)});
    QCOMPARE(shell.statuses.size(), 1);
    QCOMPARE(shell.statuses.constFirst().text, status);
    QCOMPARE(shell.statuses.constFirst().number, 2);
}

// Once closed, the watcher is gone and nothing is read or sent, whatever the file does.
void DeliveryDriverTest::closedSendsNothingMore() {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("CurrentSong.txt"));
    TestFiles::writeFile(song, "One\r\n");
    FakeReceiver receiver;
    receiver.answer(OkReply);
    RecordingShell shell;
    DeliveryDriver driver(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    driver.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                   {receiver.hostText(), receiver.portText(), song});
    QVERIFY(driver.running());

    driver.closed();
    QVERIFY(!driver.running());
    QVERIFY(!driver.notifier());
    const qsizetype memos = shell.memos.size();
    driver.fileChanged();
    driver.command(DeliveryCore::Command::Test, DeliveryCore::Origin::User,
                   {receiver.hostText(), receiver.portText(), song});
    QCOMPARE(shell.memos.size(), memos);
    QCOMPARE(receiver.requests().size(), 1);
}

// The song file's "&": the receiver and its copy get "e", as their query string goes out unescaped;
// a URL template gets the song's own title, escaped. A change of the "&" alone is no new song.
void DeliveryDriverTest::eachDestinationGetsItsTitle() {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("CurrentSong.txt"));
    TestFiles::writeFile(song, "Tom & Jerry\r\n");
    FakeReceiver receiver;
    receiver.answer(OkReply);
    FakeReceiver copy;
    copy.answer(OkReply);
    FakeReceiver website;
    website.answer(OkReply);
    RecordingShell shell;
    DeliveryDriver driver(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    QObject::connect(driver.notifier(), &TFileNotification::OnChanged, &driver,
                     [&driver] { driver.fileChanged(); });
    Destination web;
    web.id = web.name = QStringLiteral("web");
    web.kind = DestinationKind::HttpTemplate;
    web.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(website.port());
    Destination other;
    other.id = other.name = QStringLiteral("copy");
    other.kind = DestinationKind::EventReceiver;
    other.host = copy.hostText();
    other.port = copy.portText();
    driver.destinations().setDestinations({web, other});

    driver.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                   {receiver.hostText(), receiver.portText(), song});
    QCOMPARE(titles(receiver), QStringList{QStringLiteral("Tom e Jerry")});
    QTRY_COMPARE(titles(copy), QStringList{QStringLiteral("Tom e Jerry")});
    QTRY_COMPARE(website.requests().size(), 1);
    QVERIFY2(website.requests().at(0).startsWith("GET /np?t=Tom%20%26%20Jerry HTTP/1.1\r\n"),
             website.requests().at(0).constData());

    TestFiles::writeFile(song, "Tom e Jerry\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(shell.statuses.constLast().skipped, true, 10000);
    TestFiles::writeFile(song, "Next\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(titles(receiver),
                              QStringList({QStringLiteral("Tom e Jerry"), QStringLiteral("Next")}),
                              10000);
    QTRY_COMPARE(website.requests().size(), 2);
    QVERIFY2(website.requests().at(1).startsWith("GET /np?t=Next "),
             website.requests().at(1).constData());
    QTRY_COMPARE(titles(copy),
                 QStringList({QStringLiteral("Tom e Jerry"), QStringLiteral("Next")}));
}

// A skip rule that does not parse (a settings file written by hand) is logged with the
// destination's name and the rule's number and place: at every load of the settings, and when a
// list from elsewhere (the dialog) brings a new one; never for a destination switched off.
void DeliveryDriverTest::ruleFaultsAreLoggedOnce() {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Quorvel.xml"));
    TestFiles::writeFile(settings,
                         "<Configuration><Destinations List=\"rds,web\"/>"
                         "<Destination.rds Name=\"RDS\" Kind=\"TextFile\" File=\"/srv/rds.txt\" "
                         "Skip=\"2\" Skip1=\"*jingle*\" Skip2=\"/(ad/\"/>"
                         "<Destination.web Name=\"Web\" Enabled=\"0\" Kind=\"TextFile\" "
                         "File=\"/srv/web.txt\" Skip=\"1\" Skip1=\"/[/\"/></Configuration>");
    RecordingShell shell;
    DeliveryDriver driver(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    const auto faultLines = [&shell] { return shell.logLines.filter(QStringLiteral("parse")); };
    const QString rds =
        QStringLiteral("RDS: a skip rule does not parse, so no title goes out until "
                       "it is put right: Rule 2: missing closing parenthesis at "
                       "position 4");

    QVERIFY(!driver.loadDestinations(TXMLConfig(settings)));
    QCOMPARE(faultLines(), QStringList{rds});
    QCOMPARE(driver.ruleFaults().size(), 1);
    QCOMPARE(driver.ruleFaults().constFirst().name, QStringLiteral("RDS"));

    // The dialog's OK with the same list: nothing new to say.
    QList<Destination> list = driver.destinations().destinations();
    driver.destinations().setDestinations(list);
    QCOMPARE(faultLines().size(), 1);
    // A reload says it again, as a start does.
    QVERIFY(!driver.loadDestinations(TXMLConfig(settings)));
    QCOMPARE(faultLines().size(), 2);
    QCOMPARE(faultLines().constLast(), rds);
    QVERIFY(
        TestFiles::readFile(dir.filePath(QStringLiteral("Quorvel.log"))).contains(rds.toUtf8()));
    // Web switched on: its rule is new.
    list[1].enabled = true;
    driver.destinations().setDestinations(list);
    QCOMPARE(faultLines().size(), 3);
    QVERIFY2(faultLines().constLast().startsWith(QStringLiteral("Web: a skip rule does not parse")),
             qPrintable(faultLines().constLast()));
    QCOMPARE(driver.ruleFaults().size(), 2);
    // Both put right: nothing is said, and nothing is left.
    list[0].skipPatterns = list[1].skipPatterns = QStringList{QStringLiteral("*jingle*")};
    driver.destinations().setDestinations(list);
    QCOMPARE(faultLines().size(), 3);
    QVERIFY(driver.ruleFaults().isEmpty());
}

// An expression past its match limit: the title is kept back, the log says so and the metrics
// count it for the destination.
void DeliveryDriverTest::skipRuleThatGivesUpIsLoggedAndCounted() {
    QTemporaryDir dir;
    RecordingShell shell;
    DeliveryDriver driver(shell, dir.filePath(QStringLiteral("Quorvel.log")));
    Destination rds;
    rds.id = QStringLiteral("rds");
    rds.name = QStringLiteral("RDS");
    rds.kind = DestinationKind::TextFile;
    rds.filePath = dir.filePath(QStringLiteral("rds.txt"));
    rds.skipPatterns = {QStringLiteral("/^(?:.*a.*a.*a.*a.*a.*b.*)$/")};
    driver.destinations().setDestinations({rds});

    driver.destinations().test(rds.id, u'b' + QString(100, u'a'));
    const QByteArray counted = R"(velumar_destination_rule_gave_up_total{id="rds",name="RDS"} 1)";
    QTRY_VERIFY2(driver.metrics().render().contains(counted),
                 driver.metrics().render().constData());
    QVERIFY(!shell.logLines.filter(QStringLiteral("Rule 1 gave up on the title")).isEmpty());
    QVERIFY(!QFile::exists(rds.filePath));
}

QTEST_GUILESS_MAIN(DeliveryDriverTest)
#include "tst_DeliveryDriver.moc"
