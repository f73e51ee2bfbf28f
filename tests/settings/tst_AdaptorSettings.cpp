// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"

#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

using TestFiles::readFile;
using TestFiles::writeFile;

// Values no load produces, to see which fields a load touched.
TAdaptorSettings untouched() {
    TAdaptorSettings fields;
    fields.FAdaptorType = -7;
    fields.FHost = "untouched";
    fields.FPort = -7;
    fields.FTextFile = "untouched";
    fields.FInterval = -7;
    fields.FAdvertisement = "untouched";
    // A bool has no spare value, so true only reveals a load that stores false. A test that
    // expects true has to pick its own starting value, as loadAutoStartByLowestByte does.
    fields.FAutoStart = true;
    return fields;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. They work on real files: most
// write raw XML or save through TXMLConfig, then compare the loaded fields or the exact bytes left
// on disk.
class TestAdaptorSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test recognises this name and runs it before each test function and again before each
    // data row, so no test sees a file left by another.
    void init();

    void loadWithoutFileGivesDefaults();
    void loadReadsEveryKey();
    // A slot ending in _data fills the table for the slot of the same name without the suffix. The
    // two names must stay in step, or the QFETCH calls find no data.
    void loadAutoStartByLowestByte_data();
    void loadAutoStartByLowestByte();
    void loadStopsAtTheFirstBadInteger();
    void firstSaveWritesTheSectionsInOrder();
    void saveKeepsIntervalAndUnknownContent();
    void saveStoresThePortsLow32Bits_data();
    void saveStoresThePortsLow32Bits();
    void emptiedHost();
    void unchangedSaveWritesNothing();
    void portFromText_data();
    void portFromText();

private:
    // Only builds the name. The file exists once a test calls writeFile or saves a config.
    QString path() const { return m_dir->filePath("Quorvel.xml"); }
    // Replacing the pointer in init destroys the previous QTemporaryDir, which removes its
    // directory and the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAdaptorSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAdaptorSettings::loadWithoutFileGivesDefaults() {
    // The inner block destroys the config before the last check, so a file created by the load or
    // by the config's destructor would be noticed.
    TAdaptorSettings fields = untouched();
    {
        TXMLConfig config(path());
        LoadAdaptorSettings(config, fields);
    }
    QCOMPARE(fields.FAdaptorType, 1);
    QCOMPARE(fields.FHost, QString("http://localhost"));
    QCOMPARE(fields.FPort, Q_INT64_C(8181));
    QCOMPARE(fields.FTextFile, QString(""));
    QCOMPARE(fields.FInterval, 1000);
    QCOMPARE(fields.FAdvertisement, QString(""));
    QCOMPARE(fields.FAutoStart, false);
    QVERIFY(!QFile::exists(path()));
}

void TestAdaptorSettings::loadReadsEveryKey() {
    // The values are chosen for their parsing: blanks around the host must survive, a port may be
    // negative, "$10" is hexadecimal and gives 16, and the entity in the advertisement is decoded.
    writeFile(path(), "<Configuration>"
                      "<Adaptors AdaptorType=\"3\" AutoStart=\"1\"/>"
                      "<Adaptor1 Host=\" http://radio \" Port=\"-1\" Interval=\"$10\"/>"
                      "<CurrentSong TextFile=\"/srv/song.txt\"/>"
                      "<Advertisement Text=\"Hello &amp; welcome\"/>"
                      "</Configuration>");
    TAdaptorSettings fields = untouched();
    TXMLConfig config(path());
    LoadAdaptorSettings(config, fields);
    QCOMPARE(fields.FAdaptorType, 3);
    QCOMPARE(fields.FHost, QString(" http://radio "));
    QCOMPARE(fields.FPort, Q_INT64_C(-1));
    QCOMPARE(fields.FTextFile, QString("/srv/song.txt"));
    QCOMPARE(fields.FInterval, 16);
    QCOMPARE(fields.FAdvertisement, QString("Hello & welcome"));
    QCOMPARE(fields.FAutoStart, true);
}

// Only the low eight bits of the stored integer decide. 256 is $100, whose lowest byte is 0, so it
// loads as false although it is not zero; -1 has the lowest byte $FF and loads as true.
void TestAdaptorSettings::loadAutoStartByLowestByte_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("autoStart");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("256") << QByteArray("256") << false;
    QTest::newRow("$100") << QByteArray("$100") << false;
}

