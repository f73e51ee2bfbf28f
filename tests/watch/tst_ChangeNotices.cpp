// SPDX-License-Identifier: GPL-3.0-or-later
// The file system's notices bring the read of the song file forward, whichever way the playout
// program writes it, and no half or empty title goes out; the poll stays the net. The poll is set
// to a minute in these tests, so a title that arrives within seconds came by a notice.
#include "driver/DeliveryDriver.h"
#include "support/FakeReceiver.h"
#include "support/HeldFile.h"
#include "support/ReceivedTitles.h"
#include "support/TestFiles.h"
#include "watch/ChangeNotices.h"
#include "watch/QuietFile.h"
#include "watch/UP_NotifyFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QByteArray OkReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
constexpr int LongPoll = 60000;
constexpr int Rounds = 5;

class RecordingShell : public DriverShell {
public:
    int reads = 0;
    QStringList logLines;

    void guard(const std::function<void()>& body) override {
        try {
            body();
        } catch (const std::exception& error) {
            logLines << u"error: "_s + QString::fromUtf8(error.what());
        }
    }
    void songRead(const DeliveryCore::ReadOutcome&, const QString&) override { ++reads; }
    void logged(const QString& line) override { logLines << line; }
};

// Sets an environment variable for one test and puts it back as it was.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : m_name(name), m_was(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~EnvironmentGuard() {
        if (m_wasSet)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* m_name;
    QByteArray m_was;
    bool m_wasSet;
};

// Plain writes, for a writer's own thread (no test macros there).
bool put(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) && file.write(bytes) == bytes.size();
}

// Tries a step a few times: on Windows a rename over the file or a new file in place of a deleted
// one fails while the reader holds its handle for a moment, and a playout program tries again.
bool withRetries(const std::function<bool()>& step) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (step())
            return true;
        QThread::msleep(10);
    }
    return false;
}

bool replaceByRename(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdWString()),
                            std::filesystem::path(to.toStdWString()), error);
    return !error;
}

QByteArray songText(int n) {
    return "Artist " + QByteArray::number(n) + " - Title " + QByteArray::number(n) + "\r\n";
}

QString title(int n) {
    return QString::fromLatin1(songText(n).chopped(2));
}

// One way of writing the song file. Runs on the writer's own thread; `ok` says it wrote all,
// `tooSlow` that its pause between two pieces outgrew the settle time (a busy machine), so
// that a half title is then the writer's own doing.
enum class Way { InPieces, RenamedOver, DeletedAndCreated, HeldOpen };

void write(Way way, const QString& song, int n, std::atomic<bool>& ok, std::atomic<bool>& tooSlow) {
    const QByteArray text = songText(n);
    switch (way) {
    case Way::InPieces: {
        const qsizetype cut = text.indexOf(" - ") + 3;
        QElapsedTimer gap;
        ok = put(song, text.left(cut), QIODevice::Truncate);
        gap.start();
        QThread::msleep(20);
        ok = ok && put(song, text.mid(cut), QIODevice::Append);
        if (gap.elapsed() >= QuietFile::SettleMs - 2)
            tooSlow = true;
        return;
    }
    case Way::RenamedOver: {
        const QString temporary = song + u".tmp"_s;
        ok = put(temporary, text, QIODevice::Truncate) &&
             withRetries([&] { return replaceByRename(temporary, song); });
        return;
    }
    case Way::DeletedAndCreated:
        ok = withRetries([&] { return QFile::remove(song); }) &&
             withRetries([&] { return put(song, text, QIODevice::Truncate); });
        return;
    case Way::HeldOpen: {
        HeldFile held(song, text);
        ok = held.isHeld();
        QThread::msleep(300);
        return;
    }
    }
}

struct Running {
    QTemporaryDir dir;
    FakeReceiver receiver;
    RecordingShell shell;
    std::unique_ptr<DeliveryDriver> driver;

    QString path(const QString& name) const { return dir.filePath(name); }

    void start(const QString& song) {
        if (!driver) {
            receiver.answer(OkReply);
            driver = std::make_unique<DeliveryDriver>(shell, path(u"Quorvel.log"_s));
            QObject::connect(driver->notifier(), &TFileNotification::OnChanged, driver.get(),
                             [this] { driver->fileChanged(); });
        }
        driver->command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                        {receiver.hostText(), receiver.portText(), song});
    }
    void setPoll(int ms) { driver->notifier()->FTimer->start(ms); }
};

} // namespace

