// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IntegerText.h"

#include <QTest>

// Runs parseInt32 and parseInt64 over tables of texts and checks whether a text is accepted and
// which number it gives. Each _data slot fills a table, and Qt Test then runs the slot of the same
// name once for every row. A row with valid set to false expects an empty optional; its zero is
// only a filler and is not compared.
class TestIntegerText : public QObject {
    Q_OBJECT

private slots:
    void parseInt32_data();
    void parseInt32();
    void parseInt64_data();
    void parseInt64();
};

void TestIntegerText::parseInt32_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("decimal") << "8181" << true << 8181;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("minus") << "-1" << true << -1;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("leading blanks") << "   42" << true << 42;
    QTest::newRow("blanks before sign") << "  -42" << true << -42;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so negating it would give a wider type than the qint32
    // column takes; hence -2147483647 - 1.
    QTest::newRow("smallest") << "-2147483648" << true << (-2147483647 - 1);
    QTest::newRow("dollar hex") << "$1FF5" << true << 8181;
    QTest::newRow("dollar hex lower case") << "$1ff5" << true << 8181;
    QTest::newRow("x hex") << "x1F" << true << 31;
    QTest::newRow("X hex") << "X1F" << true << 31;
    QTest::newRow("0x hex") << "0x1F" << true << 31;
    QTest::newRow("0X hex") << "0X1f" << true << 31;
    QTest::newRow("negative hex") << "-$10" << true << -16;
    // Hex digits give the bit pattern, not a magnitude: 32 set bits are -1, though decimal input
    // ends at 2147483647.
    QTest::newRow("hex all bits is minus one") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex top bit") << "0x80000000" << true << (-2147483647 - 1);
    // Twelve digits are fine, since the limit is on the value and not on the length of the text.
    QTest::newRow("hex leading zeros beyond 32 bits") << "$0000000000FF" << true << 255;
    QTest::newRow("blanks before hex") << " $10" << true << 16;

    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("trailing blank") << "8181 " << false << 0;
    QTest::newRow("blank after sign") << "- 1" << false << 0;
    QTest::newRow("tab is no blank") << "\t5" << false << 0;
    QTest::newRow("decimal overflow") << "2147483648" << false << 0;
    QTest::newRow("decimal underflow") << "-2147483649" << false << 0;
    // 2^32 needs a 33rd bit and must be refused, not cut down to 0.
    QTest::newRow("hex overflow") << "$100000000" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("two signs") << "+-1" << false << 0;
    QTest::newRow("sign after prefix") << "$-1" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    QTest::newRow("hex digit in decimal") << "12a" << false << 0;
    QTest::newRow("no hex digit") << "$G" << false << 0;
    QTest::newRow("double zero before x") << "00x1" << false << 0;
    // U+0661 and U+FF11 count as digits for Unicode-aware checks such as QChar::isDigit, but the
    // parser may take ASCII digits only.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0661") << false << 0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF11") << false << 0;
}

void TestIntegerText::parseInt32() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);
    // The :: is needed: inside the class the plain name means the test slot, which takes no
    // argument.
    const std::optional<qint32> result = ::parseInt32(text);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

void TestIntegerText::parseInt64_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");

    QTest::newRow("beyond 32 bits") << "4294967296" << true << Q_INT64_C(4294967296);
    QTest::newRow("largest") << "9223372036854775807" << true << Q_INT64_C(9223372036854775807);
    QTest::newRow("smallest") << "-9223372036854775808" << true
                              << (-Q_INT64_C(9223372036854775807) - 1);
    // The same text gives -1 in parseInt32; in 64 bits the sign bit stays clear, so the result is
    // 4294967295.
    QTest::newRow("32-bit hex stays positive") << "$FFFFFFFF" << true << Q_INT64_C(4294967295);
    QTest::newRow("hex all bits is minus one") << "$FFFFFFFFFFFFFFFF" << true << Q_INT64_C(-1);
    QTest::newRow("port") << " 8181" << true << Q_INT64_C(8181);
    // Q_INT64_C keeps the filler in the column's type; a plain 0 is an int, which does not match
    // qint64.
    QTest::newRow("overflow") << "9223372036854775808" << false << Q_INT64_C(0);
    QTest::newRow("hex overflow") << "$10000000000000000" << false << Q_INT64_C(0);
    QTest::newRow("empty") << "" << false << Q_INT64_C(0);
    QTest::newRow("trailing blank") << "8181 " << false << Q_INT64_C(0);
}

void TestIntegerText::parseInt64() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const std::optional<qint64> result = ::parseInt64(text);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "tst_IntegerText.moc"
