// SPDX-License-Identifier: GPL-3.0-or-later
// The destinations' passwords read from and stored in the keychain without waiting: answers that
// come late and in another order, a keychain that never answers, a save that fails, the program's
// loop running on while the keychain is slow, and the keychain module mapped only when a password
// is asked for.
#include "destinations/DestinationHub.h"
#include "destinations/DestinationSettings.h"
#include "destinations/KeychainPasswords.h"
#include "destinations/SecretStore.h"
#include "settings/UC_XMLConfig.h"

#include "support/FakeKeychain.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

using TestFiles::readFile;
using TestFiles::writeFile;

// A receiver and a text file, which send no password, and two that do.
const QByteArray WithPasswords = "<Configuration><Destinations List=\"r,f,a,b\"/>"
                                 "<Destination.r Kind=\"EventReceiver\" Host=\"http://h\"/>"
                                 "<Destination.f Kind=\"TextFile\" File=\"/tmp/t\"/>"
                                 "<Destination.a Name=\"Main\" Kind=\"Icecast\"/>"
                                 "<Destination.b Kind=\"Shoutcast2\"/></Configuration>";
const QByteArray WithoutPasswords = "<Configuration><Destinations List=\"r,f\"/>"
                                    "<Destination.r Kind=\"EventReceiver\" Host=\"http://h\"/>"
                                    "<Destination.f Kind=\"TextFile\" File=\"/tmp/t\"/>"
                                    "</Configuration>";

Destination byId(const QList<Destination>& list, const QString& id) {
    for (const Destination& d : list) {
        if (d.id == id)
            return d;
    }
    return {};
}

#ifdef Q_OS_LINUX
bool moduleMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(KeychainBackend::ModuleName);
}
#endif

} // namespace

class KeychainPasswordsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    // First: it looks at what this process has mapped, before any other case loads the module.
    void moduleIsMappedOnlyForPasswords();
    void answersComeLateAndInAnotherOrder();
    void keychainThatNeverAnswersTimesOut();
    void missingModuleMeansNoKeychain();
    void failedSaveLeavesTheKeychainUntouched();
    void loopRunsOnWhileTheKeychainIsSlow_data();
    void loopRunsOnWhileTheKeychainIsSlow();

private:
    QString path() const { return m_dir->filePath("Quorvel.xml"); }
    // Loads the file into m_hub and asks for the passwords.
    QList<Destination> startLoad(KeychainPasswords& passwords) {
        const TXMLConfig config(path());
        const QList<Destination> loaded = LoadDestinations(config).destinations;
        m_hub->setDestinations(loaded);
        passwords.fetch(path(), loaded);
        return loaded;
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DestinationHub> m_hub;
};

void KeychainPasswordsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_hub = std::make_unique<DestinationHub>();
}

void KeychainPasswordsTest::moduleIsMappedOnlyForPasswords() {
#if !defined(Q_OS_LINUX) || !defined(VELUMAR_KEYCHAIN_MODULE)
    QSKIP("needs /proc/self/maps and the keychain module");
#else
    QVERIFY2(!moduleMapped(), "mapped before the first case");
    KeychainBackend keychain(QStringLiteral(VELUMAR_KEYCHAIN_MODULE));
    KeychainPasswords passwords(*m_hub, keychain);

    // A station whose destinations send no password: loading and saving leave the module alone.
    writeFile(path(), WithoutPasswords);
    const QList<Destination> loaded = startLoad(passwords);
    QVERIFY(!passwords.busy());
    {
        TXMLConfig config(path());
        const PasswordChanges changes = SaveDestinations(config, loaded, passwords.presence());
        QVERIFY(changes.isEmpty());
        config.Save();
        passwords.store(changes);
    }
    QVERIFY(!passwords.busy());
    QVERIFY(!moduleMapped());

    // One that sends a password loads it.
    writeFile(path(), WithPasswords);
    startLoad(passwords);
    QVERIFY(moduleMapped());
    QSignalSpy idle(&passwords, &KeychainPasswords::idle);
    QVERIFY(idle.wait(KeychainPasswords::TimeoutMs + 5000));
#endif
}

