// SPDX-License-Identifier: GPL-3.0-or-later
// Body, header and address templates: what a fault looks like (with its place, for the dialog),
// and what each value becomes in JSON, in a form and in a header.
#include "destinations/BodyTemplate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

Q_DECLARE_METATYPE(TemplateUse)
Q_DECLARE_METATYPE(BodyFormat)

namespace {

TemplateValues values(const QString& title) {
    return {title, QStringLiteral("Tom & Jerry"), QStringLiteral("Cat \"1\""),
            QStringLiteral("2026-12-18T14:03:27+01:00"), QStringLiteral("k3y")};
}

} // namespace

class TestBodyTemplate : public QObject {
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void headerLines_data();
    void headerLines();
    void expanded_data();
    void expanded();
    void jsonValuesParseBack();
    void isoTimeKeepsTheOffset_data();
    void isoTimeKeepsTheOffset();
};

void TestBodyTemplate::faults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TemplateUse>("use");
    QTest::addColumn<int>("position"); // -1: no fault
    QTest::addColumn<QString>("message");
    using U = TemplateUse;
    QTest::newRow("JSON's own braces are text")
        << R"({"a": {"b": "{title}"}, "c": [{}]})" << U::Body << -1 << QString();
    QTest::newRow("a brace before a digit or a blank is text")
        << "{1} { title}" << U::Body << -1 << QString();
    QTest::newRow("unknown placeholder")
        << R"({"t": "{titel}"})" << U::Body << 7
        << "{titel} is not a placeholder: use {title}, {artist}, {song} or {time} (at character 8)";
    QTest::newRow("placeholders are lower case")
        << "x={Title}" << U::Url << 2
        << "{Title} is not a placeholder: use {title}, {artist}, {song}, {time} or {password} (at "
           "character 3)";
    QTest::newRow("unclosed at the end")
        << "a={song" << U::Header << 2
        << "The brace is not closed: a placeholder is {title}, "
           "{artist}, {song}, {time} or {password} (at character 3)";
    QTest::newRow("unclosed before a blank")
        << "{title x}" << U::Body << 0
        << "The brace is not closed: a placeholder is {title}, {artist}, {song} or {time} (at "
           "character 1)";
    QTest::newRow("the password never goes into a body")
        << "k={password}" << U::Body << 2
        << "{password} cannot go into a body, only into a header line or the address (at "
           "character 3)";
    QTest::newRow("the password in an address") << "/?k={password}" << U::Url << -1 << QString();
    QTest::newRow("the place counts UTF-16 units, as a line edit does")
        << QString::fromUtf8("𝄞é{x}") << U::Body << 3
        << "{x} is not a placeholder: use {title}, {artist}, {song} or {time} (at character 4)";
}

void TestBodyTemplate::faults() {
    QFETCH(QString, text);
    QFETCH(TemplateUse, use);
    QFETCH(int, position);
    QFETCH(QString, message);
    const std::optional<TemplateProblem> problem = templateProblem(text, use);
    if (position < 0) {
        QVERIFY2(!problem, qPrintable(problem ? problem->message.text : QString()));
        return;
    }
    QVERIFY(problem);
    QCOMPARE(problem->message.text, message);
    QCOMPARE(problem->position, qsizetype(position));
    QVERIFY(parseTemplate(text, use).parts.isEmpty());
}

void TestBodyTemplate::headerLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position"); // -1: no fault
    QTest::addColumn<QString>("message");
    QTest::newRow("a bearer key") << "Authorization: Bearer {password}" << -1 << QString();
    QTest::newRow("a title in a header") << "X-Title:{title}" << -1 << QString();
    QTest::newRow("no colon") << "Authorization Bearer" << 20
                              << "A header line is \"Name: value\": no \":\" (at character 21)";
    QTest::newRow("no name") << ": x" << 0
                             << "The header line has no name before \":\" (at character 1)";
    QTest::newRow("a blank in the name")
        << "X Key: 1" << 1
        << "A header's name is letters, digits and -!#$%&'*+.^_`|~ alone (at character 2)";
    QTest::newRow("framing is the request's own")
        << "content-length: 0" << 0
        << "content-length is set by the request itself (at character 1)";
    QTest::newRow("Host is the request's own")
        << "Host: evil.example" << 0 << "Host is set by the request itself (at character 1)";
    QTest::newRow("a fault in the value counts from the line's start")
        << "X-Key: {pass}" << 7
        << "{pass} is not a placeholder: use {title}, {artist}, {song}, {time} or {password} (at "
           "character 8)";
    QTest::newRow("a line break in the value")
        << "X-A: 1\r\nX-B: 2" << 6
        << "A header's value holds no control character (at character 7)";
}

