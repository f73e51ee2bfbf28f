// SPDX-License-Identifier: GPL-3.0-or-later
// The destinations in the settings file, through real files in a temporary folder, with a fake
// keychain: one that answers, one that is not there (a server without a desktop session) and one
// that refuses.
#include "destinations/DestinationHub.h"
#include "destinations/DestinationSettings.h"
#include "destinations/KeychainPasswords.h"
#include "destinations/SecretStore.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"

#include "support/ErrorOf.h"
#include "support/FakeKeychain.h"
#include "support/OwnerOnly.h"
#include "support/TestFiles.h"
#include "support/Wine.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestFiles::readFile;
using TestFiles::writeFile;

// A station's destinations with their passwords: the hub and the keychain's reader and writer,
// loading and saving the way the window and the service do.
struct Station {
    explicit Station(SecretBackend& backend) : passwords(hub, backend) {
        QObject::connect(&passwords, &KeychainPasswords::logLine,
                         [this](const QString& line) { log << line; });
    }
    DestinationHub hub;
    KeychainPasswords passwords;
    QStringList log;

    // The list once every password has come.
    QList<Destination> load(const QString& file) {
        const TXMLConfig config(file);
        const QList<Destination> loaded = LoadDestinations(config).destinations;
        hub.setDestinations(loaded);
        passwords.fetch(file, loaded);
        settle();
        return hub.destinations();
    }
    void save(TXMLConfig& config, const QList<Destination>& list) {
        const PasswordChanges changes = SaveDestinations(config, list, passwords.presence());
        config.Save();
        passwords.store(changes);
        settle();
    }
    void save(const QString& file, const QList<Destination>& list) {
        TXMLConfig config(file);
        save(config, list);
    }
    void settle() {
        if (passwords.busy())
            QSignalSpy(&passwords, &KeychainPasswords::idle).wait(30000);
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

    // What goes out and when, with the lines, tabs and markup a file must keep.
    file.skipPatterns = {"*jingle*", "/^(ad|id)\\b/", "AC/DC?"};
    file.skipAction = SkipAction::Replace;
    file.replacement = QString::fromUtf8("Radio Nord – the best of the north");
    file.delaySeconds = 120;
    file.minIntervalSeconds = 3600;

    Destination hook;
    hook.id = "h";
    hook.name = "Chat";
    hook.kind = DestinationKind::WebHook;
    hook.url = "https://chat.example/hooks/{password}";
    hook.password = "hook-token";
    hook.bodyFormat = BodyFormat::Form;
    hook.bodyTemplate = "{\n\t\"text\": \"{title} & <{song}>\",\r\n  \"at\": \"{time}\"\n}\n";
    hook.headerLines = {"Authorization: Bearer {password}",
                        QString::fromUtf8("X-Station: Nörd \"1\"")};
    hook.delaySeconds = 12;
    hook.minIntervalSeconds = 30;

    Destination playing;
    playing.id = "n";
    playing.kind = DestinationKind::NowPlayingFile;
    playing.filePath = "/srv/www/now.json";
    playing.historyLength = 0;
    return {icecast, shoutcast, receiver, file, web, shoutcast1, hook, playing};
}

// Attributes of that many skip rules, " Skip1=\"r1*\" Skip2=\"r2*\"…".
QByteArray manyRules(int count) {
    QByteArray attributes;
    for (int i = 1; i <= count; ++i)
        attributes += " Skip" + QByteArray::number(i) + "=\"r" + QByteArray::number(i) + "*\"";
    return attributes;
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
    void badValuesLeaveTheDestinationOffAndTheFileWhole_data();
    void badValuesLeaveTheDestinationOffAndTheFileWhole();
    void saveKeepsARefusedDestinationAsItWas();
    void missingValuesTakeDefaultsAndShorterListsLeaveNoneBehind();
    void badIdsAreRefusedBeforeAnythingChanges();
    void removedDestinationsLeaveNothingBehind();
    void passwordInTheFileWinsAndMovesToTheKeychain();
    void refusingKeychainIsLogged();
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
        // Nothing tells this station yet whether a keychain answers: the keychain's own answer
        // after the file is written does.
        Station station(secrets);
        station.save(path(), sample());
        QCOMPARE(station.passwords.presence(),
                 keychain ? KeychainPresence::Present : KeychainPresence::Missing);
    }
    Station station(secrets);
    QCOMPARE(station.load(path()), sample());

