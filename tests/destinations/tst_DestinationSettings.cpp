// SPDX-License-Identifier: GPL-3.0-or-later
// The destinations in the settings file, through real files in a temporary folder, with a fake
// keychain: one that answers, one that is not there (a server without a desktop session) and one
// that refuses.
#include "destinations/DestinationSettings.h"
#include "destinations/SecretStore.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"

#include "support/ErrorOf.h"
#include "support/OwnerOnly.h"
#include "support/TestFiles.h"
#include "support/Wine.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestFiles::readFile;
using TestFiles::writeFile;

class FakeKeychain : public SecretBackend {
public:
    enum class Mode { Answers, Missing, Refuses };
    explicit FakeKeychain(Mode mode) : mode(mode) {}

    Mode mode;
    QMap<QString, QString> secrets;

    Answer read(const QString& key) override {
        if (const auto other = unavailable())
            return *other;
        if (!secrets.contains(key))
            return {Status::NotFound, {}, QStringLiteral("not found")};
        return {Status::Ok, secrets.value(key), {}};
    }
    Answer write(const QString& key, const QString& secret) override {
        if (const auto other = unavailable())
            return *other;
        secrets.insert(key, secret);
        return {};
    }
    Answer remove(const QString& key) override {
        if (const auto other = unavailable())
            return *other;
        return secrets.remove(key) > 0 ? Answer{}
                                       : Answer{Status::NotFound, {}, QStringLiteral("not found")};
    }

private:
    std::optional<Answer> unavailable() const {
        if (mode == Mode::Missing)
            return Answer{Status::NoKeychain, {}, QStringLiteral("No keychain service available")};
        if (mode == Mode::Refuses)
            return Answer{Status::Failed, {}, QStringLiteral("Access denied by the user")};
        return std::nullopt;
    }
};

// Every field away from its default, with text the file must escape.
QList<Destination> sample() {
    Destination icecast;
    icecast.id = "d1";
    icecast.name = QString::fromUtf8("Icecast \"main\" & <backup> – São Paulo");
    icecast.enabled = false;
    icecast.kind = DestinationKind::Icecast;
    icecast.url = "https://stream.example:8443";
    icecast.mount = "/live";
    icecast.user = "source";
    icecast.password = QString::fromUtf8("pä\"ss&<word>");
    icecast.charset = DestinationCharset::Ansi;
    icecast.separator = " / ";

    Destination shoutcast;
    shoutcast.id = "d-2_b.x";
    shoutcast.name = "Shoutcast";
    shoutcast.kind = DestinationKind::Shoutcast2;
    shoutcast.url = "http://127.0.0.1:8000";
    shoutcast.streamId = 3;
    shoutcast.password = "admin-pw";

    Destination receiver;
    receiver.id = "r";
    receiver.name = "Second receiver";
    receiver.kind = DestinationKind::EventReceiver;
    receiver.host = "http://10.0.0.2";
    receiver.port = "8181";

    Destination file;
    file.id = "f";
    file.name = "RDS";
    file.kind = DestinationKind::TextFile;
    file.filePath = QString::fromUtf8("/srv/rds/títle.txt");

    Destination web;
    web.id = "w";
    web.name = "Website";
    web.kind = DestinationKind::HttpTemplate;
    web.url = "https://example.org/np?a={artist}&s={song}&t={title}";
    web.user = "station";

    Destination shoutcast1;
    shoutcast1.id = "s1";
    shoutcast1.kind = DestinationKind::Shoutcast1;
    shoutcast1.url = "http://sc:8000";
    return {icecast, shoutcast, receiver, file, web, shoutcast1};
}

// The destination sections of a file, as written.
QList<QByteArray> destinationSections(const QByteArray& file) {
    QList<QByteArray> sections;
    static const QRegularExpression section(QStringLiteral("<Destinations?[ .][^>]*>"));
    auto it = section.globalMatch(QString::fromUtf8(file));
    while (it.hasNext())
        sections << it.next().captured().toUtf8();
    return sections;
}

// Whether only the owner may open the file, as expected.
void checkOwnerOnly(const QString& path, bool expected) {
    if (runningUnderWine()) {
        // Wine's SetNamedSecurityInfoW answers success and keeps no access list: there is nothing
        // to look at. On Windows itself the list is checked.
        qInfo("%s: not checked under Wine, which keeps no access lists", qPrintable(path));
        return;
    }
    const QString open = openToOthers(path);
    QVERIFY2(open.isEmpty() == expected,
             qPrintable(path + ": " + (open.isEmpty() ? QStringLiteral("owner only") : open)));
}

} // namespace

class DestinationSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void roundTripOfEveryField_data();
    void roundTripOfEveryField();
    void newFileWithAPasswordIsPrivateFromTheStart();
    void sectionsFollowTheWindowsOnes();
    void olderCopyKeepsEveryDestinationSection();
    void unchangedSaveWritesNothing();
    void badValuesAreErrorsAndTheFileStaysWhole_data();
    void badValuesAreErrorsAndTheFileStaysWhole();
    void badIdsAreRefusedBeforeAnythingChanges();
    void removedDestinationsLeaveNothingBehind();
    void passwordMovesFromTheFileToTheKeychain();
    void refusingKeychainIsAnError();
    void systemKeychain();

private:
    QString path() const { return m_dir->filePath("Quorvel.xml"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void DestinationSettingsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void DestinationSettingsTest::roundTripOfEveryField_data() {
    QTest::addColumn<bool>("keychain");
    QTest::newRow("passwords in the keychain") << true;
    QTest::newRow("no keychain: passwords in a private file") << false;
}

void DestinationSettingsTest::roundTripOfEveryField() {
    QFETCH(bool, keychain);
    FakeKeychain secrets(keychain ? FakeKeychain::Mode::Answers : FakeKeychain::Mode::Missing);
    // A file open to every reader, as most settings files are.
    writeFile(path(), "<Configuration/>");
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther));
    {
        TXMLConfig store(path());
        SaveDestinations(store, sample(), secrets);
        store.Save();
    }
    TXMLConfig reopened(path());
    QCOMPARE(LoadDestinations(reopened, secrets), sample());

    const QByteArray file = readFile(path());
    QCOMPARE(file.contains("Password="), !keychain);
    QVERIFY(!file.contains("admin-pw") || !keychain);
    // Kinds and charsets as words.
    QVERIFY(file.contains("Kind=\"Icecast\""));
    QVERIFY(file.contains("Kind=\"HttpGet\""));
    QVERIFY(file.contains("Charset=\"ANSI\""));
    if (keychain) {
        QCOMPARE(secrets.secrets.value(path() + "#d1"), QString::fromUtf8("pä\"ss&<word>"));
        QCOMPARE(secrets.secrets.value(path() + "#d-2_b.x"), QString("admin-pw"));
        QCOMPARE(secrets.secrets.size(), 2);
    }
    checkOwnerOnly(path(), !keychain);
    checkOwnerOnly(path() + ".bak", !keychain);
}

void DestinationSettingsTest::newFileWithAPasswordIsPrivateFromTheStart() {
    FakeKeychain secrets(FakeKeychain::Mode::Missing);
    TXMLConfig store(m_dir->filePath("new/Quorvel.xml"));
    SaveDestinations(store, sample(), secrets);
    QVERIFY(store.OwnerOnly());
    store.Save();
    checkOwnerOnly(store.FileName(), true);
    QCOMPARE(LoadDestinations(TXMLConfig(store.FileName()), secrets), sample());
}

void DestinationSettingsTest::sectionsFollowTheWindowsOnes() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    TXMLConfig store(path());
    TAdaptorSettings window;
    window.FHost = "http://h";
    window.FPort = 8181;
    SaveAdaptorSettings(store, window);
    Destination d;
    d.id = "a";
    d.name = "Web";
    d.url = "http://x/?t={title}";
    d.password = "secret";
    SaveDestinations(store, {d}, secrets);
    store.Save();
    QCOMPARE(readFile(path()),
             QByteArray("<Configuration>\r\n"
                        "  <Adaptors AdaptorType=\"0\" AutoStart=\"0\"/>\r\n"
                        "  <Adaptor1 Host=\"http://h\" Port=\"8181\" Interval=\"0\"/>\r\n"
                        "  <Destinations List=\"a\"/>\r\n"
                        "  <Destination.a Name=\"Web\" Enabled=\"1\" Kind=\"HttpGet\" "
                        "Url=\"http://x/?t={title}\" StreamId=\"1\" Charset=\"UTF-8\" "
                        "Separator=\" - \"/>\r\n"
                        "</Configuration>"));
}

