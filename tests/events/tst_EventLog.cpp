// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventLog.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using TestFiles::readFile;
using TestFiles::writeFile;

namespace {

QDateTime at(int offsetSeconds) {
    return QDateTime(QDate(2026, 12, 16), QTime(14, 3, 22, 999), QTimeZone(offsetSeconds));
}

// The lines of a log, with either line end.
QStringList linesOf(const QString& path) {
    QStringList lines = QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

class TestEventLog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void timestamp_data();
    void timestamp();
    void lineText_data();
    void lineText();
    void withoutCredentials_data();
    void withoutCredentials();
    void pathForSettings();
    void appendsWholeLinesInUtf8();
    void startsANewLogAtOneMebibyte();
    void unwritableLogIsLeftOut_data();
    void unwritableLogIsLeftOut();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEventLog::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestEventLog::timestamp_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("east of UTC") << 3600 << "2026-12-16T14:03:22+01:00";
    QTest::newRow("UTC") << 0 << "2026-12-16T14:03:22+00:00";
    QTest::newRow("west, half hours") << -(3 * 3600 + 30 * 60) << "2026-12-16T14:03:22-03:30";
    QTest::newRow("east, quarter hours") << 5 * 3600 + 45 * 60 << "2026-12-16T14:03:22+05:45";
}

void TestEventLog::timestamp() {
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QCOMPARE(EventLog::timestamp(at(offset)), expected);
}

void TestEventLog::lineText_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Song \"Artist - Title\": OK"
                           << "Song \"Artist - Title\": OK";
    QTest::newRow("line breaks and tabs in a reply") << "Song \"x\": line one\r\nline two\tend\x7f"
                                                     << "Song \"x\": line one  line two end ";
    QTest::newRow("Unicode line separator") << QString("a\u2028b\u0085c") << "a b c";
    QTest::newRow("credentials in an address")
        << "Settings refused: line 3: <Adaptor1 Host=\"http://ana:s3cret@radio.example\"/>"
        << "Settings refused: line 3: <Adaptor1 Host=\"http://radio.example\"/>";
    QTest::newRow("password holding @") << "receiver http://ana:p@ss@10.0.0.5:8181 up"
                                        << "receiver http://10.0.0.5:8181 up";
    QTest::newRow("an address without credentials is kept")
        << "receiver http://10.0.0.5:8181/?a=b@c"
        << "receiver http://10.0.0.5:8181/?a=b@c";
}

void TestEventLog::lineText() {
    QFETCH(QString, event);
    QFETCH(QString, expected);
    QCOMPARE(EventLog::lineText(event), expected);
}

void TestEventLog::withoutCredentials_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "http://localhost"
                           << "http://localhost";
    QTest::newRow("user and password") << "http://ana:s3cret@localhost"
                                       << "http://localhost";
    QTest::newRow("no scheme") << "ana:s3cret@localhost"
                               << "localhost";
    QTest::newRow("@ in the path only") << "http://localhost/a@b"
                                        << "http://localhost/a@b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEventLog::withoutCredentials() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(EventLog::withoutCredentials(address), expected);
}

void TestEventLog::pathForSettings() {
    QCOMPARE(EventLog::pathForSettings("/home/ana/.config/Velumar/Quorvel.xml"),
             QString("/home/ana/.config/Velumar/Quorvel.log"));
    QCOMPARE(EventLog::pathForSettings("C:/Radio/Studio2.XML"), QString("C:/Radio/Studio2.log"));
}

void TestEventLog::appendsWholeLinesInUtf8() {
    const QString path = m_dir->filePath("Quorvel.log");
    const EventLog log(path);
    log.write(at(3600),
              QString::fromUtf8("Program start: Velumar 1.0, settings file /srv/Coração.xml"));
    log.write(at(3600), "Program exit");
    QCOMPARE(linesOf(path),
             QStringList({QString::fromUtf8("2026-12-16T14:03:22+01:00 Program start: Velumar 1.0, "
                                            "settings file /srv/Coração.xml"),
                          "2026-12-16T14:03:22+01:00 Program exit"}));
    // An event far longer than a line is cut, and the line still ends.
    log.write(at(0), QString(5000, u'x'));
    const QString last = linesOf(path).last();
    QCOMPARE(last.size(), 26 + EventLog::MaxEventChars + 3);
    QVERIFY(last.endsWith("xxx..."));
}

void TestEventLog::startsANewLogAtOneMebibyte() {
    const QString path = m_dir->filePath("Quorvel.log");
    writeFile(path + ".1", "the oldest log\n");
    const QByteArray full(EventLog::MaxBytes - 10, 'a');
    writeFile(path, full);
    const EventLog log(path);
    log.write(at(0), "next"); // 31 bytes with the time and line end: past the bound
    QCOMPARE(readFile(path + ".1"), full);
    QCOMPARE(linesOf(path), QStringList{"2026-12-16T14:03:22+00:00 next"});
    log.write(at(0), "then");
    QCOMPARE(linesOf(path).size(), 2);
    QCOMPARE(readFile(path + ".1"), full);
}

void TestEventLog::unwritableLogIsLeftOut_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("folder missing") << "missing/Quorvel.log";
    QTest::newRow("a file where the folder should be") << "file/Quorvel.log";
    QTest::newRow("a folder where the log should be") << "folder";
    QTest::newRow("no path") << "";
}

void TestEventLog::unwritableLogIsLeftOut() {
    QFETCH(QString, where);
    writeFile(m_dir->filePath("file"), "x");
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const EventLog log(where.isEmpty() ? QString() : m_dir->filePath(where));
    log.write("Program start"); // neither throws nor creates anything
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"file", "folder"}));
    QCOMPARE(QDir(m_dir->filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_EventLog.moc"
