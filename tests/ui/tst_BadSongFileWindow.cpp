// SPDX-License-Identifier: GPL-3.0-or-later
// Bad song files read through the real window: the reader's outcome, and the window does not
// stay blocked while a huge file is shown (each row prints how long the read blocked it).
#include "WindowTestSupport.h"

#include "events/SongText.h"
#include "support/AnsiCodePage.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace WindowTest;

class BadSongFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hugeSingleLine();
    void hugeManyLines();
    void badFiles_data();
    void badFiles();

private:
    // Reads the song file through the window and lets it paint; prints the time it took.
    bool readAndPaint(const char* what);
    // A song file of 200 MB left by a runaway playout program: the pattern over its first 2 MiB,
    // a hole after them. Gives the first MiB, which is the file's text (nothing when it fails).
    QByteArray writeRunawayFile(const QByteArray& pattern);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TFormQuorvel> m_form;
    QString m_songPath;
};

void BadSongFileWindowTest::init() {
    removeSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    m_songPath = m_dir->filePath(QStringLiteral("CurrentSong.txt"));
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->ui->EditTextFile->setText(m_songPath);
}

void BadSongFileWindowTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    removeSettings();
}

bool BadSongFileWindowTest::readAndPaint(const char* what) {
    QElapsedTimer clock;
    clock.start();
    const bool read = m_form->ReadCurrentSong();
    m_form->ui->MemoCurrentSong->repaint(); // layout and paint happen now, not later
    QCoreApplication::processEvents();
    qInfo("%s: window blocked %lld ms", what, clock.elapsed());
    return read;
}

QByteArray BadSongFileWindowTest::writeRunawayFile(const QByteArray& pattern) {
    const QByteArray start = pattern.repeated(2 * SongText::MaxFileBytes / pattern.size());
    TestFiles::writeFile(m_songPath, start);
    if (!QFile::resize(m_songPath, qint64(200) * 1000 * 1000))
        return {};
    return start.left(SongText::MaxFileBytes);
}

void BadSongFileWindowTest::hugeSingleLine() {
    const QByteArray text = writeRunawayFile("Artist & Title ");
    QVERIFY(!text.isEmpty());
    QVERIFY(readAndPaint("200 MB single line"));

    QString expected = QString::fromLatin1(text);
    expected.replace(u'&', u'e');
    QCOMPARE(m_form->NewSong.Title.size(), SongText::MaxFileBytes);
    QVERIFY(m_form->NewSong.Title == expected); // the title is the first MiB
    QCOMPARE(m_form->NewSong.Duration, QString("10000"));
    // The box shows the beginning of the text.
    const QString shown = m_form->ui->MemoCurrentSong->toPlainText();
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() < expected.size());
    QVERIFY(text.startsWith(shown.toLatin1()));
    QVERIFY(m_form->ui->MemoCurrentSong->isReadOnly());
}

void BadSongFileWindowTest::hugeManyLines() {
    const QByteArray text = writeRunawayFile("Artist - Title\n");
    QVERIFY(!text.isEmpty());
    QVERIFY(readAndPaint("200 MB of short lines"));
    QVERIFY(m_form->NewSong.Title == QString::fromLatin1(text).remove(u'\n'));
    QVERIFY(
        m_form->ui->MemoCurrentSong->toPlainText().startsWith("Artist - Title\nArtist - Title"));
}

void BadSongFileWindowTest::badFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind"); // "file", "fifo", "device", "unreadable"
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");

    const QString denied = QStringLiteral("CurrentSong.txt acess denied!");
    QTest::newRow("NUL as the first byte") << QByteArray("\0Title", 6) << "file" << true << ""
                                           << "";
    QTest::newRow("binary") << QByteArray("\x01\x02\xff\x80\x81&\r\x00rest", 10) << "file" << true
                            << QString::fromUtf16(u"\u0001\u0002\u00ff\u20ac\u0081e") << "";
    QTest::newRow("odd byte count after a UTF-16 mark")
        << QByteArray("\xff\xfe"
                      "A\0B",
                      5)
        << "file" << true << QString::fromUtf16(u"A\uFFFD") << "";
    QTest::newRow("invalid UTF-8 after its mark")
        << QByteArray("\xef\xbb\xbf"
                      "A\xc3\x28\xff")
        << "file" << true << QString::fromUtf16(u"A\uFFFD(\uFFFD") << "";
    QTest::newRow("FIFO") << QByteArray() << "fifo" << false << "" << denied;
    QTest::newRow("endless device")
        << QByteArray() << "device" << false << "" << QStringLiteral("zero acess denied!");
    QTest::newRow("unreadable file")
        << QByteArray("Title") << "unreadable" << false << "" << denied;
}

void BadSongFileWindowTest::badFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QFETCH(QString, title);
    QFETCH(QString, status);

    if (kind == "device" || kind == "fifo") {
#ifdef Q_OS_UNIX
        if (kind == "device")
            m_form->ui->EditTextFile->setText(QStringLiteral("/dev/zero"));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(m_songPath).constData(), 0600), 0);
#else
        QSKIP("No endless device or FIFO with a path on Windows");
#endif
    } else {
        TestFiles::writeFile(m_songPath, bytes);
        if (kind == "unreadable") {
            if (!QFile::setPermissions(m_songPath, {}) ||
                QFile(m_songPath).open(QIODevice::ReadOnly))
                QSKIP("This user reads the file anyway (root; Windows has only a read-only flag)");
        }
    }
    SKIP_UNLESS_WINDOWS_1252(bytes);
    m_form->SetStatus(QString(), 1);
    QCOMPARE(readAndPaint(QTest::currentDataTag()), read);
    QCOMPARE(m_form->NewSong.Title, title);
    QCOMPARE(statusText(*m_form), status);
    QCOMPARE(m_form->StatusIcon, 1); // the reader keeps the icon
}

QTEST_MAIN(BadSongFileWindowTest)
#include "tst_BadSongFileWindow.moc"