// An older copy of the program, which knows nothing of destinations, loads the file and saves a
// changed setting of its own: every destination section is still there, byte for byte.
void DestinationSettingsTest::olderCopyKeepsEveryDestinationSection() {
    FakeKeychain secrets(FakeKeychain::Mode::Missing);
    {
        TXMLConfig store(path());
        SaveAdaptorSettings(store, TAdaptorSettings{});
        SaveDestinations(store, sample(), secrets);
        store.Save();
    }
    const QList<QByteArray> before = destinationSections(readFile(path()));
    QCOMPARE(before.size(), sample().size() + 1);
    {
        TXMLConfig store(path());
        TAdaptorSettings window;
        LoadAdaptorSettings(store, window);
        window.FHost = "http://changed";
        SaveAdaptorSettings(store, window);
        store.Save();
    }
    const QByteArray after = readFile(path());
    QVERIFY(after.contains("http://changed"));
    QCOMPARE(destinationSections(after), before);
    TXMLConfig reopened(path());
    QCOMPARE(LoadDestinations(reopened, secrets), sample());
}

void DestinationSettingsTest::unchangedSaveWritesNothing() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    {
        TXMLConfig store(path());
        SaveDestinations(store, sample(), secrets);
        store.Save();
    }
    TXMLConfig store(path());
    SaveDestinations(store, LoadDestinations(store, secrets), secrets);
    QVERIFY(!store.Modified());
    store.Save();
    QVERIFY(!QFile::exists(path() + ".bak"));
}

void DestinationSettingsTest::badValuesAreErrorsAndTheFileStaysWhole_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown kind") << QByteArray("<Destination.a Kind=\"Telnet\"/>")
                                  << "Destination a: \"Telnet\" is not a kind of destination";
    QTest::newRow("no kind") << QByteArray("<Destination.a Name=\"x\"/>")
                             << "Destination a: \"\" is not a kind of destination";
    QTest::newRow("kind as a number") << QByteArray("<Destination.a Kind=\"2\"/>")
                                      << "Destination a: \"2\" is not a kind of destination";
    QTest::newRow("stream id not a number")
        << QByteArray("<Destination.a Kind=\"Shoutcast2\" StreamId=\"one\"/>")
        << "Destination a, StreamId: ''one'' is not a valid integer value";
    QTest::newRow("stream id below 1")
        << QByteArray("<Destination.a Kind=\"Shoutcast2\" StreamId=\"0\"/>")
        << "Destination a: the stream id 0 is not 1 or more";
    QTest::newRow("on or off not a number")
        << QByteArray("<Destination.a Kind=\"Icecast\" Enabled=\"yes\"/>")
        << "Destination a, Enabled: ''yes'' is not a valid integer value";
    QTest::newRow("unknown charset")
        << QByteArray("<Destination.a Kind=\"TextFile\" Charset=\"EBCDIC\"/>")
        << "Destination a: \"EBCDIC\" is not a charset";
}

void DestinationSettingsTest::badValuesAreErrorsAndTheFileStaysWhole() {
    QFETCH(QByteArray, section);
    QFETCH(QString, error);
    const QByteArray file = "<Configuration><Adaptor1 Host=\"http://h\"/>"
                            "<Destinations List=\"a\"/>" +
                            section + "</Configuration>";
    writeFile(path(), file);
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    TXMLConfig store(path());
    QCOMPARE(errorOf([&] { LoadDestinations(store, secrets); }), error);
    QVERIFY(!store.Modified());
    QCOMPARE(readFile(path()), file);
}

void DestinationSettingsTest::badIdsAreRefusedBeforeAnythingChanges() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    writeFile(path(), "<Configuration><Destinations List=\"a,b c\"/></Configuration>");
    {
        TXMLConfig store(path());
        QCOMPARE(errorOf([&] { LoadDestinations(store, secrets); }),
                 QString("\"b c\" is not a valid destination id"));
    }
    writeFile(path(), "<Configuration><Destinations List=\"a, a\"/></Configuration>");
    TXMLConfig store(path());
    QCOMPARE(errorOf([&] { LoadDestinations(store, secrets); }),
             QString("The destination id \"a\" is used twice"));

    QList<Destination> list = sample();
    list[1].id = "x,y";
    QCOMPARE(errorOf([&] { SaveDestinations(store, list, secrets); }),
             QString("\"x,y\" is not a valid destination id"));
    list[1].id = list[0].id;
    QCOMPARE(errorOf([&] { SaveDestinations(store, list, secrets); }),
             QString("The destination id \"d1\" is used twice"));
    QVERIFY(!store.Modified());
    QVERIFY(secrets.secrets.isEmpty());
}