void TestBodyTemplate::headerLines() {
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, message);
    const std::optional<TemplateProblem> problem = headerLineProblem(line);
    if (position < 0) {
        QVERIFY2(!problem, qPrintable(problem ? problem->message.text : QString()));
        return;
    }
    QVERIFY(problem);
    QCOMPARE(problem->message.text, message);
    QCOMPARE(problem->position, qsizetype(position));
}

void TestBodyTemplate::expanded_data() {
    QTest::addColumn<QString>("text"); // empty: the format's default
    QTest::addColumn<BodyFormat>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("expected");
    const QString tom = QStringLiteral("Tom & Jerry - Cat \"1\"");
    QTest::newRow("JSON default")
        << QString() << BodyFormat::Json << tom
        << QByteArray(R"({"title": "Tom & Jerry - Cat \"1\"", "artist": "Tom & Jerry", )"
                      R"("song": "Cat \"1\"", "time": "2026-12-18T14:03:27+01:00"})");
    QTest::newRow("form default")
        << QString() << BodyFormat::Form << tom
        << QByteArray("title=Tom%20%26%20Jerry%20-%20Cat%20%221%22&artist=Tom%20%26%20Jerry"
                      "&song=Cat%20%221%22&time=2026-12-18T14%3A03%3A27%2B01%3A00");
    QTest::newRow("JSON: backslash, controls, line separators, accents")
        << R"({"t": "{title}"})" << BodyFormat::Json
        << QString::fromUtf8("a\\b\tc\nd\x01 e\u2028f é")
        << QByteArray("{\"t\": \"a\\\\b\\tc\\nd\\u0001 e\\u2028f \xc3\xa9\"}");
    QTest::newRow("form: UTF-8, then percent-encoded")
        << "t={title}" << BodyFormat::Form << QString::fromUtf8("é+/=?")
        << QByteArray("t=%C3%A9%2B%2F%3D%3F");
    QTest::newRow("a value is never read as a placeholder")
        << "{title}|{song}" << BodyFormat::Json << "{song}" << QByteArray("{song}|Cat \\\"1\\\"");
    QTest::newRow("a doubled brace writes a placeholder's name as text")
        << "{{title}: {title}" << BodyFormat::Json << "x" << QByteArray("{title}: x");
    QTest::newRow("the template's own text is kept as written, lines too")
        << QString::fromUtf8("{\n  \"ü\": \"{artist}\"\r\n}") << BodyFormat::Json << "x"
        << QByteArray("{\n  \"\xc3\xbc\": \"Tom & Jerry\"\r\n}");
}

void TestBodyTemplate::expanded() {
    QFETCH(QString, text);
    QFETCH(BodyFormat, format);
    QFETCH(QString, title);
    QFETCH(QByteArray, expected);
    const ParsedTemplate parsed =
        parseTemplate(text.isEmpty() ? defaultBodyTemplate(format) : text, TemplateUse::Body);
    QVERIFY(!parsed.problem);
    QCOMPARE(expandBody(parsed, format, values(title)), expected);
}

// Whatever a title holds, the default body is JSON that gives it back.
void TestBodyTemplate::jsonValuesParseBack() {
    QString every;
    for (char16_t u = 0; u < 0x80; ++u)
        every += QChar(u);
    every += QString::fromUtf8("\u2028\u2029€𝄞");
    const ParsedTemplate parsed =
        parseTemplate(defaultBodyTemplate(BodyFormat::Json), TemplateUse::Body);
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(expandBody(parsed, BodyFormat::Json, values(every)), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object().value("title").toString(), every);
}

void TestBodyTemplate::isoTimeKeepsTheOffset_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("east") << 3600 << "2026-12-18T14:03:27+01:00";
    QTest::newRow("west, half an hour") << -(3 * 3600 + 1800) << "2026-12-18T14:03:27-03:30";
    QTest::newRow("UTC as an offset, not Z") << 0 << "2026-12-18T14:03:27+00:00";
}

void TestBodyTemplate::isoTimeKeepsTheOffset() {
    QFETCH(int, offset);
    QFETCH(QString, expected);
    const QDateTime time(QDate(2026, 12, 18), QTime(14, 3, 27, 900), Qt::OffsetFromUTC, offset);
    QCOMPARE(isoTime(time), expected);
}

QTEST_GUILESS_MAIN(TestBodyTemplate)
#include "tst_BodyTemplate.moc"
