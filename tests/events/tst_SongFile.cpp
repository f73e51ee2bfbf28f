// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongFile.h"
#include "events/SongText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/AnsiCodePage.h"
#include "support/FarFolder.h"
#include "support/OtherProgram.h"

#include <chrono>
#include <future>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString songsDir() {
    const QString fromEnv = qEnvironmentVariable("VELUMAR_TEST_DATA");
    return fromEnv.isEmpty() ? QFINDTESTDATA("../data/songs") : fromEnv + u"/songs"_s;
}

// Open descriptors of this process: a read that leaks one (and its lease) shows up here.
int openDescriptors() {
    return int(QDir(u"/proc/self/fd"_s)
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_SongFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fixtures_data();
    void fixtures();
    void exists_data();
    void exists();
    void readsWholeFile_data();
    void readsWholeFile();
    void utf8PastTheBound_data();
    void utf8PastTheBound();
    void fileOfExactlyTheBound();
    void refusesFifoAtOnce();
    void refusesFileHeldOpenForWriting();
    void saveGoesThroughWhileRead_data();
    void saveGoesThroughWhileRead();
    void refusesDirectoryAndMissingFile();
    void readsFileInDeepFolderOrOnShare_data();
    void readsFileInDeepFolderOrOnShare();

private:
    QTemporaryDir tmp;
};

void tst_SongFile::initTestCase() {
    QVERIFY2(QFileInfo(songsDir() + u"/crlf.txt"_s).isFile(),
             "fixtures not found: set VELUMAR_TEST_DATA to tests/data");
    QVERIFY(tmp.isValid());
}

// The whole road from the file's bytes to the text box and the title.
void tst_SongFile::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("title");

    QTest::newRow("one line ending in CR LF")
        << u"crlf.txt"_s << u"Tom & Jerry\r\n"_s << u"Tom e Jerry"_s;
    QTest::newRow("lines ending in LF only")
        << u"lf_only.txt"_s << u"Artist\r\nTitle\r\n"_s << u"ArtistTitle"_s;
    QTest::newRow("lines ending in CR only")
        << u"cr_only.txt"_s << u"Artist\r\nTitle"_s << u"ArtistTitle"_s;
    QTest::newRow("CR CR LF and LF CR")
        << u"mixed_breaks.txt"_s << u"A\r\n\r\nB\r\n\r\nC"_s << u"ABC"_s;
    QTest::newRow("every & becomes e")
        << u"ampersands.txt"_s << u"R&B && Soul&"_s << u"ReB ee Soule"_s;
    QTest::newRow("leading and trailing spaces kept")
        << u"spaces.txt"_s << u"  Intro  \r\n"_s << u"  Intro  "_s;
    QTest::newRow("empty file") << u"empty.txt"_s << u""_s << u""_s;
    QTest::newRow("utf-8 with mark")
        << u"utf8_mark.txt"_s << QString::fromUtf16(u"Coração & Café\r\n")
        << QString::fromUtf16(u"Coração e Café");
    QTest::newRow("utf-8 without mark") << u"utf8_no_mark.txt"_s << QString::fromUtf16(u"Coração")
                                        << QString::fromUtf16(u"Coração");
    QTest::newRow("utf-16 le with mark")
        << u"utf16le_mark.txt"_s << QString::fromUtf16(u"Ça € 1\r\nB")
        << QString::fromUtf16(u"Ça € 1B");
    QTest::newRow("utf-16 be with mark")
        << u"utf16be_mark.txt"_s << QString::fromUtf16(u"Ça € 1\r\nB")
        << QString::fromUtf16(u"Ça € 1B");
    QTest::newRow("utf-16 le without mark gives its first letter")
        << u"utf16le_no_mark.txt"_s << u"H"_s << u"H"_s;
    QTest::newRow("NUL in the middle cuts the text")
        << u"nul_middle.txt"_s << u"Before"_s << u"Before"_s;
    QTest::newRow("1252 letters and undefined bytes")
        << u"cp1252.txt"_s << QString::fromUtf16(u"Café € “Hi” \u0081\u008D\u008F\u0090\u009D|")
        << QString::fromUtf16(u"Café € “Hi” \u0081\u008D\u008F\u0090\u009D|");
}

void tst_SongFile::fixtures() {
    QFETCH(QString, file);
    QFETCH(QString, memo);
    QFETCH(QString, title);

    const auto bytes = readSongFileBytes(songsDir() + u'/' + file);
    QVERIFY(bytes.has_value());
    SKIP_UNLESS_WINDOWS_1252(*bytes);
    const QString shown = SongText::memoText(*bytes);
    QCOMPARE(shown, memo);
    QCOMPARE(SongText::titleFrom(shown), title);
}

void tst_SongFile::exists_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("regular file") << u"file"_s << true;
    QTest::newRow("directory") << u"dir"_s << false;