    const QByteArray file = readFile(path());
    QCOMPARE(file.contains("Password="), !keychain);
    QVERIFY(!file.contains("admin-pw") || !keychain);
    // Kinds and charsets as words.
    QVERIFY(file.contains("Kind=\"Icecast\""));
    QVERIFY(file.contains("Kind=\"HttpGet\""));
    QVERIFY(file.contains("Charset=\"ANSI\""));
    QVERIFY(file.contains("Kind=\"WebHook\""));
    QVERIFY(file.contains("Kind=\"NowPlayingFile\""));
    QVERIFY(file.contains("SkipAction=\"Replace\""));
    QVERIFY(file.contains("BodyFormat=\"Form\""));
    QVERIFY(file.contains("Header1=\"Authorization: Bearer {password}\""));
    if (keychain) {
        QCOMPARE(secrets.secrets.value(path() + "#d1"), QString::fromUtf8("pä\"ss&<word>"));
        QCOMPARE(secrets.secrets.value(path() + "#d-2_b.x"), QString("admin-pw"));
        QCOMPARE(secrets.secrets.value(path() + "#h"), QString("hook-token"));
        QCOMPARE(secrets.secrets.size(), 3);
        // Header lines and the address keep the placeholder, never the token itself.
        QVERIFY(!file.contains("hook-token"));
    }
    checkOwnerOnly(path(), !keychain);
    checkOwnerOnly(path() + ".bak", !keychain);
}

void DestinationSettingsTest::newFileWithAPasswordIsPrivateFromTheStart() {
    FakeKeychain secrets(FakeKeychain::Mode::Missing);
    TXMLConfig store(m_dir->filePath("new/Quorvel.xml"));
    QVERIFY(SaveDestinations(store, sample(), KeychainPresence::Missing).isEmpty());
    QVERIFY(store.OwnerOnly());
    store.Save();
    checkOwnerOnly(store.FileName(), true);
    Station station(secrets);
    QCOMPARE(station.load(store.FileName()), sample());
}

void DestinationSettingsTest::sectionsFollowTheWindowsOnes() {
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
    SaveDestinations(store, {d}, KeychainPresence::Present);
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
        SaveDestinations(store, sample(), KeychainPresence::Missing);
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
    Station station(secrets);
    QCOMPARE(station.load(path()), sample());
}

void DestinationSettingsTest::unchangedSaveWritesNothing() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    Station station(secrets);
    station.save(path(), sample());
    TXMLConfig store(path());
    SaveDestinations(store, station.load(path()), station.passwords.presence());
    QVERIFY(!store.Modified());
    store.Save();
    QVERIFY(!QFile::exists(path() + ".bak"));
}

void DestinationSettingsTest::badValuesLeaveTheDestinationOffAndTheFileWhole_data() {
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
    QTest::newRow("delay past its bound")
        << QByteArray("<Destination.a Kind=\"Icecast\" Delay=\"121\"/>")
        << "Destination a: the delay 121 is not within 0 to 120";
    QTest::newRow("negative delay") << QByteArray("<Destination.a Kind=\"Icecast\" Delay=\"-1\"/>")
                                    << "Destination a: the delay -1 is not within 0 to 120";
    QTest::newRow("delay not a number")
        << QByteArray("<Destination.a Kind=\"Icecast\" Delay=\"12s\"/>")
        << "Destination a, Delay: ''12s'' is not a valid integer value";
    QTest::newRow("interval past its bound")
        << QByteArray("<Destination.a Kind=\"Icecast\" MinInterval=\"3601\"/>")
        << "Destination a: the least interval 3601 is not within 0 to 3600";
    QTest::newRow("history past its bound")
        << QByteArray("<Destination.a Kind=\"NowPlayingFile\" History=\"101\"/>")
        << "Destination a: the history 101 is not within 0 to 100";
    QTest::newRow("a skip rule missing")
        << QByteArray("<Destination.a Kind=\"TextFile\" Skip=\"2\" Skip1=\"*ad*\"/>")
        << "Destination a: Skip is 2, but Skip2 is missing or empty";
    QTest::newRow("negative count of header lines")
        << QByteArray("<Destination.a Kind=\"WebHook\" Headers=\"-1\"/>")
        << "Destination a: the number of header lines -1 is not within 0 to 100";
    QTest::newRow("unknown skip action")
        << QByteArray("<Destination.a Kind=\"TextFile\" SkipAction=\"Drop\"/>")
        << "Destination a: \"Drop\" is not KeepLast or Replace";
    QTest::newRow("unknown body format")
        << QByteArray("<Destination.a Kind=\"WebHook\" BodyFormat=\"json\"/>")
        << "Destination a: \"json\" is not JSON or Form";
    // What the dialog refuses, the loader refuses.
    QTest::newRow("more skip rules than the dialog takes")
        << "<Destination.a Kind=\"TextFile\" Skip=\"1001\"" + manyRules(1001) + "/>"
        << "Destination a: the number of skip rules 1001 is not within 0 to 1000";
    QTest::newRow("more header lines than the dialog takes")
        << QByteArray("<Destination.a Kind=\"WebHook\" Headers=\"101\"/>")
        << "Destination a: the number of header lines 101 is not within 0 to 100";
}

