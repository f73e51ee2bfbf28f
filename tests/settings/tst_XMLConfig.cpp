// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AtomicFile.h"
#include "settings/UC_XMLConfig.h"

#include "support/ChildProcess.h"
#include "support/ErrorOf.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using TestFiles::readFile;
using TestFiles::writeFile;

// Files in a folder other than the ones named, e.g. temporary files left behind.
QStringList strayFiles(const QString& folder, const QStringList& expected) {
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : expected)
        found.removeAll(name);
    return found;
}

QByteArray encode(const QString& text, const QByteArray& encoding) {
    if (encoding == "UTF-16LE BOM")
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    if (encoding == "UTF-16BE BOM")
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    if (encoding == "UTF-16LE")
        return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    if (encoding == "UTF-8 BOM")
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encoding == "ISO-8859-1")
        return text.toLatin1();
    return text.toUtf8();
}

// What a failing save reports from a child: its error and whether the store stays modified.
QByteArray saveReport(TXMLConfig& store) {
    const QString error = errorOf([&] { store.Save(); });
    return error.toUtf8() + (store.Modified() ? " | modified" : " | not modified");
}

// The exit code of a child that ends itself right before the rename of a save.
constexpr int CutOffBeforeRename = 77;

// What the tests do in a child process of their own (see ChildProcess): as another user, under a
// file size limit, or dying in the middle of a save.
const QList<ChildProcess::Part> ChildParts{
    {"load", [](const QString& file) { return errorOf([&] { TXMLConfig store(file); }).toUtf8(); }},
    {"save",
     [](const QString& file) {
         TXMLConfig store(file);
         store.WriteString("A", "k", "2");
         return saveReport(store);
     }},
#ifdef Q_OS_UNIX
    {"save beyond a file size limit",
     [](const QString& file) {
         // A file size limit makes the write fail part-way, as a full disk would.
         ::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{100, 100};
         if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
             return QByteArray("<setrlimit failed>");
         TXMLConfig store(file);
         store.WriteString("A", "k", QString(1000, u'x'));
         return saveReport(store);
     }},
#endif
    {"save cut off before the rename",
     [](const QString& file) {
         // Ends at once, as a killed process would: no destructor removes the temporary file.
         writeFileAtomically(file, "<Configuration><A k=\"2\"/></Configuration>",
                             [] { std::_Exit(CutOffBeforeRename); });
         return QByteArray("<not cut off before the rename>");
     }},
};

#ifdef Q_OS_UNIX
// rwxr-xr-x: every user may look into the folder (the unprivileged child among them).
constexpr QFile::Permissions OpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther;
#endif

} // namespace

class TestXMLConfig : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missingFileReadsDefaultsAndCreatesNothing();
    void firstSaveCreatesFileWithOneLinePerSection();
    void writesThatChangeNothingSaveNothing_data();
    void writesThatChangeNothingSaveNothing();
    void backupHoldsThePreviousFileByteExact();
    void backupThatCannotBeMadeDoesNotStopTheSave();
    void saveThroughSymbolicLinkReplacesTheTarget();
    void unreadableFileFailsTheLoad();
    void roundTripKeepsEncodingAndUnknownContent_data();
    void roundTripKeepsEncodingAndUnknownContent();
    void whitespaceOnlyTextIsDroppedOnLoad();
    void lookupRules();
    void integerAndBooleanReads_data();
    void integerAndBooleanReads();
    void valuesWithSpecialCharactersRoundTrip();
    void writesThatWouldBreakTheFileAreRefused();
    void loadErrors_data();
    void loadErrors();
    void externalReferencesAreNeverFetched();
    void largeFiles();
    void readOnlyFileFailsTheSave();
    void readOnlyFolderFailsTheSave();
    void fullDiskFailsTheSaveAndKeepsTheOldFile();
    void saveInterruptedBeforeRenameLeavesOldFileWhole();
    void defaultFileName();