void KeychainPasswordsTest::answersComeLateAndInAnotherOrder() {
    writeFile(path(), WithPasswords);
    FakeKeychain keychain;
    keychain.held = true;
    keychain.secrets.insert(path() + "#a", "pw-a");
    keychain.secrets.insert(path() + "#b", "pw-b");
    KeychainPasswords passwords(*m_hub, keychain);
    QSignalSpy idle(&passwords, &KeychainPasswords::idle);

    const QList<Destination> loaded = startLoad(passwords);
    // Only the kinds that send a password wait for one.
    QCOMPARE(byId(loaded, "r").passwordPending, false);
    QCOMPARE(byId(loaded, "f").passwordPending, false);
    QCOMPARE(byId(loaded, "a").passwordPending, true);
    QCOMPARE(byId(loaded, "b").passwordPending, true);
    QCOMPARE(keychain.asked, QStringList({"read " + path() + "#a", "read " + path() + "#b"}));

    keychain.answer(1); // b's first
    QTRY_COMPARE(byId(m_hub->destinations(), "b").password, QString("pw-b"));
    QCOMPARE(byId(m_hub->destinations(), "b").passwordPending, false);
    QCOMPARE(byId(m_hub->destinations(), "a").passwordPending, true);
    QVERIFY(passwords.busy());
    QCOMPARE(idle.size(), 0);

    keychain.answer(0);
    QVERIFY(idle.wait());
    const Destination a = byId(m_hub->destinations(), "a");
    QCOMPARE(a.password, QString("pw-a"));
    QCOMPARE(a.passwordPending, false);
    QCOMPARE(passwords.presence(), KeychainPresence::Present);
}

void KeychainPasswordsTest::keychainThatNeverAnswersTimesOut() {
    writeFile(path(), WithPasswords);
    FakeKeychain keychain(FakeKeychain::Mode::Silent);
    KeychainPasswords passwords(*m_hub, keychain);
    QStringList log;
    connect(&passwords, &KeychainPasswords::logLine, this, [&](const QString& l) { log << l; });
    passwords.setTimeout(1000);
    QSignalSpy idle(&passwords, &KeychainPasswords::idle);
    startLoad(passwords);
    QVERIFY(idle.wait());
    for (const Destination& d : m_hub->destinations())
        QVERIFY2(!d.passwordPending, qPrintable(d.id));
    QCOMPARE(log, QStringList({"Password of destination Main not read from the keychain: the "
                               "keychain did not answer within 1 s; it goes without one",
                               "Password of destination b not read from the keychain: the "
                               "keychain did not answer within 1 s; it goes without one"}));
    // A keychain that is there but slow still keeps passwords out of the file.
    QCOMPARE(passwords.presence(), KeychainPresence::Present);
}

// A module that cannot be loaded is no keychain: said once, and the next save keeps the passwords
// in the file, made private to its owner.
void KeychainPasswordsTest::missingModuleMeansNoKeychain() {
    writeFile(path(), WithPasswords);
    KeychainBackend keychain(m_dir->filePath("nowhere/velumar-keychain"));
    KeychainPasswords passwords(*m_hub, keychain);
    QStringList log;
    connect(&passwords, &KeychainPasswords::logLine, this, [&](const QString& l) { log << l; });
    QSignalSpy idle(&passwords, &KeychainPasswords::idle);
    startLoad(passwords);
    QVERIFY(idle.wait());
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().startsWith("No keychain: the keychain module could not be loaded"),
             qPrintable(log.first()));
    QVERIFY(log.first().endsWith("passwords are kept in the settings file"));
    QCOMPARE(passwords.presence(), KeychainPresence::Missing);

    QList<Destination> list = m_hub->destinations();
    QVERIFY(!byId(list, "a").passwordPending);
    list[2].password = "typed-pw";
    TXMLConfig config(path());
    QVERIFY(SaveDestinations(config, list, passwords.presence()).isEmpty());
    config.Save();
    QVERIFY(readFile(path()).contains("Password=\"typed-pw\""));
    QVERIFY(config.OwnerOnly());
}

