// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files the fuzzer found: each is loaded, written and read back without losing a value.
#include "settings/UC_XMLConfig.h"
#include "support/ErrorOf.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBadSettingsFiles : public QObject {
    Q_OBJECT

private slots:
    void looselyNamedEncoding_data();
    void looselyNamedEncoding();
    void handWrittenPasswordIsHiddenInTheError_data();
    void handWrittenPasswordIsHiddenInTheError();
};

// glibc's iconv takes "ISO-885-91" and "ISO-88591-" for Latin-1 converters that stopped at the
// first character they cannot hold (a cut-off file) or dropped it without a word.
void TestBadSettingsFiles::looselyNamedEncoding_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("saved");

#ifndef Q_OS_WIN // names only iconv takes; libxml2 on Windows has no iconv
    QTest::newRow("ISO-885-91 is written as UTF-8")
        << QByteArray("ISO-885-91")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                      "<Root><Adaptor1 Host=\"caf\xc3\xa9\"/>  <Advertisement "
                      "Text=\"\xc3\xbc \xe2\x82\xac\"/>\r\n</Root>");
    QTest::newRow("ISO-88591- is written as UTF-8")
        << QByteArray("ISO-88591-")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                      "<Root><Adaptor1 Host=\"caf\xc3\xa9\"/>  <Advertisement "
                      "Text=\"\xc3\xbc \xe2\x82\xac\"/>\r\n</Root>");
#endif
    QTest::newRow("ISO-8859-1 stays, the euro sign as a reference")
        << QByteArray("ISO-8859-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                      "<Root><Adaptor1 Host=\"caf\xe9\"/>  <Advertisement "
                      "Text=\"\xfc &#8364;\"/>\r\n</Root>");
}

void TestBadSettingsFiles::looselyNamedEncoding() {
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, saved);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Quorvel.xml"_s);
    TestFiles::writeFile(path, "<?xml version=\"1.0\" encoding=\"" + encoding +
                                   "\"?>\n<Root><Adaptor1 Host=\"caf\xe9\"/></Root>");
    {
        TXMLConfig config(path);
        QCOMPARE(config.ReadString(u"Adaptor1"_s, u"Host"_s, u""_s), u"café"_s);
        config.WriteString(u"Advertisement"_s, u"Text"_s, u"ü €"_s);
        config.Save();
    }
    QCOMPARE(TestFiles::readFile(path), saved);
    TXMLConfig again(path);
    QCOMPARE(again.ReadString(u"Adaptor1"_s, u"Host"_s, u""_s), u"café"_s);
    QCOMPARE(again.ReadString(u"Advertisement"_s, u"Text"_s, u""_s), u"ü €"_s);
}

// A destination's password written into the file by hand, in a line the parser stops at: the
// error quotes that line (the error box, the log, the journal) with the value hidden, and hides
// the pieces of it the parser names.
void TestBadSettingsFiles::handWrittenPasswordIsHiddenInTheError_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("an unquoted value after it")
        << QByteArray("<Configuration>\n<Destination.a Password=\"hunter22\" Port=8/>")
        << "AttValue: \" or ' expected\r\nLine: 2\r\n<Destination.a Password=\"***\" Port=8/>";
    QTest::newRow("a quote inside it")
        << QByteArray("<Configuration>\n<Destination.a Password=\"hun\"ter22\" Kind=\"Icecast\"/>")
        << "attributes construct error\r\nLine: 2\r\n<Destination.a Password=\"***\" Kind=\"Icec";
    QTest::newRow("an ampersand inside it")
        << QByteArray("<Configuration>\n<Destination.a Password=\"hun&ter22;\"/>")
        << "Entity '***' not defined\r\nLine: 2\r\n<Destination.a Password=\"***\"/>";
    QTest::newRow("single quotes, any case, cut at 40 characters")
        << QByteArray("<Configuration><Destination.abc password = 'hunter22' Port=8/>")
        << "AttValue: \" or ' expected\r\nLine: 1\r\n<Configuration><Destination.abc password";
    QTest::newRow("a value that never closes")
        << QByteArray("<Configuration>\n<D Password=\"hunter22 />")
        << "AttValue: ' expected\r\nLine: 2\r\n<D Password=\"***";
}

void TestBadSettingsFiles::handWrittenPasswordIsHiddenInTheError() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Quorvel.xml"_s);
    TestFiles::writeFile(path, content);
    const QString error = errorOf([&] { TXMLConfig store(path); });
    QVERIFY2(!error.contains(u"hun"_s) && !error.contains(u"ter22"_s), qPrintable(error));
    QCOMPARE(error, message);
}

QTEST_GUILESS_MAIN(TestBadSettingsFiles)
#include "tst_BadSettingsFiles.moc"