private:
    QString path(const QString& name = QStringLiteral("Quorvel.xml")) const {
        return m_dir->filePath(name);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestXMLConfig::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestXMLConfig::missingFileReadsDefaultsAndCreatesNothing() {
    {
        TXMLConfig store(path());
        QCOMPARE(store.FileName(), path());
        QCOMPARE(store.ReadString("Adaptor1", "Host", "fallback"), QString("fallback"));
        QCOMPARE(store.ReadInteger("Adaptor1", "Port", 8181), 8181);
        QCOMPARE(store.ReadInteger("Adaptor1", "Port", -5), -5);
        QCOMPARE(store.ReadBool("Adaptors", "AutoStart", true), true);
        QCOMPARE(store.ReadBool("Adaptors", "AutoStart", false), false);
        QVERIFY(!store.Modified());
        store.Save();
    }
    QCOMPARE(strayFiles(m_dir->path(), {}), QStringList());
}

void TestXMLConfig::firstSaveCreatesFileWithOneLinePerSection() {
    TXMLConfig store(path());
    store.WriteBool("Adaptors", "AutoStart", true);
    QVERIFY(store.Modified());
    store.Save();
    QVERIFY(!store.Modified());
    QCOMPARE(readFile(path()), QByteArray("<Configuration>\r\n"
                                          "  <Adaptors AutoStart=\"1\"/>\r\n"
                                          "</Configuration>"));
    QCOMPARE(strayFiles(m_dir->path(), {"Quorvel.xml"}), QStringList()); // no backup

    store.WriteString("Adaptor1", "Host", "http://h");
    store.WriteInteger("Adaptor1", "Port", -8181);
    store.WriteInteger("Adaptors", "AdaptorType", 1);
    store.Save();
    QCOMPARE(readFile(path()), QByteArray("<Configuration>\r\n"
                                          "  <Adaptors AutoStart=\"1\" AdaptorType=\"1\"/>\r\n"
                                          "  <Adaptor1 Host=\"http://h\" Port=\"-8181\"/>\r\n"
                                          "</Configuration>"));

    TXMLConfig reopened(path());
    QCOMPARE(reopened.ReadString("Adaptor1", "Host", ""), QString("http://h"));
    QCOMPARE(reopened.ReadInteger("Adaptor1", "Port", 0), -8181);
    QCOMPARE(reopened.ReadBool("Adaptors", "AutoStart", false), true);
}

void TestXMLConfig::writesThatChangeNothingSaveNothing_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("same text") << "Adaptor1"
                               << "Host"
                               << "http://h";
    QTest::newRow("empty text to a missing key") << "Adaptor1"
                                                 << "Missing"
                                                 << "";
    QTest::newRow("empty text to a missing section") << "Missing"
                                                     << "Key"
                                                     << "";
    QTest::newRow("same integer") << "Adaptor1"
                                  << "Port"
                                  << "80";
}

void TestXMLConfig::writesThatChangeNothingSaveNothing() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray original = "<Configuration><Adaptor1 Host=\"http://h\" Port=\"80\"/>"
                                "</Configuration>\n";
    writeFile(path(), original);
    {
        TXMLConfig store(path());
        store.WriteString(section, key, value);
        QVERIFY(!store.Modified());
        store.Save();
    }
    QCOMPARE(readFile(path()), original);
    QCOMPARE(strayFiles(m_dir->path(), {"Quorvel.xml"}), QStringList()); // no backup either
}

void TestXMLConfig::backupHoldsThePreviousFileByteExact() {
    // Odd but well-formed bytes: tabs, LF and CR LF mixed, trailing blank lines.
    const QByteArray first = "<?xml version=\"1.0\"?>\n<Configuration>\r\n\t<A k=\"1\"/>\n"
                             "<!-- note -->\r\n</Configuration>\r\n\r\n";
    writeFile(path(), first);
    writeFile(path("Quorvel.xml.bak"), "an older backup, longer than the file it will hold now "
                                       "................................................");
    TXMLConfig store(path());
    store.WriteString("A", "k", "2");
    store.Save();
    QCOMPARE(readFile(path("Quorvel.xml.bak")), first);

    const QByteArray second = readFile(path());
    store.WriteString("A", "k", "3");
    store.Save();
    QCOMPARE(readFile(path("Quorvel.xml.bak")), second);
    QCOMPARE(strayFiles(m_dir->path(), {"Quorvel.xml", "Quorvel.xml.bak"}), QStringList());
}

