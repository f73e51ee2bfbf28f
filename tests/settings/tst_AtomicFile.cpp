// SPDX-License-Identifier: GPL-3.0-or-later
// How a save puts the new file in place when the system's replace fails part-way or another
// program holds the file for a moment: the settings are never lost, old or new.
#include "settings/AtomicFile.h"

#include "support/ErrorOf.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <chrono>
#include <thread>
#include <windows.h>
#endif

using TestFiles::readFile;
using TestFiles::writeFile;

namespace {

#ifdef Q_OS_WIN
const QByteArray Old = "<Configuration><A k=\"1\"/></Configuration>";
const QByteArray New = "<Configuration><A k=\"2\"/></Configuration>";

// Puts the system's own calls back when a test ends, however it ends.
struct RestoreSystemCalls {
    ~RestoreSystemCalls() {
        AtomicFileCalls::replace = AtomicFileCalls::systemReplace;
        AtomicFileCalls::move = AtomicFileCalls::systemMove;
    }
};

// Gives the listed errors one call after the other, then the system's own result.
template <typename SystemCall> struct Scripted {
    QList<int> errors;
    int calls = 0;
    template <typename... Args> unsigned long operator()(SystemCall system, Args... args) {
        ++calls;
        if (!errors.isEmpty())
            return unsigned(errors.takeFirst());
        return system(args...);
    }
};
#endif

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void failedReplace_data();
    void failedReplace();
    void fileHeldForAMoment_data();
    void fileHeldForAMoment();

private:
    QString path() const { return m_dir->filePath("Quorvel.xml"); }
    // The temporary files a save left in the folder.
    QStringList temporaryFiles() const {
        return QDir(m_dir->path())
            .entryList({".Quorvel.xml.tmp-*"}, QDir::Files | QDir::Hidden | QDir::System);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAtomicFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAtomicFile::failedReplace_data() {
#ifdef Q_OS_WIN
    QTest::addColumn<bool>("existing");      // the old file is there before the save
    QTest::addColumn<QString>("readOnly");   // "before" the save, "midway" at the first refusal
    QTest::addColumn<QList<int>>("replace"); // errors of ReplaceFileW, call by call, then its own
    QTest::addColumn<QList<int>>("move");    // the same for MoveFileExW
    QTest::addColumn<QByteArray>("target");  // the file afterwards
    QTest::addColumn<bool>("kept");          // the temporary file stays, with the new contents
    QTest::addColumn<QString>("message");    // %1 the file, %2 the kept file, %3 the reason
    QTest::addColumn<int>("reason");         // the error code %3 stands for
    QTest::addColumn<int>("replaceCalls");
    QTest::addColumn<int>("moveCalls");

    const QString saved = "<no error>";
    const QString failed = "Cannot write \"%1\": %3";
    const QString failedKeeping = "Cannot write \"%1\": %3\r\nThe new contents are kept in \"%2\".";
    const int busy = ERROR_SHARING_VIOLATION;
    const QList<int> busyThroughout(20, busy);

    // A scanner, indexer or sync tool that holds the old or the new file for a moment.
    QTest::newRow("sharing violation, then free")
        << true << "" << QList<int>{busy, busy} << QList<int>{} << New << false << saved << 0 << 3
        << 0;
    QTest::newRow("access denied, then free")
        << true << "" << QList<int>{ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED} << QList<int>{} << New
        << false << saved << 0 << 3 << 0;
    QTest::newRow("old file not removable, then free")
        << true << "" << QList<int>{ERROR_UNABLE_TO_REMOVE_REPLACED} << QList<int>{} << New << false
        << saved << 0 << 2 << 0;
    QTest::newRow("busy throughout")
        << true << "" << busyThroughout << QList<int>{} << Old << false << failed << busy << 6 << 0;
    QTest::newRow("new file, busy for a moment")
        << false << "" << QList<int>{} << QList<int>{busy, busy} << New << false << saved << 0 << 0
        << 3;
    QTest::newRow("new file, busy throughout")
        << false << "" << QList<int>{} << busyThroughout << QByteArray("<missing>") << false
        << failed << busy << 0 << 6;

    // Errors that waiting does not mend are reported at once.
    QTest::newRow("disk full") << true << "" << QList<int>{ERROR_DISK_FULL} << QList<int>{} << Old
                               << false << failed << int(ERROR_DISK_FULL) << 1 << 0;
    QTest::newRow("read-only file") << true << "before" << QList<int>{} << QList<int>{} << Old
                                    << false << failed << int(ERROR_ACCESS_DENIED) << 0 << 0;
    QTest::newRow("made read-only while busy")
        << true << "midway" << QList<int>{ERROR_ACCESS_DENIED} << QList<int>{} << Old << false
        << failed << int(ERROR_ACCESS_DENIED) << 1 << 0;

    // The system took the old file away and left the new contents under the temporary name.
    const int moveFailed = ERROR_UNABLE_TO_MOVE_REPLACEMENT;
    QTest::newRow("old file deleted, new one not moved")
        << true << "" << QList<int>{moveFailed} << QList<int>{} << New << false << saved << 0 << 1
        << 1;
    QTest::newRow("old file renamed, new one not moved")
        << true << "" << QList<int>{ERROR_UNABLE_TO_MOVE_REPLACEMENT_2} << QList<int>{} << New
        << false << saved << 0 << 1 << 1;
    QTest::newRow("old file gone after another error")
        << true << "" << QList<int>{ERROR_INVALID_PARAMETER} << QList<int>{} << New << false
        << saved << 0 << 1 << 1;
    QTest::newRow("old file deleted, move busy for a moment")
        << true << "" << QList<int>{moveFailed} << QList<int>{busy} << New << false << saved << 0
        << 1 << 2;
    QTest::newRow("old file deleted, move fails")
        << true << "" << QList<int>{moveFailed} << busyThroughout << QByteArray("<missing>") << true
        << failedKeeping << busy << 1 << 6;
    QTest::newRow("old file deleted, move fails at once")
        << true << "" << QList<int>{moveFailed} << QList<int>{ERROR_DISK_FULL}
        << QByteArray("<missing>") << true << failedKeeping << int(ERROR_DISK_FULL) << 1 << 1;
#else
    QSKIP("ReplaceFileW and MoveFileExW are Windows calls; rename(2) either replaces the file "
          "whole or leaves the old one in place");
#endif
}

void TestAtomicFile::failedReplace() {
#ifdef Q_OS_WIN
    QFETCH(bool, existing);
    QFETCH(QString, readOnly);
    QFETCH(QList<int>, replace);
    QFETCH(QList<int>, move);
    QFETCH(QByteArray, target);
    QFETCH(bool, kept);
    QFETCH(QString, message);
    QFETCH(int, reason);
    QFETCH(int, replaceCalls);
    QFETCH(int, moveCalls);

    const std::wstring file = QDir::toNativeSeparators(path()).toStdWString();
    if (existing)
        writeFile(path(), Old);
    if (readOnly == "before")
        QVERIFY(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));

    RestoreSystemCalls restore;
    Scripted<decltype(&AtomicFileCalls::systemReplace)> replaceScript{replace};
    Scripted<decltype(&AtomicFileCalls::systemMove)> moveScript{move};
    AtomicFileCalls::replace = [&](const wchar_t* target, const wchar_t* replacement) {
        // What the system leaves behind for these errors.
        const int next = replaceScript.errors.value(0);
        if (next == ERROR_UNABLE_TO_MOVE_REPLACEMENT || next == ERROR_INVALID_PARAMETER)
            ::DeleteFileW(target);
        if (next == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            ::MoveFileW(target, (std::wstring(target) + L".replaced").c_str());
        if (next == ERROR_ACCESS_DENIED && readOnly == "midway")
            ::SetFileAttributesW(target, FILE_ATTRIBUTE_READONLY);
        return replaceScript(&AtomicFileCalls::systemReplace, target, replacement);
    };
    AtomicFileCalls::move = [&](const wchar_t* source, const wchar_t* target, unsigned long flags) {
        return moveScript(&AtomicFileCalls::systemMove, source, target, flags);
    };

    const QString error = errorOf([&] { writeFileAtomically(path(), New); });
    const QStringList temporary = temporaryFiles();
    const QString keptFile = temporary.isEmpty() ? QString() : m_dir->filePath(temporary.first());
    message.replace("%1", QDir::toNativeSeparators(path()))
        .replace("%2", QDir::toNativeSeparators(keptFile))
        .replace("%3", qt_error_string(reason));
    QCOMPARE(error, message);
    QCOMPARE(readFile(path()), target);
    QCOMPARE(temporary.size(), kept ? 1 : 0);
    if (kept)
        QCOMPARE(readFile(keptFile), New);
    QCOMPARE(replaceScript.calls, replaceCalls);
    QCOMPARE(moveScript.calls, moveCalls);

    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL); // so that the folder can go
#endif
}

void TestAtomicFile::fileHeldForAMoment_data() {
#ifdef Q_OS_WIN
    QTest::addColumn<bool>("holdOld"); // else the new file, right after it was written

    QTest::newRow("old file") << true;
    QTest::newRow("new file") << false;
#else
    QSKIP("Only Windows keeps a file from being replaced while another program has it open");
#endif
}

void TestAtomicFile::fileHeldForAMoment() {
#ifdef Q_OS_WIN
    QFETCH(bool, holdOld);
    writeFile(path(), Old);

    // Opens the file without sharing it, as a scanner does, and lets it go 200 ms later.
    std::thread release;
    const auto hold = [&](const wchar_t* name) {
        const HANDLE handle = ::CreateFileW(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(handle != INVALID_HANDLE_VALUE);
        release = std::thread([handle] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::CloseHandle(handle);
        });
    };
    if (holdOld)
        hold(QDir::toNativeSeparators(path()).toStdWString().c_str());

    RestoreSystemCalls restore;
    int calls = 0;
    AtomicFileCalls::replace = [&](const wchar_t* target, const wchar_t* replacement) {
        if (calls++ == 0 && !holdOld)
            hold(replacement);
        return AtomicFileCalls::systemReplace(target, replacement);
    };

    const QString error = errorOf([&] { writeFileAtomically(path(), New); });
    if (release.joinable())
        release.join();
    QCOMPARE(error, QString("<no error>"));
    QCOMPARE(readFile(path()), New);
    QCOMPARE(temporaryFiles(), QStringList());
    // ReplaceFileW refuses while either file is held so (a sharing violation); Wine's does too.
    QVERIFY2(calls > 1, "the file was replaced at once, though held");
#endif
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
