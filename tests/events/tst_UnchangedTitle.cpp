// SPDX-License-Identifier: GPL-3.0-or-later
// The delivery core's report of a song it did not send because the title had not changed: the
// status line's red lamp without a text, marked as skipped so that nothing beyond the status line
// takes it for a failure; an empty reply, which looks the same, is not marked.
#include "events/DeliveryCore.h"

#include <QtTest>

namespace {

using Out = DeliveryCore::Output;

HttpResult reply(const QString& text) {
    if (text == QLatin1String("down"))
        return {QStringLiteral("ERROR: Connection failed!"), HttpFailure::Refused, false, 0};
    return {text, HttpFailure::None, true, 200};
}

// Carries out the core's outputs as the window does, with a song file that holds `title` and a
// receiver that answers `answer`, and keeps the status reports: "2 'Busy'", "2 '' skipped".
struct Rig {
    DeliveryCore core;
    QString title = QStringLiteral("First Song");
    QString answer = QStringLiteral("OK");
    QStringList statuses;

    void drain() {
        while (const std::optional<Out> out = core.next()) {
            switch (out->kind) {
            case Out::Kind::ReadSong:
                core.readDone({DeliveryCore::ReadOutcome::Kind::Read, title,
                               QStringLiteral("/air/CurrentSong.txt")});
                break;
            case Out::Kind::Send:
                core.replied(reply(answer));
                break;
            case Out::Kind::StartWatching:
                core.watchStarted(QString());
                break;
            case Out::Kind::Poll:
                core.polled();
                break;
            case Out::Kind::Status:
                statuses << QStringLiteral("%1 '%2'%3")
                                .arg(out->number)
                                .arg(out->text,
                                     out->skipped ? QStringLiteral(" skipped") : QString());
                break;
            default:
                QVERIFY2(!out->skipped, "only a Status is marked as skipped");
                break;
            }
        }
    }
};

} // namespace

class UnchangedTitleTest : public QObject {
    Q_OBJECT

private slots:
    void skippedSendIsMarked_data();
    void skippedSendIsMarked();
};

void UnchangedTitleTest::skippedSendIsMarked_data() {
    // Each change: the title the file holds then and the receiver's answer.
    QTest::addColumn<QStringList>("changes"); // "title|answer"
    QTest::addColumn<QStringList>("statuses");

    QTest::newRow("same title after a success")
        << QStringList{"Second Song|OK", "Second Song|OK"} << QStringList{"1 'OK'", "2 '' skipped"};
    QTest::newRow("same title after a declined song")
        << QStringList{"Second Song|Busy", "Second Song|OK"}
        << QStringList{"2 'Busy'", "2 '' skipped"};
    QTest::newRow("same title while its retry waits for the receiver")
        << QStringList{"Second Song|down", "Second Song|down"}
        << QStringList{"2 'ERROR: Connection failed!'", "2 '' skipped"};
    QTest::newRow("an empty reply is a failure, not a skip")
        << QStringList{"Second Song|"} << QStringList{"2 ''"};
    QTest::newRow("the start's own song written again")
        << QStringList{"First Song|OK"} << QStringList{"2 '' skipped"};
}

void UnchangedTitleTest::skippedSendIsMarked() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, statuses);
    Rig rig;
    rig.core.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                     {QStringLiteral("http://127.0.0.1"), QStringLiteral("8181"),
                      QStringLiteral("/air/CurrentSong.txt")});
    rig.drain();
    QVERIFY(rig.core.running());
    // The start's look at the file finds the song it sent: no report of its own.
    QCOMPARE(rig.statuses, (QStringList{"1 'OK'", "1 'Waiting for current song change'"}));
    rig.statuses.clear();

    for (const QString& change : std::as_const(changes)) {
        rig.title = change.section(QLatin1Char('|'), 0, 0);
        rig.answer = change.section(QLatin1Char('|'), 1);
        rig.core.fileChanged();
        rig.drain();
    }
    QCOMPARE(rig.statuses, statuses);
}

QTEST_APPLESS_MAIN(UnchangedTitleTest)
#include "tst_UnchangedTitle.moc"