void TestXMLConfig::backupThatCannotBeMadeDoesNotStopTheSave() {
    writeFile(path(), "<Configuration><A k=\"1\"/></Configuration>");
    QVERIFY(QDir().mkpath(path("Quorvel.xml.bak/occupied")));
    TXMLConfig store(path());
    store.WriteString("A", "k", "2");
    store.Save();
    QVERIFY(!store.Modified());
    QCOMPARE(readFile(path()), QByteArray("<Configuration><A k=\"2\"/></Configuration>"));
}

void TestXMLConfig::saveThroughSymbolicLinkReplacesTheTarget() {
#ifndef Q_OS_UNIX
    QSKIP("QFile::link makes a shell shortcut on Windows, not a symbolic link");
#endif
    const QString target = path("real.xml");
    writeFile(target, "<Configuration><A k=\"1\"/></Configuration>");
    QVERIFY(QFile::link(target, path()));
    TXMLConfig store(path());
    store.WriteString("A", "k", "2");
    store.Save();
    QCOMPARE(QFileInfo(path()).symLinkTarget(), target);
    QCOMPARE(readFile(target), QByteArray("<Configuration><A k=\"2\"/></Configuration>"));
}

void TestXMLConfig::unreadableFileFailsTheLoad() {
#ifdef Q_OS_UNIX
    const QByteArray original = "<Configuration><A k=\"1\"/></Configuration>";
    writeFile(path(), original);
    QVERIFY(QFile::setPermissions(path(), QFile::WriteOwner)); // no read permission at all
    QVERIFY(QFile::setPermissions(m_dir->path(), OpenFolder));
    const ChildProcess::Outcome child =
        ChildProcess::run("load", path(), ChildProcess::User::Unprivileged);
    QCOMPARE(QString::fromUtf8(child.report),
             "Cannot read \"" + path() + "\": Permission denied\r\nLine: 0\r\n");
    QCOMPARE(readFile(path()), original);
#else
    QSKIP("Only an access control list makes a file unreadable on Windows; Qt sets none");
#endif
}

void TestXMLConfig::roundTripKeepsEncodingAndUnknownContent_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    // The loaded sections lose the whitespace between them, the new one follows them
    // indented and ends its line; everything else stays as it was, in its order.
    const QString body = "<!-- keep me -->\r\n"
                         "<Configuration version=\"2\">\r\n"
                         "  <Zeta b=\"2\" a=\"1\" c=\"3\"><Child>text</Child><?pi data?></Zeta>\r\n"
                         "  <!-- between -->\r\n"
                         "  <Adaptor1 Port=\"8181\" Host=\"http://h\" Interval=\"1000\"/>\r\n"
                         "</Configuration>\r\n";
    const QString savedBody = "<!-- keep me -->\r\n"
                              "<Configuration version=\"2\">"
                              "<Zeta b=\"2\" a=\"1\" c=\"3\"><Child>text</Child><?pi data?></Zeta>"
                              "<!-- between -->"
                              "<Adaptor1 Port=\"8181\" Host=\"Coração\" Interval=\"1000\"/>"
                              "  <New Key=\"value\"/>\r\n"
                              "</Configuration>";

    QTest::newRow("UTF-8 without declaration") << QByteArray("UTF-8") << body << savedBody;
    QTest::newRow("UTF-8 with declaration")
        << QByteArray("UTF-8") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + body
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + savedBody;
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("UTF-8 BOM") << body << savedBody;
    QTest::newRow("UTF-16LE without declaration")
        << QByteArray("UTF-16LE BOM") << body << savedBody;
    QTest::newRow("UTF-16LE with declaration")
        << QByteArray("UTF-16LE BOM") << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body
        << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n" + savedBody;
    QTest::newRow("UTF-16BE with declaration")
        << QByteArray("UTF-16BE BOM") << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body
        << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n" + savedBody;
    QTest::newRow("UTF-16LE without byte order mark gains one")
        << QByteArray("UTF-16LE") << body << savedBody;
    QTest::newRow("ISO-8859-1 with standalone")
        << QByteArray("ISO-8859-1")
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>" + body
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n" + savedBody;
    QTest::newRow("document type without entities")
        << QByteArray("UTF-8")
        << "<!DOCTYPE Configuration [<!ELEMENT Configuration ANY>]>\r\n" + body
        << "<!DOCTYPE Configuration [\n<!ELEMENT Configuration ANY>\n]>\r\n" + savedBody;
}