// The file is written first; a save that fails leaves the keychain as it was, with the password
// the file's destinations still need.
void KeychainPasswordsTest::failedSaveLeavesTheKeychainUntouched() {
    writeFile(path(), WithPasswords);
    FakeKeychain keychain;
    keychain.secrets.insert(path() + "#a", "pw-a");
    keychain.secrets.insert(path() + "#b", "pw-b");
    KeychainPasswords passwords(*m_hub, keychain);
    QSignalSpy idle(&passwords, &KeychainPasswords::idle);
    startLoad(passwords);
    QVERIFY(idle.wait());
    keychain.asked.clear();

    // a's password emptied, b removed; then the file cannot be written (its folder became a file).
    QList<Destination> list = m_hub->destinations();
    list[2].password.clear();
    list.removeAt(3);
    TXMLConfig config(path());
    const PasswordChanges changes = SaveDestinations(config, list, passwords.presence());
    QCOMPARE(changes.erase, QStringList({"a", "b"}));
    const QByteArray before = readFile(path());
    QVERIFY(m_dir->remove());
    writeFile(m_dir->path(), "a file where the folder was");
    QVERIFY_THROWS_EXCEPTION(std::exception, config.Save());
    QCoreApplication::processEvents();
    QCOMPARE(keychain.asked, QStringList());
    QCOMPARE(keychain.secrets.value(path() + "#a"), QString("pw-a"));
    QCOMPARE(keychain.secrets.value(path() + "#b"), QString("pw-b"));
    QVERIFY(QFile::remove(m_dir->path()));
    QVERIFY(!before.isEmpty());
}

void KeychainPasswordsTest::loopRunsOnWhileTheKeychainIsSlow_data() {
    QTest::addColumn<bool>("system");
    QTest::newRow("a keychain that never answers") << false;
#ifdef VELUMAR_KEYCHAIN_MODULE
    // Whatever this machine has: the module must not wait for it either.
    QTest::newRow("the system's keychain") << true;
#endif
}

// A timer that comes due while the passwords are asked for runs from the program's own loop,
// after the load has returned, never inside it.
void KeychainPasswordsTest::loopRunsOnWhileTheKeychainIsSlow() {
    QFETCH(bool, system);
    writeFile(path(), WithPasswords);
    FakeKeychain silent(FakeKeychain::Mode::Silent);
#ifdef VELUMAR_KEYCHAIN_MODULE
    KeychainBackend real(QStringLiteral(VELUMAR_KEYCHAIN_MODULE));
#else
    FakeKeychain& real = silent;
#endif
    KeychainPasswords passwords(*m_hub, system ? static_cast<SecretBackend&>(real) : silent);
    passwords.setTimeout(2000);

    // The level of the loop a timer runs in when nothing else is under way.
    int baseline = -1;
    QTimer::singleShot(0, this, [&] { baseline = QThread::currentThread()->loopLevel(); });
    QTRY_VERIFY(baseline >= 0);

    bool loadReturned = false;
    bool ranAfterLoad = false;
    int level = -1;
    QTimer::singleShot(0, this, [&] {
        ranAfterLoad = loadReturned;
        level = QThread::currentThread()->loopLevel();
    });
    startLoad(passwords);
    loadReturned = true;
    QTRY_VERIFY(level >= 0);
    QVERIFY(ranAfterLoad);
    QCOMPARE(level, baseline);
    if (passwords.busy())
        QVERIFY(QSignalSpy(&passwords, &KeychainPasswords::idle).wait(10000));
}

QTEST_GUILESS_MAIN(KeychainPasswordsTest)
#include "tst_KeychainPasswords.moc"