#ifdef Q_OS_UNIX // read permission bits, FIFOs and symbolic links made by Qt
    QTest::newRow("file we may not read still exists") << u"unreadable"_s << true;
    QTest::newRow("link to a file") << u"link"_s << true;
    QTest::newRow("FIFO is not a directory") << u"fifo"_s << true;
    QTest::newRow("link to a directory") << u"dirlink"_s << false;
    QTest::newRow("dangling link") << u"dangling"_s << false;
#endif
    QTest::newRow("missing") << u"missing"_s << false;
    QTest::newRow("empty path") << u"empty"_s << false;
}

void tst_SongFile::exists() {
    QFETCH(QString, kind);
    QFETCH(bool, expected);

    const QString path = kind == u"empty"_s ? QString() : tmp.filePath(u"exists-"_s + kind);
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"file"_s) {
        QVERIFY(writeFile(path, "x"));
    } else if (kind == u"unreadable"_s) {
        QVERIFY(writeFile(path, "x"));
        QVERIFY(QFile::setPermissions(path, {}));
    } else if (kind == u"link"_s) {
        QVERIFY(writeFile(path + u".target"_s, "x"));
        QVERIFY(QFile::link(path + u".target"_s, path));
    } else if (kind == u"fifo"_s) {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
#endif
    } else if (kind == u"dir"_s) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"dirlink"_s) {
        QVERIFY(QDir().mkdir(path + u".target"_s));
        QVERIFY(QFile::link(path + u".target"_s, path));
    } else if (kind == u"dangling"_s) {
        QVERIFY(QFile::link(path + u".nowhere"_s, path));
    }
    QCOMPARE(songFileExists(path), expected);
}

void tst_SongFile::readsWholeFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("repeat");
    QTest::newRow("empty file is read, not refused") << QByteArray() << 1;
    QTest::newRow("one line") << QByteArray("Tom & Jerry\r\n") << 1;
    QTest::newRow("bytes of every value") << QByteArray("\0\x01\x80\xff", 4) << 1;
    QTest::newRow("exactly the bound")
        << QByteArray("0123456789abcdef") << int(SongText::MaxFileBytes / 16);
}

void tst_SongFile::readsWholeFile() {
    QFETCH(QByteArray, content);
    QFETCH(int, repeat);
    const QByteArray expected = content.repeated(repeat);
    const QString path = tmp.filePath(u"whole.txt"_s);
    QVERIFY(writeFile(path, expected));

    const int before = openDescriptors();
    const auto bytes = readSongFileBytes(path);
    QVERIFY(bytes.has_value());
    QCOMPARE(bytes->size(), expected.size());
    QCOMPARE(*bytes, expected);
    QCOMPARE(openDescriptors(), before);
}

void tst_SongFile::utf8PastTheBound_data() {
    QTest::addColumn<int>("shift");
    // The pattern is 9 bytes long: nine shifts put the bound at each of its bytes.
    for (int shift = 0; shift < 9; ++shift)
        QTest::addRow("shifted by %d", shift) << shift;
}

// A UTF-8 file without a mark, longer than the bound: wherever the bound falls in a 2-, 3- or
// 4-byte sequence, what is read is still UTF-8 and the start of the file's text.
void tst_SongFile::utf8PastTheBound() {
    QFETCH(int, shift);
    const QString pattern = QString::fromUtf16(u"Ç€\U0001F3B5");
    QCOMPARE(pattern.toUtf8().size(), 9);
    const QString whole =
        QString(shift, u'x') + pattern.repeated(int(SongText::MaxFileBytes / 9 + 100));
    const QString path = tmp.filePath(u"long-utf8.txt"_s);
    QVERIFY(writeFile(path, whole.toUtf8()));

    const auto bytes = readSongFileBytes(path);
    QVERIFY(bytes.has_value());
    QVERIFY(bytes->size() > SongText::MaxFileBytes - 4 && bytes->size() <= SongText::MaxFileBytes);
    const QString text = SongText::decode(*bytes);
    QVERIFY(whole.startsWith(text));
    QCOMPARE(text.toUtf8(), *bytes);
}

// A file of exactly the bound is whole, so a sequence cut by its real end is a near miss and the
// file is 8-bit. One byte more completes that sequence: the file then goes on past the bound,
// which moves back before the sequence, and the text is UTF-8.
void tst_SongFile::fileOfExactlyTheBound() {
    const QString path = tmp.filePath(u"bound.txt"_s);
    QByteArray content = "Caf\xc3\xa9 ";
    content += QByteArray(SongText::MaxFileBytes - content.size() - 1, 'a');
    content += '\xc3';
    QVERIFY(writeFile(path, content));
    auto bytes = readSongFileBytes(path);
    QVERIFY(bytes.has_value());
    QCOMPARE(bytes->size(), SongText::MaxFileBytes);
    QVERIFY(SongText::decode(*bytes).startsWith(QString::fromUtf16(u"CafÃ© aaa")));

    content += '\xa9';
    QVERIFY(writeFile(path, content));
    bytes = readSongFileBytes(path);
    QVERIFY(bytes.has_value());
    QCOMPARE(bytes->size(), SongText::MaxFileBytes - 1);
    QVERIFY(SongText::decode(*bytes).startsWith(QString::fromUtf16(u"Café aaa")));
}