// Only the destination at fault is left off: the others before and after it are taken.
void DestinationSettingsTest::badValuesLeaveTheDestinationOffAndTheFileWhole() {
    QFETCH(QByteArray, section);
    QFETCH(QString, error);
    const QString name = section.contains("Name=") ? "x" : "RDS";
    if (!section.contains("Name="))
        section.replace("<Destination.a ", "<Destination.a Name=\"RDS\" ");
    const QByteArray file = "<Configuration><Adaptor1 Host=\"http://h\"/>"
                            "<Destinations List=\"z,a,b\"/>"
                            "<Destination.z Name=\"Z\" Kind=\"TextFile\" File=\"/z\"/>" +
                            section +
                            "<Destination.b Name=\"B\" Kind=\"TextFile\" File=\"/b\" "
                            "Skip=\"1000\"" +
                            manyRules(1000) + "/></Configuration>";
    writeFile(path(), file);
    TXMLConfig store(path());
    const LoadedDestinations loaded = LoadDestinations(store);
    QCOMPARE(loaded.refused, QList<RefusedDestination>({{"a", 2, name, error}}));
    QCOMPARE(loaded.refused[0].text(),
             error + " (destination 2, \"" + name + "\", left off and kept in the file as it is)");
    QCOMPARE(loaded.destinations.size(), 2);
    QCOMPARE(loaded.destinations[0].id, QString("z"));
    QCOMPARE(loaded.destinations[1].id, QString("b"));
    QCOMPARE(loaded.destinations[1].skipPatterns.size(), 1000);
    QVERIFY(!store.Modified());
    QCOMPARE(readFile(path()), file);
}

// After 1001 rules pasted by an older copy: a save with the others changed, removed and added
// keeps the refused one's section byte for byte, its place in the list and its password.
void DestinationSettingsTest::saveKeepsARefusedDestinationAsItWas() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    secrets.secrets.insert(path() + "#2", "icecast-pw");
    const QByteArray refused = "<Destination.2 Name=\"Stream\" Kind=\"Icecast\" "
                               "Url=\"http://s:8000\" Mount=\"/live\" Skip=\"1001\"" +
                               manyRules(1001) + "/>";
    writeFile(path(), "<Configuration><Adaptor1 Host=\"http://h\"/>"
                      "<Destinations List=\"1,2,3\"/>"
                      "<Destination.1 Name=\"One\" Kind=\"TextFile\" File=\"/1\"/>" +
                          refused +
                          "<Destination.3 Name=\"Three\" Kind=\"TextFile\" File=\"/3\"/>"
                          "</Configuration>");
    LoadedDestinations loaded = LoadDestinations(TXMLConfig(path()));
    QCOMPARE(loaded.refused.size(), 1);
    loaded.destinations[1].name = "Three again";
    loaded.destinations.removeFirst();
    Destination added;
    added.id = "4";
    added.name = "Four";
    added.kind = DestinationKind::TextFile;
    added.filePath = "/4";
    loaded.destinations.append(added);
    {
        Station station(secrets);
        TXMLConfig store(path());
        const PasswordChanges changes =
            SaveDestinations(store, loaded.destinations, KeychainPresence::Present, loaded.refused);
        QVERIFY(changes.isEmpty());
        store.Save();
        station.passwords.store(changes);
        station.settle();
    }
    const QByteArray file = readFile(path());
    QVERIFY2(file.contains("<Destinations List=\"3,2,4\"/>"), file.constData());
    QVERIFY(destinationSections(file).contains(refused));
    QVERIFY(!file.contains("Destination.1 "));
    QCOMPARE(secrets.secrets.value(path() + "#2"), QString("icecast-pw"));
    const LoadedDestinations again = LoadDestinations(TXMLConfig(path()));
    QCOMPARE(again.refused,
             QList<RefusedDestination>({{"2", 2, "Stream", loaded.refused[0].fault}}));
    QCOMPARE(again.destinations.size(), 2);

    // A new destination that took a refused one's id would overwrite its section: refused.
    added.id = "2";
    TXMLConfig store(path());
    QCOMPARE(errorOf([&] {
                 SaveDestinations(store, {added}, KeychainPresence::Present, again.refused);
             }),
             QString("The destination id \"2\" is used twice"));
    QVERIFY(!store.Modified());
}

