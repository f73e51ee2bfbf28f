// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files the fuzzer found: each is loaded, written and read back without losing a value.
#include "settings/UC_XMLConfig.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBadSettingsFiles : public QObject {
    Q_OBJECT

private slots:
    void looselyNamedEncoding_data();
    void looselyNamedEncoding();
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

QTEST_GUILESS_MAIN(TestBadSettingsFiles)
#include "tst_BadSettingsFiles.moc"