void TestXMLConfig::roundTripKeepsEncodingAndUnknownContent() {
    QFETCH(QByteArray, encoding);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QByteArray expectedEncoding = encoding;
    if (encoding == "UTF-16LE")
        expectedEncoding = "UTF-16LE BOM";
    writeFile(path(), encode(source, encoding));
    {
        TXMLConfig store(path());
        QCOMPARE(store.ReadString("Adaptor1", "Host", ""), QString("http://h"));
        store.WriteString("Adaptor1", "Host", QString::fromUtf8("Coração"));
        store.WriteString("New", "Key", "value");
        store.Save();
    }
    QCOMPARE(readFile(path()), encode(expected, expectedEncoding));
    QCOMPARE(readFile(path("Quorvel.xml.bak")), encode(source, encoding));

    TXMLConfig reopened(path());
    QCOMPARE(reopened.ReadString("Adaptor1", "Host", ""), QString::fromUtf8("Coração"));
    QCOMPARE(reopened.ReadString("Zeta", "c", ""), QString("3"));
    QCOMPARE(reopened.ReadString("New", "Key", ""), QString("value"));
}

void TestXMLConfig::whitespaceOnlyTextIsDroppedOnLoad() {
    writeFile(path(), "<Configuration>\n\t<A x=\"1\">  \n </A>\n <B xml:space=\"preserve\"> </B>"
                      "<C>\n</C>\n</Configuration>");
    TXMLConfig store(path());
    store.WriteString("A", "x", "2");
    store.Save();
    QCOMPARE(readFile(path()),
             QByteArray("<Configuration><A x=\"2\"/><B xml:space=\"preserve\"> </B><C/>"
                        "</Configuration>"));
}

void TestXMLConfig::lookupRules() {
    writeFile(path(), "<Settings>"
                      "<!-- Dup --><?Dup k=\"pi\"?>"
                      "<Dup k=\"first\" empty=\"\"/><Dup k=\"second\" other=\"x\"/>"
                      "<dup k=\"lower\"/>"
                      "</Settings>");
    TXMLConfig store(path());
    // Any root element serves; the first section of a name counts; names are case-sensitive.
    QCOMPARE(store.ReadString("Dup", "k", "default"), QString("first"));
    QCOMPARE(store.ReadString("dup", "k", "default"), QString("lower"));
    QCOMPARE(store.ReadString("DUP", "k", "default"), QString("default"));
    QCOMPARE(store.ReadString("Dup", "K", "default"), QString("default"));
    QCOMPARE(store.ReadString("Dup", "other", "default"), QString("default"));
    // Present but empty is the empty text, not the default, and no integer.
    QCOMPARE(store.ReadString("Dup", "empty", "default"), QString(""));
    QCOMPARE(errorOf([&] { store.ReadInteger("Dup", "empty", 7); }),
             QString("'''' is not a valid integer value"));

    store.WriteString("Dup", "k", "changed");
    store.WriteString("Dup", "added", "new");
    store.Save();
    QCOMPARE(readFile(path()), QByteArray("<Settings>"
                                          "<!-- Dup --><?Dup k=\"pi\"?>"
                                          "<Dup k=\"changed\" empty=\"\" added=\"new\"/>"
                                          "<Dup k=\"second\" other=\"x\"/>"
                                          "<dup k=\"lower\"/>"
                                          "</Settings>"));
}

