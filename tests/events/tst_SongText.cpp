// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongText.h"
#include "support/AnsiCodePage.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Builds bytes from a list of numbers, so that marks and high bytes read as what they are.
static QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values)
        out.append(char(v));
    return out;
}

class tst_SongText : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void withinBound_data();
    void withinBound();
    void withCrLf_data();
    void withCrLf();
    void cutAtNul_data();
    void cutAtNul();
    void titleFrom_data();
    void titleFrom();
    void fileNameOf_data();
    void fileNameOf();
};

void tst_SongText::decode_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QByteArray() << u""_s;
    QTest::newRow("ascii, no mark") << QByteArray("Abc 123") << u"Abc 123"_s;
    QTest::newRow("1252: every byte 80-9F, undefined ones as C1 controls")
        << bytes({0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A,
                  0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95,
                  0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F})
        << QString::fromUtf16(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
                              u"\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    QTest::newRow("1252: A0-FF as Latin-1")
        << bytes({0xA0, 0xC7, 0xE9, 0xFF}) << QString::fromUtf16(u"\u00A0Çéÿ");
    QTest::newRow("1252: one byte FE is no mark") << bytes({0xFE}) << QString::fromUtf16(u"þ");
    // Without a mark: strict UTF-8 with a character beyond ASCII is UTF-8, anything else 8-bit.
    QTest::newRow("utf-8 without mark") << QByteArray("Cora\xc3\xa7\xc3\xa3o M\xc3\xbcller")
                                        << QString::fromUtf16(u"Coração Müller");
    QTest::newRow("utf-8 without mark: 3 and 4 bytes, U+10FFFF")
        << bytes({0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x8E, 0xB5, 0xF4, 0x8F, 0xBF, 0xBF})
        << QString::fromUtf16(u"€\U0001F3B5\U0010FFFF");
    QTest::newRow("near miss: lone E9") << QByteArray("Caf\xe9 au lait") << u"Café au lait"_s;
    QTest::newRow("near miss: valid, then a lone E9")
        << QByteArray("\xc3\xa7 caf\xe9") << QString::fromUtf16(u"Ã§ café");
    QTest::newRow("near miss: truncated sequence at the end")
        << QByteArray("\xc3\xa7 \xe2\x82") << QString::fromUtf16(u"Ã§ â\u201A");
    QTest::newRow("near miss: overlong form of /")
        << QByteArray("\xc3\xa7\xc0\xaf") << QString::fromUtf16(u"Ã§À¯");
    QTest::newRow("near miss: overlong three-byte form")
        << bytes({0xE0, 0x9F, 0xBF}) << QString::fromUtf16(u"àŸ¿");
    QTest::newRow("near miss: CESU-8 surrogate pair")
        << bytes({0xED, 0xA0, 0xBC, 0xED, 0xBE, 0xB5}) << QString::fromUtf16(u"í\u00A0¼í¾µ");
    QTest::newRow("near miss: above U+10FFFF")
        << bytes({0xF4, 0x90, 0x80, 0x80}) << QString::fromUtf16(u"ô\u0090€€");
    QTest::newRow("utf-8 mark dropped")
        << bytes({0xEF, 0xBB, 0xBF, 0xC3, 0x87, 'a'}) << QString::fromUtf16(u"Ça");
    QTest::newRow("utf-8 mark only") << bytes({0xEF, 0xBB, 0xBF}) << u""_s;
    QTest::newRow("utf-8 only the first mark dropped")
        << bytes({0xEF, 0xBB, 0xBF, 0xEF, 0xBB, 0xBF, 'x'}) << QString::fromUtf16(u"\uFEFFx");
    QTest::newRow("utf-8 invalid byte becomes U+FFFD")
        << bytes({0xEF, 0xBB, 0xBF, 'a', 0xFF, 'b'}) << QString::fromUtf16(u"a\uFFFDb");
    QTest::newRow("utf-8 truncated sequence at the end")
        << bytes({0xEF, 0xBB, 0xBF, 'a', 0xC3}) << QString::fromUtf16(u"a\uFFFD");
    QTest::newRow("utf-16 le mark")
        << bytes({0xFF, 0xFE, 'A', 0, 0xAC, 0x20}) << QString::fromUtf16(u"A€");
    QTest::newRow("utf-16 be mark")
        << bytes({0xFE, 0xFF, 0, 'A', 0x20, 0xAC}) << QString::fromUtf16(u"A€");
    QTest::newRow("utf-16 le mark only") << bytes({0xFF, 0xFE}) << u""_s;
    QTest::newRow("utf-16 le surrogate pair kept")
        << bytes({0xFF, 0xFE, 0x3C, 0xD8, 0xB5, 0xDF}) << QString::fromUtf16(u"\U0001F3B5");
    QTest::newRow("utf-16 le lone high surrogate")
        << bytes({0xFF, 0xFE, 0x3C, 0xD8, 'A', 0}) << QString::fromUtf16(u"\uFFFDA");
    QTest::newRow("utf-16 be lone low surrogate")
        << bytes({0xFE, 0xFF, 0xDF, 0xB5}) << QString::fromUtf16(u"\uFFFD");
    QTest::newRow("utf-16 le odd last byte")
        << bytes({0xFF, 0xFE, 'A', 0, 'B'}) << QString::fromUtf16(u"A\uFFFD");
}

void tst_SongText::decode() {
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    SKIP_UNLESS_WINDOWS_1252(input);
    QCOMPARE(SongText::decode(input), expected);
}

