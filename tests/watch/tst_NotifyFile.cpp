// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/UP_NotifyFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/FarFolder.h"

#include <stdexcept>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes,
               QIODevice::OpenMode mode = QIODevice::Truncate) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | mode) && f.write(bytes) == bytes.size();
}

// A last-write time for the fixtures, in milliseconds since 1970.
constexpr qint64 SomeTime = Q_INT64_C(1700000000000);

// Sets the last-write time explicitly, so a test never depends on the clock ticking.
bool setMTime(const QString& path, qint64 msecsSinceEpoch) {
    QFile file(path);
    // Opened for writing: Windows sets a file's times only through a handle that may write.
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch),
                            QFileDevice::FileModificationTime);
}

} // namespace

class tst_NotifyFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void freshComponentIsIdle();
    void fileInfoOfMissingPathIsAllZero();
    void fileInfoByPathForm_data();
    void fileInfoByPathForm();
    void lastWriteTimeAtFullResolution();
    void noChangeNoEvent();
    void appendRaisesOnce();
    void sameSizeRewrite();
    void severalChangesInOneIntervalGiveOneEvent();
    void deleteAndRecreate();
    void watchMissingFileThrowsAndStopsTimer();
    void watchOnRunningWatcherTakesNewBaseline();
    void noHandlerStillAdvancesBaseline();
    void tickInsideHandlerDoesNoLookUp();
    void throwingHandlerClearsChecking();
    void nextTickReportedOnRequest();
    void baselineAdvancedByTheOwner();
    void realTimerDeliversTicks();
    void watchesFileInDeepFolderOrOnShare_data();
    void watchesFileInDeepFolderOrOnShare();

private:
    QTemporaryDir tmp;
    QString song;
};

void tst_NotifyFile::init() {
    QVERIFY(tmp.isValid());
    song = tmp.filePath(u"CurrentSong.txt"_s);
    QVERIFY(writeFile(song, "First\r\n"));
    QVERIFY(setMTime(song, SomeTime));
}

void tst_NotifyFile::freshComponentIsIdle() {
    QObject owner;
    auto* watcher = new TFileNotification(&owner);
    QCOMPARE(watcher->parent(), &owner);
    QCOMPARE(watcher->FTimer->parent(), watcher);
    QVERIFY(!watcher->FTimer->isActive());
    QVERIFY(!watcher->FTimer->isSingleShot());
    QCOMPARE(watcher->FTimer->interval(), 1000);

    // No file given: an empty path is all zero, like the baseline, so nothing is raised.
    QSignalSpy spy(watcher, &TFileNotification::OnChanged);
    watcher->TimerTick();
    watcher->TimerTick();
    QCOMPARE(spy.count(), 0);
}

void tst_NotifyFile::fileInfoOfMissingPathIsAllZero() {
    QCOMPARE(GetFileInfo(tmp.filePath(u"missing"_s)), TFileInfo{});
    QCOMPARE(GetFileInfo(QString()), TFileInfo{});

    const TFileInfo info = GetFileInfo(song);
    QVERIFY(info.Exists);
    QCOMPARE(info.Size, quint64(7));
    QVERIFY(info.LastWriteTime != 0);
}

void tst_NotifyFile::fileInfoByPathForm_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    // Same entry as this path, when not empty.
    QTest::addColumn<QString>("sameAs");

    const QString song = tmp.filePath(u"CurrentSong.txt"_s);
    const QString folder = tmp.filePath(u"Folder"_s);
    QTest::newRow("file") << song << true << QString();
    QTest::newRow("dot segments") << tmp.filePath(u"Folder/../CurrentSong.txt"_s) << true << song;
    QTest::newRow("folder") << folder << true << QString();
    QTest::newRow("folder, trailing separator") << folder + u'/' << true << folder;
    QTest::newRow("file, trailing separator") << song + u'/' << false << QString();
    QTest::newRow("root") << QDir::rootPath() << true << QString();
    // A name is looked up as it is, never as a pattern. Windows takes '<', '>' and '"' as
    // wildcards too; on Linux they are names that do not exist here.
    QTest::newRow("star") << tmp.filePath(u"Current*.txt"_s) << false << QString();
    QTest::newRow("star alone") << tmp.filePath(u"*"_s) << false << QString();
    QTest::newRow("question mark") << tmp.filePath(u"CurrentSong.tx?"_s) << false << QString();
    QTest::newRow("DOS star") << tmp.filePath(u"Current<.txt"_s) << false << QString();
    QTest::newRow("DOS question mark") << tmp.filePath(u"CurrentSong.tx>"_s) << false << QString();
    QTest::newRow("DOS dot") << tmp.filePath(u"CurrentSong\"txt"_s) << false << QString();
}

