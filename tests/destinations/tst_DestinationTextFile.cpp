// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"
#include "destinations/TextFileWriter.h"
#include "support/AnsiCodePage.h"
#include "support/FakeReceiver.h"
#include "support/OtherUser.h"
#include "support/TestFiles.h"
#include "support/Wine.h"
#include "support/WriteGate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
    void refusedForGood_data();
    void refusedForGood();
    void anotherUsersLinkIsNotFollowed_data();
    void anotherUsersLinkIsNotFollowed();
    void readerAlwaysFindsAWholeFile();
    void hungWriteHoldsUpNothing();
    void endsWhileAWriteHangs();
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
    QVERIFY2(hub.result("file").text().contains("folder does not exist"),
             qPrintable(hub.result("file").text()));
}

// Waiting will not make these writable: shown as an error, not tried again until the next song.
// A pipe or a device stays what it is: never opened, never replaced by a file.
void TestDestinationTextFile::refusedForGood_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "read-only folder"
                                      << "its folder cannot be written";
#ifdef Q_OS_LINUX
    // What root cannot write either.
    QTest::newRow("a folder of the system") << "system folder"
                                            << "its folder cannot be written";
#endif
    QTest::newRow("a pipe") << "pipe"
                            << "not a regular file";
    QTest::newRow("a link to a device") << "device link"
                                        << "not a regular file";
}

void TestDestinationTextFile::refusedForGood() {
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = folder.filePath("title.txt");
    if (place == "read-only folder") {
        const QString locked = folder.filePath("locked");
        QVERIFY(QDir().mkdir(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        path = locked + "/title.txt";
        QFile probe(locked + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into a read-only folder (root, or a system without modes)");
        }
    } else if (place == "system folder") {
        path = "/sys/velumar-title.txt";
    } else if (place == "pipe") {
#ifdef Q_OS_UNIX
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#else
        QSKIP("no pipes in a folder here");
#endif
    } else if (place == "device link") {
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link("/dev/null", path));
#else
        QSKIP("no devices in a folder here");
#endif
    }
    DestinationHub hub;
    QSignalSpy lines(&hub, &DestinationHub::logLine);
    hub.setSchedule(RetrySchedule({200}));
    hub.setDestinations({textFile(path, DestinationCharset::Utf8)});
    hub.song("Song");
    QTRY_COMPARE(hub.result("file").state, DestinationResult::State::Error);
    QVERIFY2(hub.result("file").text().contains(reason), qPrintable(hub.result("file").text()));
    QTRY_VERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QList<QVariant>& line) {
        return line.at(0).toString().endsWith(", not tried again");
    }));
    const QFileInfo left(path);
    if (place == "pipe")
        QVERIFY(left.exists() && !left.isFile() && !left.isSymLink());
    if (place == "device link")
        QCOMPARE(left.symLinkTarget(), QString("/dev/null"));
    QFile::setPermissions(folder.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Another local user may put a link where the station writes, leading to the station's settings
// file. Such a link is followed only where the kernel's rule for sticky folders would follow it:
// when it belongs to the user, or to the folder's owner, or the folder is not both sticky and
// writable by all; along every link of the way. The text file, the now-playing file and the
// metrics file are all written here.
void TestDestinationTextFile::anotherUsersLinkIsNotFollowed_data() {
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<bool>("linkAway");   // the link belongs to the other user
    QTest::addColumn<bool>("folderAway"); // the folder too
    QTest::addColumn<bool>("viaOwnLink"); // the path is the user's own link, leading to that one
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link in a sticky folder")
        << true << true << false << false << false;
    QTest::newRow("the user's own link there") << true << false << false << false << true;
    QTest::newRow("the folder owner's link there") << true << true << true << false << true;
    QTest::newRow("another user's link in a folder that is not sticky")
        << false << true << false << false << true;
    QTest::newRow("the user's own link, leading to another user's in a sticky folder")
        << true << true << false << true << false;
}

void TestDestinationTextFile::anotherUsersLinkIsNotFollowed() {
    QFETCH(bool, sticky);
    QFETCH(bool, linkAway);
    QFETCH(bool, folderAway);
    QFETCH(bool, viaOwnLink);
    QFETCH(bool, followed);
    QTemporaryDir base;
    const QString settings = base.filePath("Quorvel.xml");
    const QByteArray kept = "<Configuration/>\n";
    TestFiles::writeFile(settings, kept);
    const QString shared = base.filePath("tmp");
    const QString planted = shared + "/np.json";
    if (const QString why = OtherUser::makeSharedFolder(shared, sticky); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(QFile::link(settings, planted));
    for (const QString& away : {linkAway ? planted : QString(), folderAway ? shared : QString()}) {
        if (const QString why = away.isEmpty() ? QString() : OtherUser::giveAway(away);
            !why.isEmpty())
            QSKIP(qPrintable(why));
    }
    QString path = planted;
    if (viaOwnLink) {
        path = base.filePath("np.json");
        QVERIFY(QFile::link(planted, path));
    }

    const TextFileWrite written = writeTextFile(path, "Song");
    if (followed) {
        QCOMPARE(written.kind, TextFileWrite::Kind::Written);
        QCOMPARE(TestFiles::readFile(settings), QByteArray("Song"));
    } else {
        QCOMPARE(written.kind, TextFileWrite::Kind::Refused);
        QCOMPARE(written.error.text,
                 QString("Cannot write \"%1\": the symbolic link \"%2\" belongs to another user "
                         "(uid 65534) in a sticky folder that anyone may write to, and is not "
                         "followed")
                     .arg(path, planted));
        QCOMPARE(TestFiles::readFile(settings), kept);
    }
    QCOMPARE(QFileInfo(planted).symLinkTarget(), settings);
}

// A program that polls the file (a web page's server, an exporter) always finds one, and always a
// whole one, however fast titles come. Under Wine, where every Windows run so far took place, this
// sees Wine's MoveFileExW; Wine's ReplaceFileW leaves the name empty for a moment.
void TestDestinationTextFile::readerAlwaysFindsAWholeFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("nowplaying.json");
    const auto json = [](int i) {
        QJsonObject song{{"title", QStringLiteral("Song %1").arg(i)},
                         {"history", QString(i % 7 * 100, QLatin1Char('x'))}};
        return QJsonDocument(song).toJson();
    };
    QCOMPARE(writeTextFile(path, json(0)).kind, TextFileWrite::Kind::Written);
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> missing{0};
    std::atomic<int> broken{0};
    std::thread reader([&] {
        QElapsedTimer sinceRead; // from the first poll on
        while (!done) {
            if (!QFileInfo::exists(path)) {
                ++missing;
                continue;
            }
            // It reads the file now and then, as a page's server does: a reader that hardly let
            // go would keep Windows from replacing the file at all.
            if (sinceRead.isValid() && sinceRead.elapsed() < 10)
                continue;
            sinceRead.start();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                // Held by the replace for a moment (Windows), or gone since it was seen.
                if (!QFileInfo::exists(path))
                    ++missing;
                continue;
            }
            ++reads;
            if (!QJsonDocument::fromJson(file.readAll()).isObject())
                ++broken;
        }
    });
    const auto finish = [&] {
        done = true;
        if (reader.joinable())
            reader.join();
    };
    const auto stop = qScopeGuard(finish);
    int written = 0;
    for (int i = 1; i <= 100; ++i) {
        // A reader that holds the file keeps Windows from replacing it: such a write is busy.
        const TextFileWrite result = writeTextFile(path, json(i));
        QVERIFY2(result.kind != TextFileWrite::Kind::Refused, qPrintable(result.error.text));
        written += result.kind == TextFileWrite::Kind::Written;
    }
    finish();
    qInfo("%d writes, %d reads, %d polls found no file, %d reads found a part", written,
          reads.load(), missing.load(), broken.load());
    QVERIFY(written > 0 && reads > 0);
    QCOMPARE(missing.load(), 0);
    QCOMPARE(broken.load(), 0);
}