// Files past the bound are cut at it, moved back so that no code unit is cut in two. Each row
// is a file of exactly the bound plus what lies beyond it: the mark, filler, then `tail`, of
// which `before` bytes lie before the bound and `kept` stay.
void tst_SongText::withinBound_data() {
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("kept");

    const QByteArray none;
    const QByteArray le = bytes({0xFF, 0xFE});
    const QByteArray be = bytes({0xFE, 0xFF});
    QTest::newRow("ends at the bound: whole, a cut sequence at its end too")
        << none << QByteArray("\xc3") << 1 << 1;
    QTest::newRow("goes on: cut at the bound") << none << QByteArray("ab") << 1 << 1;
    QTest::newRow("2-byte sequence across") << none << QByteArray("\xc3\xa9") << 1 << 0;
    QTest::newRow("2-byte sequence ends at the bound") << none << QByteArray("\xc3\xa9x") << 2 << 2;
    QTest::newRow("3-byte sequence, 1 byte before") << none << QByteArray("\xe2\x82\xac") << 1 << 0;
    QTest::newRow("3-byte sequence, 2 bytes before")
        << none << QByteArray("\xe2\x82\xac") << 2 << 0;
    QTest::newRow("4-byte sequence, 1 byte before")
        << none << QByteArray("\xf0\x9f\x8e\xb5") << 1 << 0;
    QTest::newRow("4-byte sequence, 3 bytes before")
        << none << QByteArray("\xf0\x9f\x8e\xb5") << 3 << 0;
    QTest::newRow("4-byte sequence ends at the bound")
        << none << QByteArray("\xf0\x9f\x8e\xb5x") << 4 << 4;
    QTest::newRow("8-bit letter before the bound, no sequence")
        << none << QByteArray("\xe9xy") << 1 << 1;
    QTest::newRow("lead byte, the bytes after make no sequence")
        << none << QByteArray("\xe2\x82x") << 2 << 2;
    QTest::newRow("utf-8 mark: sequence across")
        << bytes({0xEF, 0xBB, 0xBF}) << QByteArray("\xc3\xa9") << 1 << 0;
    QTest::newRow("utf-16 le: high surrogate last")
        << le << bytes({0x3C, 0xD8, 0xB5, 0xDF}) << 2 << 0;
    QTest::newRow("utf-16 le: pair ends at the bound")
        << le << bytes({0x3C, 0xD8, 0xB5, 0xDF, 'A', 0}) << 4 << 4;
    QTest::newRow("utf-16 be: high surrogate last")
        << be << bytes({0xD8, 0x3C, 0xDF, 0xB5}) << 2 << 0;
    QTest::newRow("utf-16 be: other unit last") << be << bytes({0x20, 0xAC, 0, 'A'}) << 2 << 2;
    QTest::newRow("utf-16 le: ends at the bound on a high surrogate: whole")
        << le << bytes({0x3C, 0xD8}) << 2 << 2;
}

void tst_SongText::withinBound() {
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, tail);
    QFETCH(int, before);
    QFETCH(int, kept);

    const qsizetype bound = SongText::MaxFileBytes;
    const QByteArray file = mark + QByteArray(bound - mark.size() - before, 'a') + tail;
    QCOMPARE(SongText::withinBound(file.left(SongText::FileBytesToRead)),
             file.left(bound - before + kept));
}

void tst_SongText::withCrLf_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no breaks") << u"abc"_s << u"abc"_s;
    QTest::newRow("CR LF stays") << u"a\r\nb\r\n"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone LF") << u"a\nb"_s << u"a\r\nb"_s;
    QTest::newRow("lone CR, also last") << u"a\rb\r"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("LF CR is two breaks") << u"a\n\rb"_s << u"a\r\n\r\nb"_s;
    QTest::newRow("CR CR LF is two breaks") << u"a\r\r\nb"_s << u"a\r\n\r\nb"_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void tst_SongText::withCrLf() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(SongText::withCrLf(input), expected);
}

void tst_SongText::cutAtNul_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no NUL") << u"abc"_s << u"abc"_s;
    QTest::newRow("NUL in the middle") << QString::fromUtf16(u"ab\0cd", 5) << u"ab"_s;
    QTest::newRow("NUL first") << QString::fromUtf16(u"\0ab", 3) << u""_s;
}

void tst_SongText::cutAtNul() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(SongText::cutAtNul(input), expected);
}

void tst_SongText::titleFrom_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF pairs removed") << u"Artist\r\nTitle\r\n"_s << u"ArtistTitle"_s;
    QTest::newRow("every & made e") << u"R&B && &amp;"_s << u"ReB ee eamp;"_s;
    QTest::newRow("spaces and case kept") << u"  AND and  "_s << u"  AND and  "_s;
    QTest::newRow("a break between & and text") << u"&\r\n&"_s << u"ee"_s;
}

void tst_SongText::titleFrom() {
    QFETCH(QString, memo);
    QFETCH(QString, expected);
    QCOMPARE(SongText::titleFrom(memo), expected);
}

void tst_SongText::fileNameOf_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows path") << u"C:\\Radio\\Now\\song.txt"_s << u"song.txt"_s;
    QTest::newRow("drive and name") << u"C:song.txt"_s << u"song.txt"_s;
    QTest::newRow("posix path") << u"/tmp/x/CurrentSong.txt"_s << u"CurrentSong.txt"_s;
    QTest::newRow("last separator of any kind wins") << u"a/b\\c:d/e"_s << u"e"_s;
    QTest::newRow("bare name") << u"song.txt"_s << u"song.txt"_s;
    QTest::newRow("trailing separator") << u"/tmp/dir/"_s << u""_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void tst_SongText::fileNameOf() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(SongText::fileNameOf(path), expected);
}

QTEST_APPLESS_MAIN(tst_SongText)
#include "tst_SongText.moc"
