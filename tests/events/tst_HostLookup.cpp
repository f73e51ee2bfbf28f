// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HostLookup.h"
#include "support/FakeLookup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Family = QAbstractSocket::NetworkLayerProtocol;

const char ExitOption[] = "--end-with-a-lookup-waiting";

// The lookup of the child run below. Never deleted: the program ends with it still in use.
FakeLookup* waitingLookup = nullptr;

// The child's whole run: it gives up on a lookup that has not answered and ends with the
// lookup's thread still waiting. With `answerWhileEnding`, the lookup answers while the program
// ends: from a handler registered before anything else, so it runs after every static object
// made since has been destroyed.
int endWithALookupWaiting(int argc, char* argv[], bool answerWhileEnding) {
    if (answerWhileEnding)
        std::atexit([] {
            waitingLookup->release();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
    QCoreApplication application(argc, argv);
    waitingLookup = new FakeLookup({QHostAddress(QHostAddress::LocalHost)}, FakeLookup::Never);
    const QList<QHostAddress> found = lookUpHostWithin(
        300, "receiver.test", QAbstractSocket::IPv4Protocol, waitingLookup->function());
    return found.isEmpty() ? 0 : 1;
}

} // namespace

class TestHostLookup : public QObject {
    Q_OBJECT

private slots:
    void systemLookupGivesOneFamily_data();
    void systemLookupGivesOneFamily();
    void abandonedLookupLetsGoWhenItAnswers();
    void programEndsWhileALookupWaits_data();
    void programEndsWhileALookupWaits();
};

void TestHostLookup::systemLookupGivesOneFamily_data() {
    QTest::addColumn<Family>("family");
    QTest::newRow("IPv4") << QAbstractSocket::IPv4Protocol;
    QTest::newRow("IPv6") << QAbstractSocket::IPv6Protocol;
}

void TestHostLookup::systemLookupGivesOneFamily() {
    QFETCH(Family, family);
    const QList<QHostAddress> found =
        lookUpHostWithin(5000, QStringLiteral("localhost"), family, systemHostLookup);
    for (const QHostAddress& address : found)
        QCOMPARE(address.protocol(), family);
    if (family == QAbstractSocket::IPv4Protocol)
        QVERIFY(found.contains(QHostAddress(QHostAddress::LocalHost)));
}

void TestHostLookup::abandonedLookupLetsGoWhenItAnswers() {
    FakeLookup lookup({QHostAddress(QHostAddress::LocalHost)}, FakeLookup::Never);
    QVERIFY(lookUpHostWithin(200, "receiver.test", QAbstractSocket::IPv4Protocol, lookup.function())
                .isEmpty());
    QVERIFY(!lookup.waitUntilLetGo(100)); // still waiting for the resolver
    lookup.release();
    QVERIFY(lookup.waitUntilLetGo(5000));
}

void TestHostLookup::programEndsWhileALookupWaits_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("lookup still waiting at the end") << "never";
    QTest::newRow("lookup answers while the program ends") << "while-ending";
}

// Runs this program again as a child that ends with a lookup under way. Under the sanitizers a
// thread that touched freed state, or leaked it, makes the child fail.
void TestHostLookup::programEndsWhileALookupWaits() {
    QFETCH(QString, when);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {ExitOption, when});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, errors.constData());
    QVERIFY2(child.exitCode() == 0, errors.constData());
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], ExitOption) == 0)
        return endWithALookupWaiting(argc, argv, qstrcmp(argv[2], "while-ending") == 0);
    QCoreApplication application(argc, argv);
    TestHostLookup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HostLookup.moc"