class tst_ChangeNotices : public QObject {
    Q_OBJECT
private slots:
    void quietFor_data();
    void quietFor();
    void noticeBringsTheReadForward_data();
    void noticeBringsTheReadForward();
    void pollDeliversWithoutNotices();
    void folderGoneFallsBackToThePoll();
    void followsANewPath();
    void sameSongRewrittenCostsNoMoreThanThePoll();
};

void tst_ChangeNotices::quietFor_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("writtenMsAgo");
    QTest::addColumn<int>("quietMs");

    const int slack = QuietFile::StampSlackMs;
    QTest::newRow("absent") << false << 1000 << 0;
    QTest::newRow("written long ago") << true << 60000 << QuietFile::SettleMs;
    QTest::newRow("written just now") << true << 0 << 0;
    QTest::newRow("within the stamp's slack") << true << slack << 0;
    QTest::newRow("part of the settle time") << true << slack + 12 << 12;
    QTest::newRow("time in the future") << true << -5000 << 0;
}

void tst_ChangeNotices::quietFor() {
    QFETCH(bool, exists);
    QFETCH(int, writtenMsAgo);
    QFETCH(int, quietMs);
    QTemporaryDir dir;
    const QString song = dir.filePath(u"CurrentSong.txt"_s);
    TestFiles::writeFile(song, "One\r\n");
    const TFileInfo info = exists ? GetFileInfo(song) : TFileInfo{};
    const qint64 now = exists ? lastWriteMsSinceEpoch(info) + writtenMsAgo : 0;
    QCOMPARE(QuietFile::quietForMs(info, now), qint64(quietMs));
}

void tst_ChangeNotices::noticeBringsTheReadForward_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("emptied, then written in two opens 20 ms apart") << Way::InPieces;
    QTest::newRow("written anew and renamed over it") << Way::RenamedOver;
    QTest::newRow("deleted, then created") << Way::DeletedAndCreated;
    QTest::newRow("held open by its writer for 0.3 s") << Way::HeldOpen;
}

void tst_ChangeNotices::noticeBringsTheReadForward() {
    QFETCH(Way, way);
    Running run;
    const QString song = run.path(u"CurrentSong.txt"_s);
    TestFiles::writeFile(song, songText(0));
    run.start(song);
    QVERIFY(run.driver->running());
    QVERIFY(run.driver->notices()->watching());
    run.setPoll(LongPoll);

    QStringList expected = {title(0)};
    QList<int> tooSlowRounds;
    for (int n = 1; n <= Rounds; ++n) {
        std::atomic<bool> ok = false;
        std::atomic<bool> tooSlow = false;
        std::jthread writer([&] { write(way, song, n, ok, tooSlow); });
        expected << title(n);
        // Well within the minute of the poll: only a notice explains it.
        QTRY_VERIFY_WITH_TIMEOUT(titles(run.receiver).contains(title(n)), 20000);
        writer.join();
        QVERIFY(ok);
        if (tooSlow)
            tooSlowRounds << n;
    }
    QStringList got = titles(run.receiver);
    if (!tooSlowRounds.isEmpty()) {
        // The writer paused longer than the settle time: its half title is then a song of its
        // own, and no fault of the reader. The other rounds still count.
        qInfo("The writer's pause outgrew the settle time in %d of %d rounds (a busy machine): "
              "their half titles allowed",
              int(tooSlowRounds.size()), Rounds);
        got.removeIf([&tooSlowRounds](const QString& t) {
            return t.endsWith(u" - "_s) && tooSlowRounds.contains(t.section(u' ', 1, 1).toInt());
        });
    }
    // Every title whole, each once, in order: no half title and no empty one.
    QCOMPARE(got, expected);
    QVERIFY(run.driver->running());
}

