// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files declared in an 8-bit code page: written by hand with a Windows editor, they must
// load, and a save writes them back in the same code page with every value intact.
#include "settings/UC_XMLConfig.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Writes a small settings file in a given code page, reads its value through TXMLConfig, adds a
// second value and saves. The saved file is compared byte by byte, then loaded by a fresh object
// that must return both values. The rows give each value twice, as text and as the bytes expected
// in the file.
class TestSettingsEncodings : public QObject {
    Q_OBJECT

private slots:
    void eightBitCodePage_data();
    void eightBitCodePage();
};

void TestSettingsEncodings::eightBitCodePage_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("stored"); // the value's bytes in the file
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written"); // a new value, with a character the page lacks
    QTest::addColumn<QByteArray>("writtenBytes");

    // The page has no omega (U+03A9), so the save writes it as the reference &#937;. The literal
    // is split after \xef because a hex escape takes in every hex digit that follows, here the c
    // of "code".
    QTest::newRow("windows-1252") << QByteArray("windows-1252")
                                  << QByteArray("Caf\xe9 \x80 \x93x\x94") << u"Café € “x”"_s
                                  << u"Ünïcode Ω"_s
                                  << QByteArray("\xdcn\xef"
                                                "code &#937;");
    // The encoding name works in upper case too, and the save keeps that spelling.
    QTest::newRow("WINDOWS-1252, upper case") << QByteArray("WINDOWS-1252") << QByteArray("\xe9")
                                              << u"é"_s << u"ß"_s << QByteArray("\xdf");
    QTest::newRow("windows-1251") << QByteArray("windows-1251")
                                  << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << u"Привет"_s
                                  << u"Ёж é"_s << QByteArray("\xa8\xe6 &#233;");
    // Both new letters exist in this page, so they are saved as single bytes without a reference.
    QTest::newRow("windows-1250") << QByteArray("windows-1250") << QByteArray("\x8a\xe8") << u"Šč"_s
                                  << u"Łź"_s << QByteArray("\xa3\x9f");
}

void TestSettingsEncodings::eightBitCodePage() {
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, stored);
    QFETCH(QString, value);
    QFETCH(QString, written);
    QFETCH(QByteArray, writtenBytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Quorvel.xml"_s);
    // Used for the input and for the expected output, so a save that changed the declaration would
    // fail.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
    TestFiles::writeFile(path, declaration + "\r\n<Configuration><A K=\"" + stored +
                                   "\"/></Configuration>");
    {
        TXMLConfig config(path);
        QCOMPARE(config.ReadString(u"A"_s, u"K"_s, u""_s), value);
        config.WriteString(u"B"_s, u"K"_s, written);
        config.Save();
    }
    // The old value keeps its bytes; the new element follows on the same line after two spaces.
    QCOMPARE(TestFiles::readFile(path), declaration + "\r\n<Configuration><A K=\"" + stored +
                                            "\"/>  <B K=\"" + writtenBytes +
                                            "\"/>\r\n</Configuration>");
    TXMLConfig again(path);
    QCOMPARE(again.ReadString(u"A"_s, u"K"_s, u""_s), value);
    QCOMPARE(again.ReadString(u"B"_s, u"K"_s, u""_s), written);
}

QTEST_GUILESS_MAIN(TestSettingsEncodings)
#include "tst_SettingsEncodings.moc"