void DestinationSettingsTest::removedDestinationsLeaveNothingBehind() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    TXMLConfig store(path());
    SaveAdaptorSettings(store, TAdaptorSettings{});
    store.Save();
    const QByteArray windowOnly = readFile(path());

    SaveDestinations(store, sample(), secrets);
    store.Save();
    QList<Destination> fewer = sample();
    fewer.removeAt(1); // the one with id "d-2_b.x"
    SaveDestinations(store, fewer, secrets);
    store.Save();
    QVERIFY(!readFile(path()).contains("d-2_b.x"));
    QCOMPARE(secrets.secrets.keys(), QStringList{path() + "#d1"});
    QCOMPARE(LoadDestinations(store, secrets), fewer);

    // The Icecast destination becomes a text file: its password leaves the keychain too.
    fewer[0].kind = DestinationKind::TextFile;
    fewer[0].password.clear();
    SaveDestinations(store, fewer, secrets);
    store.Save();
    QVERIFY(secrets.secrets.isEmpty());
    QCOMPARE(LoadDestinations(store, secrets), fewer);

    SaveDestinations(store, {}, secrets);
    store.Save();
    QCOMPARE(readFile(path()), windowOnly);
    QVERIFY(secrets.secrets.isEmpty());
}

void DestinationSettingsTest::passwordMovesFromTheFileToTheKeychain() {
    // Written on a machine without a keychain; the keychain came later.
    writeFile(path(), "<Configuration><Destinations List=\"a\"/>"
                      "<Destination.a Kind=\"Icecast\" Password=\"old-pw\"/></Configuration>");
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    TXMLConfig store(path());
    const QList<Destination> loaded = LoadDestinations(store, secrets);
    QCOMPARE(loaded.value(0).password, QString("old-pw"));
    SaveDestinations(store, loaded, secrets);
    store.Save();
    QVERIFY(!readFile(path()).contains("Password"));
    QCOMPARE(secrets.secrets.value(path() + "#a"), QString("old-pw"));
    QCOMPARE(LoadDestinations(TXMLConfig(path()), secrets), loaded);

    // An emptied password leaves the keychain too.
    QList<Destination> none = loaded;
    none[0].password.clear();
    SaveDestinations(store, none, secrets);
    QVERIFY(secrets.secrets.isEmpty());
}

void DestinationSettingsTest::refusingKeychainIsAnError() {
    FakeKeychain secrets(FakeKeychain::Mode::Refuses);
    writeFile(path(), "<Configuration><Destinations List=\"a\"/>"
                      "<Destination.a Kind=\"Icecast\"/></Configuration>");
    TXMLConfig store(path());
    QCOMPARE(errorOf([&] { LoadDestinations(store, secrets); }),
             QString("The password of destination a could not be read from the keychain: "
                     "Access denied by the user"));
    Destination d;
    d.id = "a";
    d.password = "pw";
    QCOMPARE(errorOf([&] { SaveDestinations(store, {d}, secrets); }),
             QString("The password of destination a could not be stored in the keychain: "
                     "Access denied by the user"));
    // The password never falls back to the file where a keychain exists.
    store.Save();
    QVERIFY(!readFile(path()).contains("pw"));
}

// The system's keychain itself, where this machine has one (a desktop session, or a secret service
// started for the test: dbus-run-session with gnome-keyring-daemon); skipped elsewhere.
void DestinationSettingsTest::systemKeychain() {
    KeychainBackend keychain;
    const QString probe = SecretKey(path(), "probe");
    const SecretBackend::Answer first = keychain.write(probe, "probe");
    if (first.status == SecretBackend::Status::NoKeychain)
        QSKIP(qPrintable("no keychain answers here: " + first.error));
    QCOMPARE(first.error, QString());
    keychain.remove(probe);

    QList<Destination> list = sample();
    {
        TXMLConfig store(path());
        SaveDestinations(store, list);
        store.Save();
    }
    QVERIFY(!readFile(path()).contains("Password"));
    QCOMPARE(keychain.read(SecretKey(path(), "d1")).secret, QString::fromUtf8("pä\"ss&<word>"));
    QCOMPARE(LoadDestinations(TXMLConfig(path())), list);

    TXMLConfig store(path());
    SaveDestinations(store, {});
    QCOMPARE(int(keychain.read(SecretKey(path(), "d1")).status),
             int(SecretBackend::Status::NotFound));
    QCOMPARE(int(keychain.read(SecretKey(path(), "d-2_b.x")).status),
             int(SecretBackend::Status::NotFound));
}

QTEST_GUILESS_MAIN(DestinationSettingsTest)
#include "tst_DestinationSettings.moc"
