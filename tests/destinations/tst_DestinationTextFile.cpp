// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"
#include "support/AnsiCodePage.h"
#include "support/TestFiles.h"
#include "support/Wine.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(DestinationCharset)

namespace {

Destination textFile(const QString& path, DestinationCharset charset) {
    Destination d;
    d.id = "file";
    d.name = "RDS";
    d.kind = DestinationKind::TextFile;
    d.filePath = path;
    d.charset = charset;
    return d;
}

} // namespace

class TestDestinationTextFile : public QObject {
    Q_OBJECT

private slots:
    void writtenInItsEncoding_data();
    void writtenInItsEncoding();
    void replacedWhileAReaderHoldsIt();
    void missingFolderIsAnError();
};

void TestDestinationTextFile::writtenInItsEncoding_data() {
    QTest::addColumn<DestinationCharset>("charset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 without a mark")
        << DestinationCharset::Utf8
        << QByteArray("Cora\xC3\xA7\xC3\xA3o \xE2\x80\x93 M\xC3\xBCller \xE2\x82\xAC \xCE\xA9");
#ifdef Q_OS_WIN
    // The system's own best fit: Microsoft's table for code page 1252 (bestfit1252.txt) fits the
    // Greek capitals to Latin letters, Ω to "O"; Wine's tables are made from it.
    const QByteArray omega = "O";
#else
    const QByteArray omega = "?";
#endif
    QTest::newRow("ANSI code page, best fit for what it lacks")
        << DestinationCharset::Ansi << QByteArray("Cora\xE7\xE3o \x96 M\xFCller \x80 ") + omega;
}

void TestDestinationTextFile::writtenInItsEncoding() {
    QFETCH(DestinationCharset, charset);
    QFETCH(QByteArray, bytes);
    if (charset == DestinationCharset::Ansi)
        SKIP_UNLESS_WINDOWS_1252(bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath("now playing.txt");
    TestFiles::writeFile(path, "An older, longer title than the new one");
    DestinationHub hub;
    hub.setDestinations({textFile(path, charset)});
    hub.song(QStringLiteral("Coração – Müller € Ω"));
    QTRY_COMPARE(hub.result("file").state, DestinationResult::State::Delivered);
    QCOMPARE(TestFiles::readFile(path), bytes);
}

// A reader keeps what it opened, whole; the file's name gets the new title whole. Where the
// system will not replace a file held open (Windows), the write is tried again after the reader
// let go.
void TestDestinationTextFile::replacedWhileAReaderHoldsIt() {
    QTemporaryDir folder;
    const QString path = folder.filePath("title.txt");
    const QByteArray old = "Old title";
    TestFiles::writeFile(path, old);
    auto reader = std::make_unique<QFile>(path);
    QVERIFY(reader->open(QIODevice::ReadOnly));

    DestinationHub hub;
    hub.setSchedule(RetrySchedule({300}));
    hub.setDestinations({textFile(path, DestinationCharset::Utf8)});
    hub.song("New title");
    QTRY_VERIFY(hub.result("file").state == DestinationResult::State::Delivered ||
                hub.result("file").state == DestinationResult::State::Failing);
    QCOMPARE(reader->readAll(), old);
    const QByteArray now = TestFiles::readFile(path);
    QVERIFY2(now == old || now == "New title", now.constData());
    reader.reset();
    QTRY_COMPARE(hub.result("file").state, DestinationResult::State::Delivered);
    QCOMPARE(TestFiles::readFile(path), QByteArray("New title"));
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (runningUnderWine()) {
        // Wine's ReplaceFileW makes an empty "rf*.tmp" with GetTempFileNameW to move the old file
        // to, and leaves it when that move is refused (the reader holds the file). Windows' own
        // makes none; ours must all be gone either way.
        left.removeIf([&](const QString& name) {
            return QRegularExpression("^rf[0-9a-f]{1,4}\\.tmp$").match(name).hasMatch() &&
                   QFileInfo(folder.filePath(name)).size() == 0;
        });
    }
    QCOMPARE(left, QStringList{"title.txt"});
}

void TestDestinationTextFile::missingFolderIsAnError() {
    QTemporaryDir folder;
    DestinationHub hub;
    hub.setDestinations({textFile(folder.filePath("missing/title.txt"), DestinationCharset::Utf8)});
    hub.song("Song");
    QTRY_COMPARE(hub.result("file").state, DestinationResult::State::Error);
    QVERIFY2(hub.result("file").text.contains("folder does not exist"),
             qPrintable(hub.result("file").text));
}

QTEST_GUILESS_MAIN(TestDestinationTextFile)
#include "tst_DestinationTextFile.moc"