// A write that hangs holds up neither the network destinations nor the others' results: it runs
// out of its time and is tried again behind itself, on one thread for the file.
void TestDestinationTextFile::hungWriteHoldsUpNothing() {
    const auto gate = std::make_shared<WriteGate>();
    setTextFileWriteHook(WriteGate::hook(gate));
    FakeReceiver receiver(QHostAddress::LocalHost, 0,
                          {FakeReceiver::Step::send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
                           FakeReceiver::Step::close()});
    Destination http;
    http.id = "http";
    http.name = "Website";
    http.url = QStringLiteral("http://127.0.0.1:%1/np?t={title}").arg(receiver.port());
    QTemporaryDir folder;
    const QString path = folder.filePath("title.txt");
    DestinationHub hub;
    hub.setTimeouts({1000, 1000, 1500});
    hub.setSchedule(RetrySchedule({300}));
    hub.setDestinations({textFile(path, DestinationCharset::Utf8), http});
    hub.song("Song");
    QTRY_COMPARE(gate->entered(), 1);
    QTRY_COMPARE(hub.result("http").state, DestinationResult::State::Delivered);
    QTRY_COMPARE(hub.result("file").state, DestinationResult::State::Failing);
    QVERIFY2(hub.result("file").text().contains("did not end"),
             qPrintable(hub.result("file").text()));
    QTRY_VERIFY(hub.result("file").text().contains("under way")); // its retry, behind the first
    QCOMPARE(gate->entered(), 1);
    gate->open();
    QTRY_COMPARE(hub.result("file").state, DestinationResult::State::Delivered);
    QCOMPARE(TestFiles::readFile(path), QByteArray("Song"));
    setTextFileWriteHook({});
}

// The hub ends at once while a write hangs; the write's thread, let go later, finishes its file and
// tells nobody.
void TestDestinationTextFile::endsWhileAWriteHangs() {
    const auto gate = std::make_shared<WriteGate>();
    setTextFileWriteHook(WriteGate::hook(gate));
    QTemporaryDir folder;
    const QString path = folder.filePath("title.txt");
    QElapsedTimer clock;
    {
        DestinationHub hub;
        hub.setDestinations({textFile(path, DestinationCharset::Utf8)});
        hub.song("Song");
        QTRY_COMPARE(gate->entered(), 1);
        clock.start();
    }
    QVERIFY2(clock.elapsed() < DestinationHub::EndWaitMs,
             qPrintable(QString::number(clock.elapsed())));
    gate->open();
    QTRY_COMPARE(TestFiles::readFile(path), QByteArray("Song"));
    setTextFileWriteHook({});
}

QTEST_GUILESS_MAIN(TestDestinationTextFile)
#include "tst_DestinationTextFile.moc"