void DestinationSettingsTest::missingValuesTakeDefaultsAndShorterListsLeaveNoneBehind() {
    writeFile(path(), "<Configuration><Destinations List=\"a\"/>"
                      "<Destination.a Kind=\"WebHook\" Url=\"http://x/\"/></Configuration>");
    Destination expected;
    expected.id = "a";
    expected.kind = DestinationKind::WebHook;
    expected.url = "http://x/";
    expected.passwordPending = true;
    {
        const TXMLConfig store(path());
        QCOMPARE(LoadDestinations(store).destinations, QList<Destination>{expected});
    }

    expected.passwordPending = false;
    expected.skipPatterns = {"a", "b", "c"};
    expected.headerLines = {"X-A: 1", "X-B: 2"};
    TXMLConfig store(path());
    SaveDestinations(store, {expected}, KeychainPresence::Missing);
    expected.skipPatterns = {"b"};
    expected.headerLines.clear();
    SaveDestinations(store, {expected}, KeychainPresence::Missing);
    store.Save();
    const QByteArray file = readFile(path());
    QVERIFY2(!file.contains("Skip2") && !file.contains("Skip3") && !file.contains("Header"),
             file.constData());
    expected.passwordPending = true; // none in the file, so the keychain is asked
    QCOMPARE(LoadDestinations(TXMLConfig(path())).destinations, QList<Destination>{expected});
}

void DestinationSettingsTest::badIdsAreRefusedBeforeAnythingChanges() {
    writeFile(path(), "<Configuration><Destinations List=\"a,b c\"/></Configuration>");
    {
        TXMLConfig store(path());
        QCOMPARE(errorOf([&] { LoadDestinations(store); }),
                 QString("\"b c\" is not a valid destination id"));
    }
    writeFile(path(), "<Configuration><Destinations List=\"a, a\"/></Configuration>");
    TXMLConfig store(path());
    QCOMPARE(errorOf([&] { LoadDestinations(store); }),
             QString("The destination id \"a\" is used twice"));

    QList<Destination> list = sample();
    list[1].id = "x,y";
    QCOMPARE(errorOf([&] { SaveDestinations(store, list); }),
             QString("\"x,y\" is not a valid destination id"));
    list[1].id = list[0].id;
    QCOMPARE(errorOf([&] { SaveDestinations(store, list); }),
             QString("The destination id \"d1\" is used twice"));
    QVERIFY(!store.Modified());
}

void DestinationSettingsTest::removedDestinationsLeaveNothingBehind() {
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    Station station(secrets);
    TXMLConfig store(path());
    SaveAdaptorSettings(store, TAdaptorSettings{});
    store.Save();
    const QByteArray windowOnly = readFile(path());

    station.save(store, sample());
    QList<Destination> fewer = sample().mid(0, 6); // without the web hook and its password
    fewer.removeAt(1);                             // the one with id "d-2_b.x"
    station.save(store, fewer);
    QVERIFY(!readFile(path()).contains("d-2_b.x"));
    QCOMPARE(secrets.secrets.keys(), QStringList{path() + "#d1"});
    QCOMPARE(station.load(path()), fewer);

    // The Icecast destination becomes a text file: its password leaves the keychain too.
    fewer[0].kind = DestinationKind::TextFile;
    fewer[0].password.clear();
    station.save(store, fewer);
    QVERIFY(secrets.secrets.isEmpty());
    QCOMPARE(station.load(path()), fewer);

    station.save(store, {});
    QCOMPARE(readFile(path()), windowOnly);
    QVERIFY(secrets.secrets.isEmpty());
}

