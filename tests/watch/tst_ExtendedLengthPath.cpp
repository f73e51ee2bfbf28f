// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ExtendedLengthPath.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Pure text work: the same rows hold on every platform.
class tst_ExtendedLengthPath : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void longPathKeepsEverySegment();
};

void tst_ExtendedLengthPath::conversion_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("currentFolder");
    QTest::addColumn<QString>("expected");

    const QString here = uR"(C:\Users\dj)"_s;

    // Absolute on a drive.
    QTest::newRow("drive") << uR"(C:\Songs\Now.txt)"_s << here << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("forward slashes")
        << u"C:/Songs/Now.txt"_s << here << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("repeated separators")
        << uR"(C:\\Songs//\Now.txt)"_s << here << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("dot segments") << uR"(C:\Songs\.\Old\..\Now.txt)"_s << here
                                  << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("dot-dot stops at the drive")
        << uR"(C:\..\..\Now.txt)"_s << here << uR"(\\?\C:\Now.txt)"_s;
    QTest::newRow("dot-dot last") << uR"(C:\Songs\Old\..)"_s << here << uR"(\\?\C:\Songs)"_s;
    QTest::newRow("dot-dot to the root") << uR"(C:\Songs\..)"_s << here << uR"(\\?\C:\)"_s;
    QTest::newRow("dot last") << uR"(C:\Songs\.)"_s << here << uR"(\\?\C:\Songs)"_s;
    QTest::newRow("drive root") << uR"(C:\)"_s << here << uR"(\\?\C:\)"_s;
    QTest::newRow("trailing separator kept") << u"C:/Songs/"_s << here << uR"(\\?\C:\Songs\)"_s;
    QTest::newRow("stream name kept")
        << uR"(C:\Songs\Now.txt:meta)"_s << here << uR"(\\?\C:\Songs\Now.txt:meta)"_s;

    // What Windows trims and what it keeps.
    QTest::newRow("last name's periods and spaces")
        << uR"(C:\Songs\Now.txt. . )"_s << here << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("last name only periods")
        << uR"(C:\Songs\...)"_s << here << uR"(\\?\C:\Songs\)"_s;
    QTest::newRow("folder's one period")
        << uR"(C:\Songs..\Now.txt)"_s << here << uR"(\\?\C:\Songs.\Now.txt)"_s;
    QTest::newRow("folder's space kept")
        << uR"(C:\Songs \Now.txt)"_s << here << uR"(\\?\C:\Songs \Now.txt)"_s;
    QTest::newRow("space before a trailing separator kept")
        << uR"(C:\Songs \)"_s << here << uR"(\\?\C:\Songs \)"_s;
    QTest::newRow("periods-only folder kept")
        << uR"(C:\...\Now.txt)"_s << here << uR"(\\?\C:\...\Now.txt)"_s;
    QTest::newRow("trimmed before dot segment")
        << uR"(C:\Songs\Now.txt.\.)"_s << here << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("device name is a file")
        << uR"(C:\Songs\NUL)"_s << here << uR"(\\?\C:\Songs\NUL)"_s;

    // Network shares: the server and the share are the root.
    QTest::newRow("share") << uR"(\\radio\onair\CurrentSong.txt)"_s << here
                           << uR"(\\?\UNC\radio\onair\CurrentSong.txt)"_s;
    QTest::newRow("share, forward slashes") << u"//radio/onair/CurrentSong.txt"_s << here
                                            << uR"(\\?\UNC\radio\onair\CurrentSong.txt)"_s;
    QTest::newRow("dot-dot stops at the share")
        << uR"(\\radio\onair\..\..\CurrentSong.txt)"_s << here
        << uR"(\\?\UNC\radio\onair\CurrentSong.txt)"_s;
    QTest::newRow("share root") << uR"(\\radio\onair)"_s << here << uR"(\\?\UNC\radio\onair)"_s;
    QTest::newRow("share root, trailing separator")
        << uR"(\\radio\onair\)"_s << here << uR"(\\?\UNC\radio\onair\)"_s;

    // Already in the device namespace: the caller meant it as it is.
    QTest::newRow("prefixed") << uR"(\\?\C:\Songs\..\Now.txt)"_s << here
                              << uR"(\\?\C:\Songs\..\Now.txt)"_s;
    QTest::newRow("prefixed share")
        << uR"(\\?\UNC\radio\onair\x)"_s << here << uR"(\\?\UNC\radio\onair\x)"_s;
    QTest::newRow("device") << uR"(\\.\COM1)"_s << here << uR"(\\.\COM1)"_s;
    QTest::newRow("device, forward slashes") << u"//./C:/x"_s << here << u"//./C:/x"_s;
    QTest::newRow("object manager") << uR"(\??\C:\x)"_s << here << uR"(\??\C:\x)"_s;
    QTest::newRow("empty") << QString() << here << QString();

    // Relative: against the current folder.
    QTest::newRow("relative") << u"Now.txt"_s << here << uR"(\\?\C:\Users\dj\Now.txt)"_s;
    QTest::newRow("relative, folder with forward slashes")
        << u"Songs/Now.txt"_s << u"C:/Users/dj/"_s << uR"(\\?\C:\Users\dj\Songs\Now.txt)"_s;
    QTest::newRow("relative upwards") << uR"(..\..\Now.txt)"_s << here << uR"(\\?\C:\Now.txt)"_s;
    QTest::newRow("relative, dot-dot stops at the drive")
        << uR"(..\..\..\Now.txt)"_s << here << uR"(\\?\C:\Now.txt)"_s;
    QTest::newRow("relative trailing separator")
        << u"Songs\\"_s << here << uR"(\\?\C:\Users\dj\Songs\)"_s;
    QTest::newRow("rooted") << uR"(\Songs\Now.txt)"_s << here << uR"(\\?\C:\Songs\Now.txt)"_s;
    QTest::newRow("rooted on a share") << uR"(\Songs\Now.txt)"_s << uR"(\\radio\onair\dj)"_s
                                       << uR"(\\?\UNC\radio\onair\Songs\Now.txt)"_s;
    QTest::newRow("relative on a share")
        << u"Now.txt"_s << uR"(\\radio\onair\dj)"_s << uR"(\\?\UNC\radio\onair\dj\Now.txt)"_s;
    QTest::newRow("drive-relative, same drive")
        << u"c:Songs\\Now.txt"_s << here << uR"(\\?\C:\Users\dj\Songs\Now.txt)"_s;
    QTest::newRow("drive-relative, other drive")
        << u"D:Songs\\Now.txt"_s << here << uR"(\\?\D:\Songs\Now.txt)"_s;
    QTest::newRow("drive alone") << u"C:"_s << here << uR"(\\?\C:\Users\dj)"_s;
    QTest::newRow("prefixed current folder")
        << u"Now.txt"_s << uR"(\\?\C:\Users\dj)"_s << uR"(\\?\C:\Users\dj\Now.txt)"_s;
    QTest::newRow("prefixed current share")
        << u"Now.txt"_s << uR"(\\?\UNC\radio\onair\dj)"_s << uR"(\\?\UNC\radio\onair\dj\Now.txt)"_s;

    // Relative with nothing absolute to resolve it against: left to the system.
    QTest::newRow("no current folder") << u"Now.txt"_s << QString() << u"Now.txt"_s;
    QTest::newRow("relative current folder") << u"Now.txt"_s << u"Users"_s << u"Now.txt"_s;
    QTest::newRow("current folder not a Windows one")
        << u"Now.txt"_s << u"/home/dj"_s << u"Now.txt"_s;
    QTest::newRow("rooted, no current folder") << uR"(\Now.txt)"_s << QString() << uR"(\Now.txt)"_s;
}

void tst_ExtendedLengthPath::conversion() {
    QFETCH(QString, path);
    QFETCH(QString, currentFolder);
    QFETCH(QString, expected);
    QCOMPARE(toExtendedLengthPath(path, currentFolder), expected);
}

void tst_ExtendedLengthPath::longPathKeepsEverySegment() {
    // Well beyond MAX_PATH (260), with a name of the longest length NTFS allows (255).
    QString path = u"C:"_s;
    QString expected = uR"(\\?\C:)"_s;
    for (int i = 0; i < 40; ++i) {
        const QString folder = u"Folder %1"_s.arg(i, 3, 10, QChar(u'0'));
        path += u'/' + folder;
        expected += u'\\' + folder;
    }
    const QString name = QString(251, u's') + u".txt"_s;
    path += u'/' + name;
    expected += u'\\' + name;
    QVERIFY(expected.size() > 600);
    QCOMPARE(toExtendedLengthPath(path, QString()), expected);
}

QTEST_APPLESS_MAIN(tst_ExtendedLengthPath)
#include "tst_ExtendedLengthPath.moc"