void tst_ChangeNotices::pollDeliversWithoutNotices() {
    EnvironmentGuard noNotices("VELUMAR_NO_NOTICES", "1");
    Running run;
    const QString song = run.path(u"CurrentSong.txt"_s);
    TestFiles::writeFile(song, songText(0));
    run.start(song);
    QVERIFY(run.driver->running());
    QVERIFY(!run.driver->notices()->watching());
    QCOMPARE(run.shell.logLines.filter(u"Change notices: off"_s).size(), 1);

    // The poll alone, at its ordinary interval, still delivers, and the settle still applies.
    for (int n = 1; n <= 3; ++n) {
        std::atomic<bool> ok = false;
        std::atomic<bool> tooSlow = false;
        std::jthread writer([&] { write(Way::InPieces, song, n, ok, tooSlow); });
        QTRY_VERIFY_WITH_TIMEOUT(titles(run.receiver).contains(title(n)), 20000);
        writer.join();
        QVERIFY(ok);
    }
    QCOMPARE(titles(run.receiver).filter(u" - Title "_s).size(), 4);
}

void tst_ChangeNotices::folderGoneFallsBackToThePoll() {
    Running run;
    const QString folder = run.path(u"Playout"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString song = folder + u"/CurrentSong.txt"_s;
    TestFiles::writeFile(song, songText(0));
    run.start(song);
    QVERIFY(run.driver->notices()->watching());
    run.setPoll(100);

    // The folder goes away: the watch with it, and the poll looks on (and logs it once).
    const int readsBefore = run.shell.reads;
    QVERIFY(QDir().rename(folder, folder + u".old"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!run.driver->notices()->watching(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(run.shell.reads > readsBefore, 20000); // the file is gone
    QTest::qWait(500); // several polls without the folder
    QCOMPARE(run.shell.logLines.filter(u"Change notices: none for"_s).size(), 1);

    // Back again: the poll makes the watch again, and notices bring the reads forward once more.
    QVERIFY(QDir().mkpath(folder));
    TestFiles::writeFile(song, songText(1));
    QTRY_VERIFY_WITH_TIMEOUT(titles(run.receiver).contains(title(1)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(run.driver->notices()->watching(), 20000);
    QCOMPARE(run.shell.logLines.filter(u"is watched again"_s).size(), 1);
    run.setPoll(LongPoll);
    TestFiles::writeFile(song, songText(2));
    QTRY_VERIFY_WITH_TIMEOUT(titles(run.receiver).contains(title(2)), 20000);
    QCOMPARE(run.shell.logLines.filter(u"Change notices: none for"_s).size(), 1);
}

void tst_ChangeNotices::followsANewPath() {
    Running run;
    const QString first = run.path(u"First.txt"_s);
    QVERIFY(QDir().mkpath(run.path(u"Other"_s)));
    const QString second = run.path(u"Other/Second.txt"_s);
    TestFiles::writeFile(first, songText(0));
    TestFiles::writeFile(second, songText(1));
    run.start(first);
    run.start(first); // stop
    QVERIFY(!run.driver->running());
    run.start(second);
    QVERIFY(run.driver->running());
    run.setPoll(LongPoll);

    TestFiles::writeFile(second, songText(2));
    QTRY_VERIFY_WITH_TIMEOUT(titles(run.receiver).contains(title(2)), 20000);
    QCOMPARE(titles(run.receiver), QStringList({title(0), title(1), title(2)}));
}

void tst_ChangeNotices::sameSongRewrittenCostsNoMoreThanThePoll() {
    Running run;
    const QString song = run.path(u"CurrentSong.txt"_s);
    TestFiles::writeFile(song, songText(0));
    run.start(song);
    QVERIFY(run.driver->notices()->watching());
    const int readsBefore = run.shell.reads;

    // Ten times a second for two seconds, the same song, as some playout programs write it.
    QElapsedTimer spent;
    spent.start();
    std::atomic<bool> ok = true;
    std::jthread writer([&] {
        for (int i = 0; i < 20; ++i) {
            ok = ok && put(song, songText(0), QIODevice::Truncate);
            QThread::msleep(100);
        }
    });
    while (!QTest::qWaitFor([&] { return false; }, 50) && spent.elapsed() < 2000) {
    }
    writer.join();
    QTest::qWait(300);
    QVERIFY(ok);
    const qint64 seconds = (spent.elapsed() + 999) / 1000;
    // One read a second, as the poll did, and a notice's read before the pacing began.
    QVERIFY2(run.shell.reads - readsBefore <= seconds + 2,
             qPrintable(u"%1 reads in %2 s"_s.arg(run.shell.reads - readsBefore).arg(seconds)));
    QCOMPARE(titles(run.receiver), QStringList{title(0)});
}

QTEST_GUILESS_MAIN(tst_ChangeNotices)
#include "tst_ChangeNotices.moc"