void TestXMLConfig::integerAndBooleanReads_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("integer"); // the number, or the error's message
    QTest::addColumn<bool>("boolean");

    QTest::newRow("one") << "1"
                         << "1" << true;
    QTest::newRow("two") << "2"
                         << "2" << true;
    QTest::newRow("minus one") << "-1"
                               << "-1" << true;
    QTest::newRow("zero") << "0"
                          << "0" << false;
    QTest::newRow("256 has a zero low byte") << "256"
                                             << "256" << false;
    QTest::newRow("257") << "257"
                         << "257" << true;
    QTest::newRow("hex port") << "$1FF5"
                              << "8181" << true;
    QTest::newRow("trailing blank") << "8181 "
                                    << "''8181 '' is not a valid integer value" << false;
    QTest::newRow("text") << "yes"
                          << "''yes'' is not a valid integer value" << false;
    QTest::newRow("true is no integer") << "true"
                                        << "''true'' is not a valid integer value" << false;
    QTest::newRow("overflow") << "4294967296"
                              << "''4294967296'' is not a valid integer value" << false;
    QTest::newRow("a host with its password where a number belongs")
        << "http://ana:s3cret@radio:8181"
        << "''http://***@radio:8181'' is not a valid integer value" << false;
}

void TestXMLConfig::integerAndBooleanReads() {
    QFETCH(QString, stored);
    QFETCH(QString, integer);
    QFETCH(bool, boolean);
    writeFile(path(), "<Configuration><S K=\"" + stored.toUtf8() + "\"/></Configuration>");
    TXMLConfig store(path());
    bool ok = false;
    const int expected = integer.toInt(&ok);
    if (ok) {
        QCOMPARE(store.ReadInteger("S", "K", 99), expected);
        QCOMPARE(store.ReadBool("S", "K", !boolean), boolean);
    } else {
        QCOMPARE(errorOf([&] { store.ReadInteger("S", "K", 99); }), integer);
        QCOMPARE(errorOf([&] { store.ReadBool("S", "K", false); }), integer);
        // The store stays usable.
        QCOMPARE(store.ReadInteger("S", "Missing", 99), 99);
    }
    QVERIFY(!store.Modified());
}

void TestXMLConfig::valuesWithSpecialCharactersRoundTrip() {
    const QString value = QString::fromUtf8("a & b < c > d \"q\" 'a' \t tab\r\nline ü € 𝄞 ]]>");
    {
        TXMLConfig store(path());
        store.WriteString("S", "K", value);
        store.Save();
    }
    TXMLConfig reopened(path());
    QCOMPARE(reopened.ReadString("S", "K", ""), value);
    // Writing what was read back changes nothing.
    reopened.WriteString("S", "K", value);
    QVERIFY(!reopened.Modified());
}

void TestXMLConfig::writesThatWouldBreakTheFileAreRefused() {
    TXMLConfig store(path());
    QCOMPARE(errorOf([&] { store.WriteString("S", "K", QString("bell\x07")); }),
             QString("The value of K in S holds a character that a settings file cannot store"));
    QCOMPARE(errorOf([&] { store.WriteString("S", "K", QString(QChar(0xD800))); }),
             QString("The value of K in S holds a character that a settings file cannot store"));
    QCOMPARE(errorOf([&] { store.WriteString("Two words", "K", "v"); }),
             QString("\"Two words\" is not a valid name for a settings file"));
    QCOMPARE(errorOf([&] { store.WriteString("S", "1st", "v"); }),
             QString("\"1st\" is not a valid name for a settings file"));
    QVERIFY(!store.Modified());
    store.Save();
    QVERIFY(!QFile::exists(path()));
}

