// SPDX-License-Identifier: GPL-3.0-or-later
// Song files that are not what the playout program should write: the reader never fails on
// their bytes, and refuses at once what is not a regular file or is gone by the time it opens.
#include "events/SongFile.h"
#include "events/SongText.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TestBadSongFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void badBytes_data();
    void badBytes();
    void everyByteValue();
    void hugeFile();
    void notARegularFile_data();
    void notARegularFile();
    void pathChangesBetweenCheckAndOpen_data();
    void pathChangesBetweenCheckAndOpen();
    void fileWithoutReadPermission();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBadSongFiles::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBadSongFiles::badBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("title");

    QTest::newRow("NUL as the first byte")
        << QByteArray("\0Artist & Title\r\n", 17) << u""_s << u""_s;
    QTest::newRow("NUL as the first character after a UTF-16 mark")
        << QByteArray("\xff\xfe\0\0A\0", 6) << u""_s << u""_s;
    QTest::newRow("odd byte count after a UTF-16 LE mark") << QByteArray("\xff\xfe"
                                                                         "A\0&\0B",
                                                                         7)
                                                           << u"A&\uFFFD"_s << u"Ae\uFFFD"_s;
    QTest::newRow("odd byte count after a UTF-16 BE mark")
        << QByteArray("\xfe\xff\0A\0&B", 7) << u"A&\uFFFD"_s << u"Ae\uFFFD"_s;
    QTest::newRow("one byte after a UTF-16 mark") << QByteArray("\xff\xfe"
                                                                "A")
                                                  << u"\uFFFD"_s << u"\uFFFD"_s;
    QTest::newRow("lone surrogates after a UTF-16 mark")
        << QByteArray("\xff\xfe\x00\xd8"
                      "A\0\x00\xdc\r\0",
                      10)
        << u"\uFFFDA\uFFFD\r\n"_s << u"\uFFFDA\uFFFD"_s;
    QTest::newRow("a surrogate pair cut by the end of a UTF-16 file")
        << QByteArray("\xfe\xff\xd8\x3d", 4) << u"\uFFFD"_s << u"\uFFFD"_s;
    QTest::newRow("truncated sequence after the UTF-8 mark") << QByteArray("\xef\xbb\xbf"
                                                                           "Caf\xc3")
                                                             << u"Caf\uFFFD"_s << u"Caf\uFFFD"_s;
    QTest::newRow("stray continuation bytes after the UTF-8 mark")
        << QByteArray("\xef\xbb\xbf"
                      "A\x80\xbf"
                      "B")
        << u"A\uFFFD\uFFFDB"_s << u"A\uFFFD\uFFFDB"_s;
    QTest::newRow("lead byte without its continuation after the UTF-8 mark")
        << QByteArray("\xef\xbb\xbf"
                      "A\xc3(B")
        << u"A\uFFFD(B"_s << u"A\uFFFD(B"_s;
    QTest::newRow("the UTF-8 mark alone") << QByteArray("\xef\xbb\xbf") << u""_s << u""_s;
    QTest::newRow("half a UTF-8 mark is 8-bit text") << QByteArray("\xef\xbb"
                                                                   "A")
                                                     << u"ï»A"_s << u"ï»A"_s;
}

void TestBadSongFiles::badBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, memo);
    QFETCH(QString, title);

    const QString path = m_dir->filePath(u"song.txt"_s);
    TestFiles::writeFile(path, bytes);
    const std::optional<QByteArray> read = readSongFileBytes(path);
    QVERIFY(read.has_value());
    QCOMPARE(*read, bytes);
    const QString shown = SongText::memoText(*read);
    QCOMPARE(shown, memo);
    QCOMPARE(SongText::titleFrom(shown), title);
}

// Bytes 01 to FF (a binary file): one character each, the lone CR and the lone LF made one
// CR LF pair each and then removed, "&" made "e", the five undefined ones kept as C1 controls.
void TestBadSongFiles::everyByteValue() {
    QByteArray bytes;
    for (int b = 1; b <= 255; ++b)
        bytes += char(b);
    bytes += '\0';
    bytes += "after the NUL";
    const QString title = SongText::titleFrom(SongText::memoText(bytes));
    QCOMPARE(title.size(), 253);
    QVERIFY(!title.contains(u'\r') && !title.contains(u'\n') && !title.contains(u'&'));
    QCOMPARE(title.at(0), QChar(1));
    QCOMPARE(title.at(8), QChar(9));   // TAB stays
    QCOMPARE(title.at(9), QChar(11));  // LF (10) is gone
    QCOMPARE(title.at(10), QChar(12)); // CR (13) is gone as well
    QCOMPARE(title.at(11), QChar(14));
    QCOMPARE(title.at(0x26 - 3), u'e');
    QCOMPARE(title.at(0x80 - 3), QChar(0x20AC));
    QCOMPARE(title.at(0x81 - 3), QChar(0x81));
    QCOMPARE(title.at(252), QChar(0xFF));
}

