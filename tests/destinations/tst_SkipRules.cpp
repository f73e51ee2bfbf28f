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
    void expressionThatGivesUpCountsAsAMatch_data();
    void expressionThatGivesUpCountsAsAMatch();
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
    // Case as a caseless Unicode expression has it: simple case folding, one code point each.
    QTest::newRow("Kelvin sign is k") << QStringList{"*k*"} << "\u212A" << 1;
    QTest::newRow("long s is s") << QStringList{"S?"} << "\u017Fx" << 1;
    QTest::newRow("final sigma is sigma") << QStringList{"*\u03A3"} << "\u03C2" << 1;
    QTest::newRow("capital sharp s is sharp s") << QStringList{"\u1E9E"} << "\u00DF" << 1;
    QTest::newRow("dotted capital I is not i") << QStringList{"i"} << "\u0130" << 0;
    QTest::newRow("sharp s is not ss") << QStringList{"ss"} << "\u00DF" << 0;
    QTest::newRow("? takes a surrogate pair whole")
        << QStringList{"?"} << QString::fromUcs4(U"\U0001F3B5") << 1;
    QTest::newRow("* and ? take line breaks") << QStringList{"a*b?"} << "a\n\nb\n" << 1;
    // Parts between stars found each after the one before, leftmost first.
    QTest::newRow("parts in order") << QStringList{"*b*a*"} << "ab" << 0;
    QTest::newRow("parts do not overlap") << QStringList{"*aba*aba*"} << "ababa" << 0;
    QTest::newRow("last part after the middle ones") << QStringList{"*ab*b"} << "abb" << 1;
    QTest::newRow("last part may not reuse the middle") << QStringList{"*ab*b"} << "ab" << 0;
    QTest::newRow("first part may not reuse the last") << QStringList{"ab*ba"} << "aba" << 0;
    // The pattern that made the translated expression give up in silence: decided now.
    QTest::newRow("many stars, no b") << QStringList{"*a*a*a*a*a*b*"} << QString(100, u'a') << 0;
    QTest::newRow("many stars, b first")
        << QStringList{"*a*a*a*a*a*b*"} << "b" + QString(100, u'a') << 0;
    QTest::newRow("many stars, b amid the a's")
        << QStringList{"*a*a*a*a*a*b*"} << "aaaaab" + QString(100, u'a') << 1;
    QTest::newRow("many stars, b last")
        << QStringList{"*a*a*a*a*a*b*"} << QString(100, u'a') + "b" << 1;
    // The slowest wildcard a pattern may be: a long part that almost matches everywhere.
    const QString longPart = "*" + QString(253, u'a') + "b*";
    QTest::newRow("long part, nowhere") << QStringList{longPart} << QString(1000, u'a') << 0;
    QTest::newRow("long part, at the end")
        << QStringList{longPart} << QString(600, u'a') + "b" << 1;
    // Half a surrogate pair (a broken UTF-16 file) is one unknown character, not an error.
    QTest::newRow("lone surrogate in the title")
        << QStringList{"/jingle$/", "*jingle*"} << QString(QChar(0xD800)) + "jingle" << 1;
    // A title is seen up to MatchedTitleChars.
    QTest::newRow("long title's beginning")
        << QStringList{"AD - *"} << "AD - " + QString(5000, u'x') << 1;
    QTest::newRow("long title's end unseen")
        << QStringList{"*jingle"} << QString(5000, u'x') + "jingle" << 0;
}

void SkipRulesTest::match() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, title);
    QFETCH(int, rule);
    const std::optional<SkipRules> rules = SkipRules::parse(patterns);
    QVERIFY(rules);
    const SkipRules::Match match = rules->match(title);
    QCOMPARE(match.rule, rule);
    QVERIFY(!match.gaveUp);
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
    QTest::newRow("too long") << QString(257, u'x')
                              << "Rule 2: the pattern is longer than 256 characters at position "
                                 "256";
    QTest::newRow("too long expression") << "/" + QString(255, u'x') + "/"
                                         << "Rule 2: the pattern is longer than 256 characters "
                                            "at position 256";
    // Its own limit would lift ours (the last setting wins); without the engine's compiler and
    // optimizations the limit takes ten times as long.
    const QString setting = "settings of the engine's limits and speed are not allowed";
    QTest::newRow("own match limit") << "/(*LIMIT_MATCH=10000000)a/"
                                     << "Rule 2: " + setting + " at position 1";
    QTest::newRow("own limit after a setting") << "/(*UCP)(*LIMIT_DEPTH=9)a/"
                                               << "Rule 2: " + setting + " at position 7";
    QTest::newRow("no compiler") << "/(*NO_JIT)a/"
                                 << "Rule 2: " + setting + " at position 1";
    QTest::newRow("half a surrogate pair")
        << "ab" + QString(QChar(0xDC00)) << "Rule 2: half a surrogate pair at position 2";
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

void SkipRulesTest::expressionThatGivesUpCountsAsAMatch_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("title");
    // Nested repeats before a required character that comes too early: every split is tried.
    QTest::newRow("stars as an expression") << "/^(?:.*a.*a.*a.*a.*a.*b.*)$/"
                                            << "b" + QString(100, u'a');
    QTest::newRow("nested repeat") << "/(a+)+b/" << QString(40, u'a') + "c" + QString(40, u'b');
    QTest::newRow("alternatives that overlap")
        << "/^(a|a?)+b$/" << QString(60, u'a') + "b" + QString(2, u'a');
}

void SkipRulesTest::expressionThatGivesUpCountsAsAMatch() {
    QFETCH(QString, pattern);
    QFETCH(QString, title);
    const std::optional<SkipRules> rules = SkipRules::parse({"*jingle*", pattern, "*"});
    QVERIFY(rules);
    const SkipRules::Match match = rules->match(title);
    QCOMPARE(match.rule, 2);
    QVERIFY(match.gaveUp);
    // The same rules decide other titles as ever.
    QCOMPARE(rules->match(QStringLiteral("Summer Jingle")).rule, 1);
    QVERIFY(!rules->match(QStringLiteral("Summer Jingle")).gaveUp);
}

QTEST_APPLESS_MAIN(SkipRulesTest)
#include "tst_SkipRules.moc"
