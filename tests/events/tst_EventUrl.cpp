// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventUrl.h"

#include <QTest>

Q_DECLARE_METATYPE(TCurrentSong)

class TestEventUrl : public QObject {
    Q_OBJECT

private slots:
    void trimsOnlyBlanksAndControls_data();
    void trimsOnlyBlanksAndControls();
    void songEventUrl_data();
    void songEventUrl();
    void djMessageUrl_data();
    void djMessageUrl();
};

void TestEventUrl::trimsOnlyBlanksAndControls_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << "  http://host  "
                            << "http://host";
    QTest::newRow("tabs and line breaks") << "\t\r\nhttp://host\r\n"
                                          << "http://host";
    QTest::newRow("inner space kept") << " a b "
                                      << "a b";
    QTest::newRow("NUL and DEL") << QString(QChar(0)) + "x" + QChar(0x7F)
                                 << QString("x") + QChar(0x7F);
    QTest::newRow("no-break space kept")
        << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
    QTest::newRow("only blanks") << " \t "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEventUrl::trimsOnlyBlanksAndControls() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimControl(text), expected);
}

void TestEventUrl::songEventUrl_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<TCurrentSong>("song");
    QTest::addColumn<QString>("expected");

    TCurrentSong read;
    read.Title = "Artist - Song";
    read.Duration = "10000";
    read.SongType = "S";
    QTest::newRow("as the reader fills it")
        << "http://127.0.0.1"
        << "8181" << read << "http://127.0.0.1:8181/?title=Artist - Song&songtype=S&duration=10000";

    QTest::newRow("host and port trimmed")
        << "  http://127.0.0.1 \t"
        << " 8181 " << read
        << "http://127.0.0.1:8181/?title=Artist - Song&songtype=S&duration=10000";

    TCurrentSong untitled = read;
    untitled.Title.clear();
    QTest::newRow("empty title still present")
        << "http://h"
        << "80" << untitled << "http://h:80/?title=&songtype=S&duration=10000";

    TCurrentSong raw = read;
    raw.Title = " A\\B #1 ?=%+ ";
    QTest::newRow("title raw, blanks kept")
        << "http://h"
        << "1" << raw << "http://h:1/?title= A\\B #1 ?=%+ &songtype=S&duration=10000";

    TCurrentSong full;
    full.Artist = "ar";
    full.Title = "ti";
    full.Album = "al";
    full.Label = "la";
    full.CopyrightInfo = "co";
    full.ISRC = "is";
    full.Composer = "cm";
    full.AlbumYear = "ay";
    full.Duration = "du";
    full.TrackNo = "tn";
    full.BuyCD = "bc";
    full.Website = "ws";
    full.Picture = "pi";
    full.FileName = "fn";
    full.SongType = "st";
    QTest::newRow("every field, in the receiver's order")
        << "http://h"
        << "1" << full
        << "http://h:1/?title=ti&artist=ar&album=al&label=la&copyright=co&ISRC=is&composer=cm"
           "&albumyear=ay&trackno=tn&buycd=bc&website=ws&picture=pi&filename=fn&songtype=st"
           "&duration=du";

    TCurrentSong some;
    some.Title = "t";
    some.Composer = "c";
    some.Duration = "d";
    QTest::newRow("empty fields left out")
        << "http://h"
        << "1" << some << "http://h:1/?title=t&composer=c&duration=d";
}

void TestEventUrl::songEventUrl() {
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(TCurrentSong, song);
    QFETCH(QString, expected);
    QCOMPARE(SongEventUrl(host, port, song), expected);
}

void TestEventUrl::djMessageUrl_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "http://127.0.0.1"
                           << "8181"
                           << "Back in five"
                           << "http://127.0.0.1:8181/?title=Back in five&songtype=A&duration=3000";
    QTest::newRow("message untouched: blanks, & and line break")
        << " http://h "
        << " 1 "
        << " R&B\r\nnow "
        << "http://h:1/?title= R&B\r\nnow &songtype=A&duration=3000";
    QTest::newRow("empty message") << "http://h"
                                   << "1"
                                   << ""
                                   << "http://h:1/?title=&songtype=A&duration=3000";
}

void TestEventUrl::djMessageUrl() {
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(DJMessageUrl(host, port, message), expected);
}

QTEST_APPLESS_MAIN(TestEventUrl)
#include "tst_EventUrl.moc"
