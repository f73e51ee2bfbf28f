// SPDX-License-Identifier: GPL-3.0-or-later
// The now-playing file: which songs it lists with which times, its bytes, and the file a
// destination writes through the hub.
#include "destinations/DestinationHub.h"
#include "destinations/NowPlaying.h"
#include "support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QDateTime at(int minute) {
    return QDateTime(QDate(2026, 12, 18), QTime(14, minute, 27), Qt::OffsetFromUTC, 3600);
}

QStringList titles(const NowPlaying& songs) {
    QStringList list;
    for (const NowPlaying::Song& song : songs.songs())
        list << song.title;
    return list;
}

} // namespace

class TestNowPlaying : public QObject {
    Q_OBJECT

private slots:
    void startKeepsTheFirstTimeOfTheSongOnTheAir();
    void historyIsBounded();
    void layout();
    void fileThroughTheHub();
};

void TestNowPlaying::startKeepsTheFirstTimeOfTheSongOnTheAir() {
    NowPlaying songs(10);
    QCOMPARE(songs.start("A", at(0)).started, at(0));
    // Sent again (a retry, a Test, new settings): the same song, still from its first time.
    QCOMPARE(songs.start("A", at(1)).started, at(0));
    QCOMPARE(songs.start("B", at(2)).started, at(2));
    // The same title after another is a song of its own.
    QCOMPARE(songs.start("A", at(3)).started, at(3));
    QCOMPARE(titles(songs), (QStringList{"A", "B", "A"}));
    QCOMPARE(songs.songs().at(2).started, at(0));
}

void TestNowPlaying::historyIsBounded() {
    NowPlaying songs(2);
    for (int i = 0; i < 5; ++i)
        songs.start(QString::number(i), at(i));
    QCOMPARE(titles(songs), (QStringList{"4", "3", "2"}));
    songs.setHistoryLength(0);
    QCOMPARE(titles(songs), QStringList{"4"});
    songs.start("5", at(5));
    QCOMPARE(titles(songs), QStringList{"5"});
    songs.setHistoryLength(3);
    songs.start("6", at(6));
    QCOMPARE(titles(songs), (QStringList{"6", "5"}));
}

// The bytes a web page reads: the song on the air, then those before it, newest first; each
// split at the destination's separator, escaped for JSON, its time with its offset.
void TestNowPlaying::layout() {
    QCOMPARE(NowPlaying().json(" - "), QByteArray("{\n  \"now\": null,\n  \"history\": []\n}\n"));
    NowPlaying one;
    one.start(QString::fromUtf8("Jingle"), at(0));
    QCOMPARE(one.json(" - "),
             QByteArray("{\n  \"now\": {\"title\": \"Jingle\", \"artist\": \"\", \"song\": "
                        "\"Jingle\", \"started\": \"2026-12-18T14:00:27+01:00\"},\n"
                        "  \"history\": []\n}\n"));

    NowPlaying songs(10);
    songs.start(QString::fromUtf8("AC/DC / T.N.T."), at(0));
    songs.start(QString::fromUtf8("Tom & Jerry / \"Cat\"\\Mouse / é"), at(4));
    const QByteArray json = songs.json(" / ");
    QCOMPARE(
        json,
        QByteArray("{\n"
                   "  \"now\": {\"title\": \"Tom & Jerry / \\\"Cat\\\"\\\\Mouse / \xc3\xa9\", "
                   "\"artist\": \"Tom & Jerry\", \"song\": \"\\\"Cat\\\"\\\\Mouse / \xc3\xa9\", "
                   "\"started\": \"2026-12-18T14:04:27+01:00\"},\n"
                   "  \"history\": [\n"
                   "    {\"title\": \"AC/DC / T.N.T.\", \"artist\": \"AC/DC\", \"song\": "
                   "\"T.N.T.\", \"started\": \"2026-12-18T14:00:27+01:00\"}\n"
                   "  ]\n"
                   "}\n"));
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("now").toObject().value("song").toString(),
             QString::fromUtf8("\"Cat\"\\Mouse / é"));
}

// Each song the destination sends rewrites the file whole, the newest on the air.
void TestNowPlaying::fileThroughTheHub() {
    QTemporaryDir folder;
    Destination d;
    d.id = "np";
    d.name = "Website";
    d.kind = DestinationKind::NowPlayingFile;
    d.filePath = folder.filePath("now.json");
    d.historyLength = 2;
    DestinationHub hub;
    hub.setDestinations({d});
    auto onAir = [&] {
        const QJsonObject object =
            QJsonDocument::fromJson(TestFiles::readFile(d.filePath)).object();
        QStringList list{object.value("now").toObject().value("title").toString()};
        for (const QJsonValue& song : object.value("history").toArray())
            list << song.toObject().value("title").toString();
        return list;
    };
    for (const QString title : {"A - 1", "B - 2", "C - 3", "D - 4"}) {
        hub.song(title);
        QTRY_COMPARE(onAir().value(0), title);
    }
    QCOMPARE(onAir(), (QStringList{"D - 4", "C - 3", "B - 2"}));
    const QJsonObject now =
        QJsonDocument::fromJson(TestFiles::readFile(d.filePath)).object().value("now").toObject();
    QCOMPARE(now.value("artist").toString(), QString("D"));
    static const QRegularExpression time(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"));
    QVERIFY2(time.match(now.value("started").toString()).hasMatch(),
             qPrintable(now.value("started").toString()));
}

QTEST_GUILESS_MAIN(TestNowPlaying)
#include "tst_NowPlaying.moc"