// Directories are entries too, as the Linux status query sees them: only the song file's own
// entry matters to the watcher, but both platforms give the same answer.
void tst_NotifyFile::fileInfoByPathForm() {
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QFETCH(QString, sameAs);
    QVERIFY(QDir(tmp.path()).mkpath(u"Folder"_s));

    const TFileInfo info = GetFileInfo(path);
    QCOMPARE(info.Exists, exists);
    if (!exists)
        QCOMPARE(info, TFileInfo{});
    if (!sameAs.isEmpty())
        QCOMPARE(info, GetFileInfo(sameAs));
}

void tst_NotifyFile::lastWriteTimeAtFullResolution() {
#ifdef Q_OS_LINUX
    // Qt sets file times in milliseconds only; the entry holds nanoseconds.
    const auto setNanoseconds = [this](long nanoseconds) {
        const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, nanoseconds}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(song).constData(), times, 0) == 0;
    };
    QVERIFY(setNanoseconds(123456789));
    QCOMPARE(GetFileInfo(song).LastWriteTime, Q_INT64_C(1700000000123456789));

    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    QVERIFY(writeFile(song, "Other\r\n"));
    QVERIFY(setNanoseconds(123456790)); // one nanosecond later is a change
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);
#else
    QSKIP("The entry's time is in the platform's own unit (nanoseconds on Linux)");
#endif
}

void tst_NotifyFile::noChangeNoEvent() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    watcher.TimerTick();
    watcher.TimerTick();
    QCOMPARE(spy.count(), 0);
}

void tst_NotifyFile::appendRaisesOnce() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);

    QVERIFY(writeFile(song, "Second\r\n", QIODevice::Append));
    QVERIFY(setMTime(song, SomeTime)); // only the size tells
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QObject*>(), &watcher);
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);
}

void tst_NotifyFile::sameSizeRewrite() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);

    QVERIFY(writeFile(song, "Other\r\n"));
    QVERIFY(setMTime(song, SomeTime + 1)); // one millisecond later is a change
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);

    // Same size and the same time again: there is nothing to see in the entry.
    QVERIFY(writeFile(song, "Third\r\n"));
    QVERIFY(setMTime(song, SomeTime + 1));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);
}

void tst_NotifyFile::severalChangesInOneIntervalGiveOneEvent() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);

    QVERIFY(writeFile(song, "A", QIODevice::Append));
    QVERIFY(writeFile(song, "BC", QIODevice::Append));
    QVERIFY(setMTime(song, SomeTime + 100000));
    watcher.TimerTick();
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);
}

void tst_NotifyFile::deleteAndRecreate() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);

    QVERIFY(QFile::remove(song));
    watcher.TimerTick();
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);

    // The same content and time as before the delete: existence alone is the change.
    QVERIFY(writeFile(song, "First\r\n"));
    QVERIFY(setMTime(song, SomeTime));
    watcher.TimerTick();
    watcher.TimerTick();
    QCOMPARE(spy.count(), 2);
}

void tst_NotifyFile::watchMissingFileThrowsAndStopsTimer() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    watcher.FTimer->start();

    const QString missing = tmp.filePath(u"gone.txt"_s);
    try {
        watcher.WatchFile(missing);
        QFAIL("WatchFile on a missing file did not throw");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), u"File to watch doesn't exist"_s);
    }
    QVERIFY(!watcher.FTimer->isActive());

    // The missing path and an all-zero baseline are kept: its appearance is a change.
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    watcher.TimerTick();
    QCOMPARE(spy.count(), 0);
    QVERIFY(writeFile(missing, "Now here"));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);
}

void tst_NotifyFile::watchOnRunningWatcherTakesNewBaseline() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    watcher.FTimer->start();

    const QString other = tmp.filePath(u"Other.txt"_s);
    QVERIFY(writeFile(other, "A much longer song title\r\n"));
    watcher.WatchFile(other);
    QVERIFY(watcher.FTimer->isActive());

    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    watcher.TimerTick();
    QCOMPARE(spy.count(), 0);

    // A stopped timer stays stopped.
    watcher.FTimer->stop();
    watcher.WatchFile(song);
    QVERIFY(!watcher.FTimer->isActive());
}

void tst_NotifyFile::noHandlerStillAdvancesBaseline() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);

    QVERIFY(writeFile(song, "Changed while nobody listens\r\n"));
    watcher.TimerTick();

    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    watcher.TimerTick();
    QCOMPARE(spy.count(), 0);
}

void tst_NotifyFile::tickInsideHandlerDoesNoLookUp() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    int calls = 0;
    int nestedCalls = -1;
    connect(&watcher, &TFileNotification::OnChanged, this, [&] {
        ++calls;
        if (calls == 1) {
            // A change the nested tick would see if it looked.
            QVERIFY(writeFile(song, "Third change\r\n", QIODevice::Append));
            watcher.TimerTick();
            nestedCalls = calls;
        }
    });

    QVERIFY(writeFile(song, "Second\r\n", QIODevice::Append));
    watcher.TimerTick();
    QCOMPARE(nestedCalls, 1);
    QCOMPARE(calls, 1);

    // The nested tick left the baseline alone, so the change made in the handler is next.
    watcher.TimerTick();
    QCOMPARE(calls, 2);
}