void TestAdaptorSettings::loadAutoStartByLowestByte() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, autoStart);
    writeFile(path(), "<Configuration><Adaptors AutoStart=\"" + stored + "\"/></Configuration>");
    TAdaptorSettings fields = untouched();
    // Starting from the opposite value means the comparison passes only if the load really
    // assigned the field.
    fields.FAutoStart = !autoStart;
    LoadAdaptorSettings(TXMLConfig(path()), fields);
    QCOMPARE(fields.FAutoStart, autoStart);
}

// Fields are assigned one by one and not rolled back. Adaptor type and host are read before the
// port and keep their new values; the port, text file, interval and advertisement stay as they
// were when the exception leaves the load.
void TestAdaptorSettings::loadStopsAtTheFirstBadInteger() {
    writeFile(path(), "<Configuration><Adaptors AdaptorType=\"2\" AutoStart=\"1\"/>"
                      "<Adaptor1 Host=\"http://h\" Port=\"81 81\" Interval=\"5\"/>"
                      "<CurrentSong TextFile=\"f\"/></Configuration>");
    TAdaptorSettings fields = untouched();
    // Stays empty if nothing is thrown, so the comparison with the message also fails when the
    // load wrongly succeeds.
    QString error;
    try {
        LoadAdaptorSettings(TXMLConfig(path()), fields);
    } catch (const std::runtime_error& e) {
        error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error, QString("''81 81'' is not a valid integer value"));
    QCOMPARE(fields.FAdaptorType, 2);
    QCOMPARE(fields.FHost, QString("http://h"));
    QCOMPARE(fields.FPort, Q_INT64_C(-7));
    QCOMPARE(fields.FTextFile, QString("untouched"));
    QCOMPARE(fields.FInterval, -7);
    QCOMPARE(fields.FAdvertisement, QString("untouched"));
    QCOMPARE(fields.FAutoStart, true);
}

// Pins the exact bytes of a new file: CRLF line ends, two-space indents and no line end after the
// closing tag. The empty advertisement gets no section, and with no earlier file there is no
// backup.
void TestAdaptorSettings::firstSaveWritesTheSectionsInOrder() {
    TAdaptorSettings fields;
    fields.FAdaptorType = 1;
    fields.FHost = "http://localhost";
    fields.FPort = PortFromText("");
    fields.FTextFile = "C:\\Radio\\song.txt";
    fields.FInterval = 1000;
    fields.FAdvertisement = "";
    fields.FAutoStart = false;
    TXMLConfig config(path());
    SaveAdaptorSettings(config, fields);
    config.Save();
    QCOMPARE(
        readFile(path()),
        QByteArray("<Configuration>\r\n"
                   "  <Adaptors AdaptorType=\"1\" AutoStart=\"0\"/>\r\n"
                   "  <Adaptor1 Host=\"http://localhost\" Port=\"8181\" Interval=\"1000\"/>\r\n"
                   "  <CurrentSong TextFile=\"C:\\Radio\\song.txt\"/>\r\n"
                   "</Configuration>"));
    QVERIFY(!QFile::exists(path() + ".bak"));
}

// Edits must leave the rest of the text alone: the comment, the unknown attribute and section, and
// the attribute order stay. The missing Host goes after the existing attributes, and the new
// section goes before the closing tag with its own indent and line end.
void TestAdaptorSettings::saveKeepsIntervalAndUnknownContent() {
    const QByteArray original = "<Configuration><!-- mine -->"
                                "<Adaptors AdaptorType=\"9\" AutoStart=\"256\" Extra=\"x\"/>"
                                "<Adaptor1 Interval=\"250\" Port=\"80\"/>"
                                "<Other a=\"b\"/></Configuration>";
    writeFile(path(), original);
    TAdaptorSettings fields;
    {
        TXMLConfig config(path());
        // The file has no Host, so the load supplies the default, which the later save then adds
        // to Adaptor1.
        LoadAdaptorSettings(config, fields);
    }
    QCOMPARE(fields.FInterval, 250);
    fields.FAdaptorType = 1; // the save command's rule
    fields.FAutoStart = true;
    fields.FAdvertisement = "Now on air";
    TXMLConfig config(path());
    SaveAdaptorSettings(config, fields);
    config.Save();
    QCOMPARE(readFile(path()),
             QByteArray("<Configuration><!-- mine -->"
                        "<Adaptors AdaptorType=\"1\" AutoStart=\"1\" Extra=\"x\"/>"
                        "<Adaptor1 Interval=\"250\" Port=\"80\" Host=\"http://localhost\"/>"
                        "<Other a=\"b\"/>  <Advertisement Text=\"Now on air\"/>\r\n"
                        "</Configuration>"));
    // The backup holds the bytes from before the save.
    QCOMPARE(readFile(path() + ".bak"), original);
}