// A password in the file is the newer word of whoever wrote it there (by hand, or a copy without a
// keychain): it wins over an older one in the keychain, and moves there at the next save.
void DestinationSettingsTest::passwordInTheFileWinsAndMovesToTheKeychain() {
    writeFile(path(), "<Configuration><Destinations List=\"a\"/>"
                      "<Destination.a Kind=\"Icecast\" Password=\"new-pw\"/></Configuration>");
    FakeKeychain secrets(FakeKeychain::Mode::Answers);
    secrets.secrets.insert(path() + "#a", "old-pw");
    Station station(secrets);
    const QList<Destination> loaded = station.load(path());
    QCOMPARE(loaded.value(0).password, QString("new-pw"));
    QCOMPARE(loaded.value(0).passwordPending, false);
    // The keychain was asked once, only to learn that it is there.
    QCOMPARE(station.passwords.presence(), KeychainPresence::Present);

    station.save(path(), loaded);
    QVERIFY(!readFile(path()).contains("Password"));
    QCOMPARE(secrets.secrets.value(path() + "#a"), QString("new-pw"));
    QCOMPARE(Station(secrets).load(path()), loaded);

    // An emptied password leaves the keychain too.
    QList<Destination> none = loaded;
    none[0].password.clear();
    station.save(path(), none);
    QVERIFY(secrets.secrets.isEmpty());
}

// A keychain that refuses: the destination goes without its password, and the log says so once,
// without the password; a save keeps the password out of the file all the same.
void DestinationSettingsTest::refusingKeychainIsLogged() {
    FakeKeychain secrets(FakeKeychain::Mode::Refuses);
    writeFile(path(), "<Configuration><Destinations List=\"a\"/>"
                      "<Destination.a Name=\"Main\" Kind=\"Icecast\"/></Configuration>");
    Station station(secrets);
    const QList<Destination> loaded = station.load(path());
    QCOMPARE(loaded.value(0).passwordPending, false);
    QCOMPARE(loaded.value(0).password, QString());
    QCOMPARE(station.log,
             QStringList{"Password of destination Main not read from the keychain: Access denied "
                         "by the user; it goes without one"});

    QList<Destination> list = loaded;
    list[0].password = "typed-pw";
    station.save(path(), list);
    QCOMPARE(station.log.value(1),
             QString("Password of destination Main not stored in the keychain: Access denied by "
                     "the user; Save Settings again to keep it"));
    QVERIFY(!readFile(path()).contains("typed-pw"));
    QVERIFY(!station.log.join(u'\n').contains("typed-pw"));
}

// The system's keychain itself, through its module, where this machine has one (a desktop
// session, or a secret service started for the test: dbus-run-session with gnome-keyring-daemon);
// skipped elsewhere.
void DestinationSettingsTest::systemKeychain() {
#ifndef VELUMAR_KEYCHAIN_MODULE
    QSKIP("this build has no keychain module");
#else
    KeychainBackend keychain(QStringLiteral(VELUMAR_KEYCHAIN_MODULE));
    Station station(keychain);
    QList<Destination> list = sample();
    station.save(path(), list);
    if (station.passwords.presence() == KeychainPresence::Missing)
        QSKIP(qPrintable("no keychain answers here: " + station.log.join(u' ')));
    QCOMPARE(station.log, QStringList());
    QVERIFY(!readFile(path()).contains("Password"));
    QCOMPARE(Station(keychain).load(path()), list);

    station.save(path(), {});
    // Read back from the keychain itself: the entries are gone.
    writeFile(path(), "<Configuration><Destinations List=\"d1\"/>"
                      "<Destination.d1 Kind=\"Icecast\"/></Configuration>");
    Station after(keychain);
    QCOMPARE(after.load(path()).value(0).password, QString());
    QCOMPARE(after.log, QStringList());
#endif
}

QTEST_GUILESS_MAIN(DestinationSettingsTest)
#include "tst_DestinationSettings.moc"