// A runaway file of 200 MB (its first 2 MiB written, the rest a hole): the platform reads only
// the bound and the few bytes past it, and the text is the first MiB. Prints the read's time.
void TestBadSongFiles::hugeFile() {
    const QString path = m_dir->filePath(u"song.txt"_s);
    const QByteArray start =
        QByteArray("Artist & Title ").repeated(2 * SongText::MaxFileBytes / 15);
    TestFiles::writeFile(path, start);
    QVERIFY(QFile::resize(path, qint64(200) * 1000 * 1000));

    QElapsedTimer clock;
    clock.start();
    const std::optional<QByteArray> bytes = readSongFileBytes(path);
    qInfo("200 MB song file: read in %lld ms", clock.elapsed());
    QVERIFY(bytes.has_value());
    QCOMPARE(*bytes, start.left(SongText::MaxFileBytes));
    QCOMPARE(readSongFileHead(path, SongText::FileBytesToRead)->size(), SongText::FileBytesToRead);
}

void TestBadSongFiles::notARegularFile_data() {
    QTest::addColumn<QString>("path");
#ifndef Q_OS_UNIX
    QSKIP("devices and FIFOs have no path in Windows' file system");
#endif
    QTest::newRow("endless device") << u"/dev/zero"_s;
    QTest::newRow("endless random device") << u"/dev/urandom"_s;
    QTest::newRow("empty device") << u"/dev/null"_s;
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("link to an endless device") << u"link"_s;
}

// Each of these "exists" for the reader, whose open then fails: " acess denied!".
void TestBadSongFiles::notARegularFile() {
    QFETCH(QString, path);
    if (path == u"fifo"_s) {
        path = m_dir->filePath(u"song.fifo"_s);
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (path == u"link"_s) {
        path = m_dir->filePath(u"song.link"_s);
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    }
    QVERIFY(songFileExists(path));
    QCOMPARE(readSongFileBytes(path), std::nullopt);
}

void TestBadSongFiles::pathChangesBetweenCheckAndOpen_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("removed") << u"remove"_s;
    QTest::newRow("replaced by a directory") << u"dir"_s;
#ifdef Q_OS_UNIX
    QTest::newRow("replaced by a FIFO") << u"fifo"_s;
    QTest::newRow("replaced by a link to /dev/zero") << u"link"_s;
#endif
}

void TestBadSongFiles::pathChangesBetweenCheckAndOpen() {
    QFETCH(QString, change);
    const QString path = m_dir->filePath(u"song.txt"_s);
    TestFiles::writeFile(path, "Title");
    QVERIFY(songFileExists(path));

    QVERIFY(QFile::remove(path));
    if (change == u"dir"_s)
        QVERIFY(QDir().mkdir(path));
#ifdef Q_OS_UNIX
    else if (change == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    else if (change == u"link"_s)
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    QCOMPARE(readSongFileBytes(path), std::nullopt);
}

// Root reads any file, so as root the reader runs in a child process as the user "nobody".
void TestBadSongFiles::fileWithoutReadPermission() {
#ifndef Q_OS_UNIX
    QSKIP("Windows has no read permission bits; its access lists are not set from here");
#else
    const QString path = m_dir->filePath(u"song.txt"_s);
    TestFiles::writeFile(path, "Title");
    QVERIFY(QFile::setPermissions(path, {}));
    if (::geteuid() != 0) {
        QVERIFY(songFileExists(path));
        QCOMPARE(readSongFileBytes(path), std::nullopt);
        return;
    }
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ExeGroup |
                                                     QFile::ExeOther));
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        ::_exit(songFileExists(path) && !readSongFileBytes(path) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
#endif
}

QTEST_GUILESS_MAIN(TestBadSongFiles)
#include "tst_BadSongFiles.moc"
