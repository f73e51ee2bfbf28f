// SPDX-License-Identifier: GPL-3.0-or-later
// Skip patterns: what a wildcard and an expression match, and how a bad one is reported.
#include "destinations/SkipRules.h"

#include <QtTest>

class SkipRulesTest : public QObject {
    Q_OBJECT

private slots:
    void match_data();
    void match();
    void faults_data();
    void faults();
    void firstBadPatternStopsTheList();
};

void SkipRulesTest::match_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rule");

    const QStringList station = {"*jingle*", "ID - *", "/^(ad|promo)\\b/"};
    QTest::newRow("wildcard inside, any case") << station << "Summer JINGLE 3" << 1;
    QTest::newRow("wildcard at the start") << station << "id - Radio Nord" << 2;
    QTest::newRow("wildcard must cover the whole title") << station << "The ID - story" << 0;
    QTest::newRow("expression anywhere it says") << station << "Ad: Bakery Olsen" << 3;
    QTest::newRow("expression's word boundary") << station << "Adele - Hello" << 0;
    QTest::newRow("first matching rule wins") << QStringList{"*", "*jingle*"} << "jingle" << 1;
    QTest::newRow("? is one character") << QStringList{"ID?"} << "ID7" << 1;
    QTest::newRow("? is not none") << QStringList{"ID?"} << "ID" << 0;
    // Everything but * and ? is literal: no expression characters, and a slash is a slash.
    QTest::newRow("dots literal") << QStringList{"a.c"} << "abc" << 0;
    QTest::newRow("brackets literal") << QStringList{"[ad]*"} << "[ad] Bakery" << 1;
    QTest::newRow("AC/DC is a wildcard") << QStringList{"AC/DC*"} << "ac/dc - Thunderstruck" << 1;
    QTest::newRow("lone slash is literal") << QStringList{"/"} << "/" << 1;
    QTest::newRow("ampersand kept") << QStringList{"Tom & *"} << "Tom & Jerry" << 1;
    QTest::newRow("non-ASCII case") << QStringList{"*ÄRGER*"} << "Kein ärger" << 1;
    // Found by fuzzing: an escaped NUL took the digit after it along.
    QTest::newRow("NUL before a digit")
        << QStringList{QString(QChar(0)) + "0*"} << QString(QChar(0)) + "0 x" << 1;
    QTest::newRow("no rules") << QStringList{} << "anything" << 0;
}

void SkipRulesTest::match() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, title);
    QFETCH(int, rule);
    const std::optional<SkipRules> rules = SkipRules::parse(patterns);
    QVERIFY(rules);
    QCOMPARE(rules->match(title), rule);
}

void SkipRulesTest::faults_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // The position counts the characters of the pattern as written, its slash included: a cursor
    // put there stands at the fault.
    QTest::newRow("unclosed group") << "/(ad|id/"
                                    << "Rule 2: missing closing parenthesis at position 7";
    QTest::newRow("nothing to repeat") << "/*jingle/"
                                       << "Rule 2: quantifier does not follow a "
                                          "repeatable item at position 1";
    QTest::newRow("empty wildcard") << ""
                                    << "Rule 2: the pattern is empty";
    QTest::newRow("empty expression") << "//"
                                      << "Rule 2: the pattern is empty";
}

void SkipRulesTest::faults() {
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    const std::optional<SkipRules::Fault> fault = SkipRules::check(pattern, 2);
    QVERIFY(fault);
    QCOMPARE(fault->text(), text);
    QVERIFY(!SkipRules::parse({"*ok*", pattern}));
}

void SkipRulesTest::firstBadPatternStopsTheList() {
    SkipRules::Fault fault;
    QVERIFY(!SkipRules::parse({"*jingle*", "/[id/", "/(/"}, &fault));
    QCOMPARE(fault.rule, 2);
    QVERIFY(fault.position > 0 && fault.position <= 5);
    QVERIFY(!SkipRules::check("*jingle*", 1));
}

QTEST_APPLESS_MAIN(SkipRulesTest)
#include "tst_SkipRules.moc"