// The field has 64 bits but the stored text is a signed 32-bit number. 4294975477 minus 4294967296
// leaves 8181, while 2147483648 sets only the top bit of the 32 and so reads as -2147483648.
void TestAdaptorSettings::saveStoresThePortsLow32Bits_data() {
    QTest::addColumn<qint64>("port");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("ordinary") << Q_INT64_C(8080) << QByteArray("8080");
    QTest::newRow("negative") << Q_INT64_C(-1) << QByteArray("-1");
    QTest::newRow("2^31 wraps to the smallest")
        << Q_INT64_C(2147483648) << QByteArray("-2147483648");
    QTest::newRow("2^32 + 8181") << Q_INT64_C(4294975477) << QByteArray("8181");
    QTest::newRow("all 64 bits") << Q_INT64_C(-4294967296) << QByteArray("0");
}

void TestAdaptorSettings::saveStoresThePortsLow32Bits() {
    QFETCH(qint64, port);
    QFETCH(QByteArray, stored);
    TAdaptorSettings fields;
    fields.FPort = port;
    TXMLConfig config(path());
    SaveAdaptorSettings(config, fields);
    // Reads back from the config in memory, without Save. The fallback "missing" shows up if the
    // key was never written.
    QCOMPARE(config.ReadString("Adaptor1", "Port", "missing").toUtf8(), stored);
}

void TestAdaptorSettings::emptiedHost() {
    // A stored host is emptied; a host never stored stays missing and loads as the default.
    writeFile(path(), "<Configuration><Adaptor1 Host=\"http://h\"/></Configuration>");
    TAdaptorSettings fields;
    fields.FHost = "";
    {
        TXMLConfig config(path());
        SaveAdaptorSettings(config, fields);
        config.Save();
    }
    LoadAdaptorSettings(TXMLConfig(path()), fields);
    QCOMPARE(fields.FHost, QString(""));

    // Removing the file begins the second case, where no host has ever been stored.
    QVERIFY(QFile::remove(path()));
    fields.FHost = "";
    {
        TXMLConfig config(path());
        SaveAdaptorSettings(config, fields);
        config.Save();
    }
    QVERIFY(!readFile(path()).contains("Host"));
    LoadAdaptorSettings(TXMLConfig(path()), fields);
    QCOMPARE(fields.FHost, QString("http://localhost"));
}

void TestAdaptorSettings::unchangedSaveWritesNothing() {
    const QByteArray original = "<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"0\"/>"
                                "<Adaptor1 Host=\"http://h\" Port=\"$1FF5\" Interval=\"1000\"/>"
                                "</Configuration>";
    writeFile(path(), original);
    TAdaptorSettings fields;
    LoadAdaptorSettings(TXMLConfig(path()), fields);
    // $1FF5 is 8181, so the number equals the loaded one and only its spelling can differ.
    fields.FPort = 8181;
    TXMLConfig config(path());
    SaveAdaptorSettings(config, fields);
    // "$1FF5" and "8181" are the same number but not the same text: the port is rewritten.
    QVERIFY(config.Modified());
    QCOMPARE(config.ReadString("Adaptor1", "Port", ""), QString("8181"));
    config.Save();

    // A fresh config reads the file just saved, where the port is now "8181". The text file and
    // advertisement are empty and absent from the file, and that must not count as a change
    // either.
    TXMLConfig again(path());
    SaveAdaptorSettings(again, fields);
    QVERIFY(!again.Modified());
}

// Text that does not parse as a whole gives 8181; a leading blank is accepted, a trailing one is
// not. 99999999999 is returned uncut, as the reduction to 32 bits belongs to the save, which would
// store 1215752191.
void TestAdaptorSettings::portFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("port");
    QTest::newRow("empty") << "" << Q_INT64_C(8181);
    QTest::newRow("not a number") << "http" << Q_INT64_C(8181);
    QTest::newRow("trailing blank") << "80 " << Q_INT64_C(8181);
    QTest::newRow("leading blank") << " 80" << Q_INT64_C(80);
    QTest::newRow("number") << "8080" << Q_INT64_C(8080);
    QTest::newRow("hexadecimal") << "$50" << Q_INT64_C(80);
    QTest::newRow("negative") << "-5" << Q_INT64_C(-5);
    QTest::newRow("beyond 32 bits") << "99999999999" << Q_INT64_C(99999999999);
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << Q_INT64_C(8181);
}

void TestAdaptorSettings::portFromText() {
    QFETCH(QString, text);
    QFETCH(qint64, port);
    QCOMPARE(PortFromText(text), port);
}

// Supplies a main without a GUI application, so the tests need no display. The moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAdaptorSettings)
#include "tst_AdaptorSettings.moc"