void TestXMLConfig::loadErrors_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty file") << QByteArray() << "Document is empty\r\nLine: 1\r\n";
    QTest::newRow("blank lines only")
        << QByteArray("\r\n  \r\n") << "Start tag expected, '<' not found\r\nLine: 3\r\n";
    QTest::newRow("tag mismatch: first reason, line text cut to 40 characters")
        << QByteArray("<Configuration>\r\n  <Adaptor1 Host=\"http://localhost\">\r\n"
                      "</Configuration>0123456789012345678901234567890\r\n")
        << "Opening and ending tag mismatch: Adaptor1 line 2 and Configuration\r\nLine: 3\r\n"
           "</Configuration>012345678901234567890123";
    QTest::newRow("unquoted attribute") << QByteArray("<Configuration>\n<A k=1/>\n</Configuration>")
                                        << "AttValue: \" or ' expected\r\nLine: 2\r\n<A k=1/>";
    QTest::newRow("truncated file")
        << QByteArray("<Configuration>\r\n  <Adaptors AutoStart=\"1\"/>\r\n  <Adap")
        << "Couldn't find end of Start Tag Adap line 3\r\nLine: 3\r\n  <Adap";
    QTest::newRow("two roots") << QByteArray("<A/>\n<B/>")
                               << "Extra content at the end of the document\r\nLine: 2\r\n<B/>";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "Start tag expected, '<' not found\r\nLine: 1\r\n\uFFFDPNG";
    QTest::newRow("UTF-16 with an error on line 2")
        << encode("<Configuration>\r\n<Zoë a=\"1\" a=\"2\"/>\r\n</Configuration>", "UTF-16LE BOM")
        << QString::fromUtf8("Attribute a redefined\r\nLine: 2\r\n<Zoë a=\"1\" a=\"2\"/>");
    QTest::newRow("undeclared entity")
        << QByteArray("<Configuration><A k=\"&nope;\"/></Configuration>")
        << "Entity 'nope' not defined\r\nLine: 1\r\n<Configuration><A k=\"&nope;\"/></Configur";
    // The credentials of an address in the quoted line are hidden before it is cut, and so are
    // pieces of a broken password that the parser names.
    QTest::newRow("password in the faulty line")
        << QByteArray("<Configuration>\r\n<Adaptor1 Host=\"http://ana:s3cret@radio\" Port=8181/>")
        << "AttValue: \" or ' expected\r\nLine: 2\r\n<Adaptor1 Host=\"http://***@radio\" Port=8";
    QTest::newRow("password cut by the 40 characters")
        << QByteArray("<Configuration><Adaptor1 Host=\"http://ana:s3cret@radio\" Port=8181/>")
        << "AttValue: \" or ' expected\r\nLine: 1\r\n<Configuration><Adaptor1 Host=\"http://**";
    QTest::newRow("quote in the password")
        << QByteArray("<Configuration>\n<Adaptor1 Host=\"http://ana:qx7\"zk9@radio\"/>")
        << "attributes construct error\r\nLine: 2\r\n<Adaptor1 Host=\"http://***@radio\"/>";
    QTest::newRow("ampersand in the password")
        << QByteArray("<Configuration>\n<Adaptor1 Host=\"http://ana:qx7&zk9;@radio\"/>")
        << "Entity '***' not defined\r\nLine: 2\r\n<Adaptor1 Host=\"http://***@radio\"/>";
    QTest::newRow("password without a scheme")
        << QByteArray("<Configuration>\n<Adaptor1 Host=\"ana:s3cret@radio\" Port=8181/>")
        << "AttValue: \" or ' expected\r\nLine: 2\r\n<Adaptor1 Host=\"***@radio\" Port=8181/>";
    QTest::newRow("entity expansion bomb")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n"
               "<!DOCTYPE Configuration [\n"
               "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
               "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
               "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
               "]>\n"
               "<Configuration><A k=\"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"/></Configuration>")
        << "Entity declarations are not allowed in a settings file\r\nLine: 3\r\n"
           "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE Configuration [ <!ENTITY x SYSTEM \"file:///etc/passwd\"> ]>\n"
                      "<Configuration><A k=\"1\">&x;</A></Configuration>")
        << "Entity declarations are not allowed in a settings file\r\nLine: 1\r\n"
           "<!DOCTYPE Configuration [ <!ENTITY x SYS";
    QTest::newRow("parameter entity")
        << QByteArray("<!DOCTYPE Configuration [ <!ENTITY % p \"\"> ]><Configuration/>")
        << "Entity declarations are not allowed in a settings file\r\nLine: 1\r\n"
           "<!DOCTYPE Configuration [ <!ENTITY % p \"";
    QTest::newRow("nested beyond the parser's depth limit")
        << QByteArray("<Configuration>") + QByteArray("<a>").repeated(10000)
        << "Excessive depth in document: 256 use XML_PARSE_HUGE option\r\nLine: 1\r\n"
           "<Configuration><a><a><a><a><a><a><a><a><";
}