// Opening a FIFO for reading waits for a writer unless told not to. The read runs on a
// second thread so that a blocked open fails the test instead of hanging it.
void tst_SongFile::refusesFifoAtOnce() {
#ifndef Q_OS_UNIX
    QSKIP("Windows has no FIFOs");
#else
    const QString path = tmp.filePath(u"song.fifo"_s);
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    const int before = openDescriptors();

    auto read = std::async(std::launch::async, [&] { return readSongFileBytes(path); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A writer releases the blocked open, so the thread can end before we fail.
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        read.wait();
        ::close(writer);
        QFAIL("reading a FIFO blocked");
    }
    QCOMPARE(read.get(), std::nullopt);
    QCOMPARE(openDescriptors(), before);
#endif
}

void tst_SongFile::refusesFileHeldOpenForWriting() {
    const QString path = tmp.filePath(u"busy.txt"_s);
    QVERIFY(writeFile(path, "Old Song\r\n"));

    QFile writer(path);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Append));
    const int before = openDescriptors();
    QCOMPARE(readSongFileBytes(path), std::nullopt);
    QCOMPARE(openDescriptors(), before);

    // The writer finishes; the next read gets the whole new text.
    QCOMPARE(writer.write("New Song\r\n"), 10);
    writer.close();
    QCOMPARE(readSongFileBytes(path), std::optional<QByteArray>("Old Song\r\nNew Song\r\n"));

    // The lease is gone after the read: a writer can open the file again without waiting.
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Append));
}

void tst_SongFile::saveGoesThroughWhileRead_data() {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QByteArray>("left"); // what the next read finds; empty: no file
    QTest::newRow("replaced by a new file") << u"replace"_s << QByteArray("New Song\r\n");
    QTest::newRow("renamed away, a new file renamed in")
        << u"rename"_s << QByteArray("New Song\r\n");
    QTest::newRow("deleted") << u"delete"_s << QByteArray();
}

// The playout program saves while the reader holds the file: a writer is still refused, but
// replacing, renaming or deleting the file goes through. The read gives the old, whole text; the
// next read finds what the save left.
void tst_SongFile::saveGoesThroughWhileRead() {
    QFETCH(QString, save);
    QFETCH(QByteArray, left);
    const QString path = tmp.filePath(u"saved.txt"_s);
    const QString newer = tmp.filePath(u"saved.txt.new"_s);
    const QString older = tmp.filePath(u"saved.txt.old"_s);
    QFile::remove(older);
    QVERIFY(writeFile(path, "Old Song\r\n"));
    QVERIFY(writeFile(newer, "New Song\r\n"));

    bool writable = true;
    bool saved = false;
    const auto bytes = readSongFileHead(path, SongText::FileBytesToRead, [&] {
        writable = OtherProgram::canOpenForWriting(path);
        if (save == u"replace"_s)
            saved = OtherProgram::replace(path, newer);
        else if (save == u"rename"_s)
            saved = OtherProgram::rename(path, older) && OtherProgram::rename(newer, path);
        else
            saved = OtherProgram::deleteFile(path);
    });
    QVERIFY2(!writable, "a writer got in while the file was read");
    QVERIFY2(saved, "the save failed while the file was read");
    QCOMPARE(bytes, std::optional<QByteArray>("Old Song\r\n"));

    QCOMPARE(songFileExists(path), !left.isEmpty());
    QCOMPARE(readSongFileBytes(path),
             left.isEmpty() ? std::nullopt : std::optional<QByteArray>(left));
}

void tst_SongFile::refusesDirectoryAndMissingFile() {
    const int before = openDescriptors();
    QCOMPARE(readSongFileBytes(tmp.path()), std::nullopt);
    QCOMPARE(readSongFileBytes(tmp.filePath(u"no-such-file.txt"_s)), std::nullopt);
    QCOMPARE(readSongFileBytes(QString()), std::nullopt);
    QCOMPARE(openDescriptors(), before);
}

void tst_SongFile::readsFileInDeepFolderOrOnShare_data() {
    FarFolder::addRows();
}

void tst_SongFile::readsFileInDeepFolderOrOnShare() {
    QFETCH(QString, where);
    const FarFolder far(where, tmp.path());
    FAR_FOLDER_READY(far);
    const QString written = far.localFile(u"CurrentSong.txt"_s);
    const QString read = far.usedFile(u"CurrentSong.txt"_s);
    QVERIFY(writeFile(written, "Tom & Jerry\r\n"));
    QVERIFY(songFileExists(read));
    QCOMPARE(readSongFileBytes(read), std::optional<QByteArray>("Tom & Jerry\r\n"));

    // Held open for writing there too: refused, not read half-written.
    QFile writer(written);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(readSongFileBytes(read), std::nullopt);
    writer.close();

    QVERIFY(QFile::remove(written));
    QVERIFY(!songFileExists(read));
    QCOMPARE(readSongFileBytes(read), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_SongFile)
#include "tst_SongFile.moc"