void tst_NotifyFile::throwingHandlerClearsChecking() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    int calls = 0;
    connect(&watcher, &TFileNotification::OnChanged, this, [&] {
        if (++calls == 1)
            throw std::runtime_error("handler failed");
    });

    QVERIFY(writeFile(song, "Second\r\n", QIODevice::Append));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, watcher.TimerTick());
    QCOMPARE(calls, 1);

    // The change was stored before the handler ran: it is not reported again.
    watcher.TimerTick();
    QCOMPARE(calls, 1);
    // And the watcher still looks: the flag was cleared on the way out.
    QVERIFY(writeFile(song, "Third\r\n", QIODevice::Append));
    watcher.TimerTick();
    QCOMPARE(calls, 2);
}

void tst_NotifyFile::nextTickReportedOnRequest() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    int calls = 0;
    connect(&watcher, &TFileNotification::OnChanged, this, [&] {
        // Asked for from inside the handler, as an owner that could not finish does; a tick
        // nested in the handler neither reports nor uses the request up.
        if (++calls == 1) {
            watcher.ReportNextTickAsChange();
            watcher.TimerTick();
        }
    });

    // Nothing changed, and the request is reported once, by the next tick.
    watcher.ReportNextTickAsChange();
    watcher.TimerTick();
    QCOMPARE(calls, 1);
    watcher.TimerTick(); // the request made in the handler
    QCOMPARE(calls, 2);
    watcher.TimerTick();
    QCOMPARE(calls, 2);

    // The reporting tick stores what it saw: a file deleted meanwhile is not reported again.
    watcher.ReportNextTickAsChange();
    QVERIFY(QFile::remove(song));
    watcher.TimerTick();
    watcher.TimerTick();
    QCOMPARE(calls, 3);

    // A new baseline drops the request.
    QVERIFY(writeFile(song, "First\r\n"));
    watcher.ReportNextTickAsChange();
    watcher.WatchFile(song);
    watcher.TimerTick();
    QCOMPARE(calls, 3);
}

// The owner read the file as it stood after the tick: that state is no change, a later one is.
void tst_NotifyFile::baselineAdvancedByTheOwner() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);

    // Another file's state says nothing of this one.
    QVERIFY(writeFile(song, "Second\r\n", QIODevice::Append));
    watcher.AdvanceBaseline(tmp.filePath(u"Other.txt"_s), GetFileInfo(song));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);

    QVERIFY(writeFile(song, "Third\r\n", QIODevice::Append));
    watcher.AdvanceBaseline(song, GetFileInfo(song));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);

    QVERIFY(writeFile(song, "Fourth\r\n", QIODevice::Append));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 2);
}

void tst_NotifyFile::realTimerDeliversTicks() {
    TFileNotification watcher(nullptr);
    watcher.WatchFile(song);
    watcher.FTimer->setInterval(50);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    watcher.FTimer->start();

    QVERIFY(writeFile(song, "Second\r\n", QIODevice::Append));
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.at(0).at(0).value<QObject*>(), &watcher);

    // A stopped timer delivers nothing more.
    watcher.FTimer->stop();
    QVERIFY(writeFile(song, "Third\r\n", QIODevice::Append));
    QVERIFY(!spy.wait(300));
    QCOMPARE(spy.count(), 1);
}

void tst_NotifyFile::watchesFileInDeepFolderOrOnShare_data() {
    FarFolder::addRows();
}

// The playout program writes the file where it is; the watcher looks at it by the path the
// user gave, which may be long or name a share.
void tst_NotifyFile::watchesFileInDeepFolderOrOnShare() {
    QFETCH(QString, where);
    const FarFolder far(where, tmp.path());
    FAR_FOLDER_READY(far);
    const QString written = far.localFile(u"CurrentSong.txt"_s);
    const QString watched = far.usedFile(u"CurrentSong.txt"_s);
    QVERIFY(writeFile(written, "First\r\n"));
    QVERIFY(setMTime(written, SomeTime));
    const TFileInfo first = GetFileInfo(watched);
    QVERIFY(first.Exists);
    QCOMPARE(first.Size, quint64(7));
    QCOMPARE(first, GetFileInfo(written));

    TFileNotification watcher(nullptr);
    watcher.WatchFile(watched);
    QSignalSpy spy(&watcher, &TFileNotification::OnChanged);
    watcher.TimerTick();
    QCOMPARE(spy.count(), 0);

    QVERIFY(writeFile(written, "Second\r\n", QIODevice::Append));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 1);

    QVERIFY(QFile::remove(written));
    watcher.TimerTick();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(GetFileInfo(watched), TFileInfo{});
}

QTEST_GUILESS_MAIN(tst_NotifyFile)
#include "tst_NotifyFile.moc"