void TestXMLConfig::loadErrors() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    writeFile(path(), content);
    QCOMPARE(errorOf([&] { TXMLConfig store(path()); }), message);
    // The file is left alone, and the next store on a good file works.
    QCOMPARE(readFile(path()), content);
    QCOMPARE(strayFiles(m_dir->path(), {"Quorvel.xml"}), QStringList());
    writeFile(path("good.xml"), "<Configuration><A k=\"v\"/></Configuration>");
    QCOMPARE(TXMLConfig(path("good.xml")).ReadString("A", "k", ""), QString("v"));
}

void TestXMLConfig::externalReferencesAreNeverFetched() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(server.serverPort());

    // A document type naming an external subset loads; the subset is not fetched.
    writeFile(path(), "<!DOCTYPE Configuration SYSTEM \"" + url +
                          "/settings.dtd\">\n"
                          "<Configuration><A k=\"v\"/></Configuration>");
    {
        TXMLConfig store(path());
        QCOMPARE(store.ReadString("A", "k", ""), QString("v"));
        store.WriteString("A", "k", "w");
        store.Save();
    }
    QCOMPARE(readFile(path()),
             "<!DOCTYPE Configuration SYSTEM \"" + url +
                 "/settings.dtd\">\r\n<Configuration><A k=\"w\"/></Configuration>");

    // External entities are refused before anything could open them.
    writeFile(path(), "<!DOCTYPE Configuration [<!ENTITY x SYSTEM \"" + url +
                          "/x\">]>\n"
                          "<Configuration><A>&x;</A></Configuration>");
    QVERIFY(errorOf([&] {
                TXMLConfig store(path());
            }).startsWith("Entity declarations are not allowed in a settings file"));

    QVERIFY(!server.waitForNewConnection(200));
}

void TestXMLConfig::largeFiles() {
    // Tens of thousands of sections, about 20 MB: loads, and the last one is found.
    QByteArray big = "<Configuration>";
    const QByteArray filler(200, 'f');
    for (int i = 0; i < 100000; ++i)
        big += "<S" + QByteArray::number(i) + " k=\"" + filler + "\"/>\n";
    big += "<Last k=\"found\"/></Configuration>";
    writeFile(path(), big);
    QCOMPARE(TXMLConfig(path()).ReadString("Last", "k", ""), QString("found"));

    // One value beyond the parser's limit for a single text.
    const QByteArray hugeValue =
        "<Configuration><A k=\"" + QByteArray(11'000'000, 'v') + "\"/></Configuration>";
    writeFile(path(), hugeValue);
    QVERIFY(errorOf([&] { TXMLConfig store(path()); }).startsWith("AttValue length too long"));

    // A broken line of 10 MB in which every other character could begin an address: quoted
    // with the credentials hidden in one pass, not one pass for each place an address may begin.
    writeFile(path(), "<Configuration><A k=1 b" + QByteArray("=\"").repeated(5'000'000));
    QVERIFY(
        errorOf([&] {
            TXMLConfig store(path());
        }).startsWith("AttValue: \" or ' expected\r\nLine: 1\r\n<Configuration><A k=1 b=\"=\""));

    // Beyond any settings file: refused before it is read.
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(65 * 1024 * 1024));
    }
    QCOMPARE(errorOf([&] { TXMLConfig store(path()); }),
             QString("The settings file is larger than 64 MB\r\nLine: 0\r\n"));
}

void TestXMLConfig::readOnlyFileFailsTheSave() {
    // A file without any write permission is read-only, even for root, who could replace it.
    const QByteArray original = "<Configuration><A k=\"1\"/></Configuration>";
    writeFile(path(), original);
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    TXMLConfig store(path());
    store.WriteString("A", "k", "2");
#ifdef Q_OS_WIN
    const QString reason = qt_error_string(5); // ERROR_ACCESS_DENIED, in the system's words
#else
    const QString reason = QStringLiteral("Permission denied");
#endif
    QCOMPARE(errorOf([&] { store.Save(); }),
             "Cannot write \"" + QDir::toNativeSeparators(path()) + "\": " + reason);
    QVERIFY(store.Modified());
    QCOMPARE(readFile(path()), original);
    QCOMPARE(strayFiles(m_dir->path(), {"Quorvel.xml", "Quorvel.xml.bak"}), QStringList());

    // Once writable again, the same store saves, and the file keeps its permissions.
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(path()); // rw-r----- on Unix
    store.Save();
    QVERIFY(!store.Modified());
    QCOMPARE(readFile(path()), QByteArray("<Configuration><A k=\"2\"/></Configuration>"));
    QCOMPARE(QFile::permissions(path()), permissions);
}

void TestXMLConfig::readOnlyFolderFailsTheSave() {
#ifdef Q_OS_UNIX
    // The folder belongs to root (or to the test's user) and is read-only; the file itself may
    // be written by the child that saves, so only the folder stands in the way.
    const QString folder = m_dir->filePath("ro");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/Quorvel.xml";
    const QByteArray original = "<Configuration><A k=\"1\"/></Configuration>";
    writeFile(file, original);
    QVERIFY(QFile::setPermissions(m_dir->path(), OpenFolder));
    QVERIFY(QFile::setPermissions(folder, OpenFolder & ~QFile::WriteOwner)); // r-xr-xr-x
    if (::geteuid() == 0) {
        const auto nobody = ChildProcess::NobodyId;
        QVERIFY(::chown(QFile::encodeName(file).constData(), nobody, nobody) == 0);
    }

    const ChildProcess::Outcome child =
        ChildProcess::run("save", file, ChildProcess::User::Unprivileged);
    QCOMPARE(QString::fromUtf8(child.report),
             "Cannot write \"" + file + "\": Permission denied | modified");
    QCOMPARE(readFile(file), original);
    QCOMPARE(strayFiles(folder, {"Quorvel.xml"}), QStringList());
    QVERIFY(QFile::setPermissions(folder, OpenFolder));
#else
    QSKIP("Windows ignores a folder's read-only attribute; only an access control list refuses "
          "new files there");
#endif
}

void TestXMLConfig::fullDiskFailsTheSaveAndKeepsTheOldFile() {
#ifdef Q_OS_UNIX
    const QByteArray original = "<Configuration><A k=\"1\"/></Configuration>";
    writeFile(path(), original);
    const ChildProcess::Outcome child = ChildProcess::run("save beyond a file size limit", path());
    QCOMPARE(QString::fromUtf8(child.report),
             "Cannot write \"" + path() + "\": File too large | modified");
    QCOMPARE(readFile(path()), original);
    QCOMPARE(strayFiles(m_dir->path(), {"Quorvel.xml", "Quorvel.xml.bak"}), QStringList());
#else
    QSKIP("Windows has no file size limit to stand in for a full disk");
#endif
}

void TestXMLConfig::saveInterruptedBeforeRenameLeavesOldFileWhole() {
    const QByteArray original = "<Configuration><A k=\"1\"/></Configuration>";
    writeFile(path(), original);
    // Cut off after the new contents are written and flushed, before they take the name.
    QCOMPARE(ChildProcess::run("save cut off before the rename", path()).exitCode,
             CutOffBeforeRename);

    QCOMPARE(readFile(path()), original);
    TXMLConfig store(path());
    QCOMPARE(store.ReadString("A", "k", ""), QString("1"));
    store.WriteString("A", "k", "3");
    store.Save();
    QCOMPARE(readFile(path()), QByteArray("<Configuration><A k=\"3\"/></Configuration>"));
}

void TestXMLConfig::defaultFileName() {
    QCOMPARE(TXMLConfig::DefaultFileName(),
             QCoreApplication::applicationDirPath() + "/tst_XMLConfig.xml");
    QCOMPARE(TXMLConfig().FileName(),
             QCoreApplication::applicationDirPath() + "/tst_XMLConfig.xml");
}

// As QTEST_GUILESS_MAIN, but a child process started by a test runs its part instead.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (const std::optional<int> exitCode = ChildProcess::runPartIfChild(ChildParts))
        return *exitCode;
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestXMLConfig test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_XMLConfig.moc"
