// SPDX-License-Identifier: GPL-3.0-or-later
// Which reports are spoken unasked and what the tray shows of them, report by report.
#include "ui/StatusNotices.h"

#include <QtTest>

namespace {
// "2h ERROR: Connection failed!": the lamp, the window visible (v) or hidden (h), the text. "2vs"
// is a song not sent because its title had not changed (red lamp, no text).
StatusReport parseReport(const QString& line) {
    // Needs at least the lamp digit and the v or h, since at() must not be called past the end of
    // the string.
    StatusReport report;
    report.Icon = line.at(0).digitValue();
    report.WindowVisible = line.at(1) == QLatin1Char('v');
    // The third character is either a space or the s. In "2v " it is a space with nothing after
    // it, so that is an empty reply and not a skipped song, though Text is empty in both.
    report.Skipped = line.mid(2, 1) == QLatin1String("s");
    report.Text = line.mid(3);
    return report;
}

// "error, Busy +notify lamp 2": what is spoken (or "-"), a tray notification or its withdrawal,
// the tray's lamp.
QString describe(const StatusNotice& notice) {
    // A repeated failure reads "- lamp 2": nothing said, the lamp still shown. The parts follow in
    // a fixed order (withdraw, notify, lamp), and the expected strings have to keep to it, as they
    // are compared whole.
    QString said = notice.Speech.isEmpty() ? QStringLiteral("-") : notice.Speech;
    if (notice.TrayMessageWithdrawn) {
        said += QStringLiteral(" +withdraw");
    }
    if (notice.TrayMessage) {
        said += QStringLiteral(" +notify(%1)").arg(notice.TrayMessageText);
    }
    // A negative TrayLamp stands for no lamp, so the part is left out; 0 would still be printed.
    if (notice.TrayLamp >= 0) {
        said += QStringLiteral(" lamp %1").arg(notice.TrayLamp);
    }
    return said;
}
} // namespace

// Each row feeds a sequence of reports to one StatusNotices, because what is said of a report
// depends on those before it. reports() compares speech, notifications and lamp after every
// report, toolTip() the tooltip after the last one only.
class StatusNoticesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: reports_data() fills the table and reports() then runs once
    // for each of its rows.
    void reports_data();
    void reports();
    void toolTip_data();
    void toolTip();
};

void StatusNoticesTest::reports_data() {
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("expected");

    // The spoken form puts the lamp's word before the text: "1v Waiting..." is heard as "OK,
    // Waiting...".
    const QString start = QStringLiteral("1v Waiting for current song change");
    const QString started = QStringLiteral("OK, Waiting for current song change");
    const QString noReceiver = QStringLiteral("2v ERROR: Connection failed!");
    const QString noReceiverSaid = QStringLiteral("error, ERROR: Connection failed!");

    QTest::newRow("routine success is silent")
        << QStringList{start, "1v OK", "1v Thank you, OK"} << QStringList{started, "-", "-"};
    // The first OK is news because it ends a failure; the second finds none to end and is silent.
    QTest::newRow("declined song, then OK again once")
        << QStringList{start, "2v Busy", "1v OK", "1v OK"}
        << QStringList{started, "error, Busy lamp 2", "OK, OK", "-"};
    QTest::newRow("no receiver: a retry failing the same way is spoken once")
        << QStringList{start, noReceiver, noReceiver, noReceiver, "1v OK"}
        << QStringList{started, noReceiverSaid + " lamp 2", "- lamp 2", "- lamp 2", "OK, OK"};
    // A failure is compared with the one just before it, not with all that were heard: the third
    // report repeats the first, yet Busy came between, so it is spoken again.
    QTest::newRow("another failure is spoken, also back to the first")
        << QStringList{noReceiver, "2v Busy", noReceiver}
        << QStringList{noReceiverSaid + " lamp 2", "error, Busy lamp 2",
                       noReceiverSaid + " lamp 2"};
    // Lamp 1 would put "OK" before a text that tells of trouble, so the text is spoken without the
    // lamp's word. The OK that follows is spoken, as after a failure.
    QTest::newRow("held file each second: once, in its own words, lamp kept")
        << QStringList{start, "1v /air/now.txt acess denied!", "1v /air/now.txt acess denied!",
                       "1v OK"}
        << QStringList{started, "/air/now.txt acess denied!", "-", "OK, OK"};
    QTest::newRow("held file with the red lamp")
        << QStringList{"2v Busy", "2v now.txt acess denied!"}
        << QStringList{"error, Busy lamp 2", "now.txt acess denied! lamp 2"};
    QTest::newRow("song file missing, once")
        << QStringList{start, "3v now.txt not found!", "3v now.txt not found!", "1v OK"}
        << QStringList{started, "song file missing, now.txt not found! lamp 3", "- lamp 3",
                       "OK, OK"};
    QTest::newRow("an empty reply is a failure: the lamp alone")
        << QStringList{"2v "} << QStringList{"error lamp 2"};
    // A skipped song carries the red lamp, but here the tray gets none and no failure begins, so
    // the last OK has nothing to end.
    QTest::newRow("same song again after a success: nothing, and no success after it either")
        << QStringList{start, "1v OK", "2vs", "2vs", "1v OK"}
        << QStringList{started, "-", "-", "-", "-"};
    // The skip leaves the remembered failure alone: the same Busy after it is still a repeat and
    // stays silent, and the OK is still news.
    QTest::newRow("same song again after a failure: the failure lasts")
        << QStringList{start, "2v Busy", "2vs", "2v Busy", "1v OK"}
        << QStringList{started, "error, Busy lamp 2", "- lamp 2", "- lamp 2", "OK, OK"};
    // Answers to commands are spoken even when the same text comes twice running, as with the two
    // saves, unlike a song's routine OK.
    QTest::newRow("the presenter's own commands are answered")
        << QStringList{start,
                       "0v Stopped by User",
                       "0v Configuration data saved!",
                       "0v Configuration data saved!",
                       "1v Last Update OK",
                       "2v ERROR: Test Failed!"}
        << QStringList{started,
                       "neutral, Stopped by User",
                       "neutral, Configuration data saved!",
                       "neutral, Configuration data saved!",
                       "OK, Last Update OK",
                       "error, ERROR: Test Failed! lamp 2"};
    // "Last Update OK" is spoken but leaves the failure standing, so the song's OK after it is
    // spoken too. After the second Busy the start clears the failure, and the last OK is silent.
    QTest::newRow("a DJ message does not end a failure, a start does")
        << QStringList{"2v Busy", "1v Last Update OK", "1v OK", "2v Busy", start, "1v OK"}
        << QStringList{"error, Busy lamp 2",
                       "OK, Last Update OK",
                       "OK, OK",
                       "error, Busy lamp 2",
                       started,
                       "-"};
    // Unlike a start, a stop does not make the next OK routine.
    QTest::newRow("stopped while failing: the next song's OK is news")
        << QStringList{"2v Busy", "0v Stopped by User", "1v OK"}
        << QStringList{"error, Busy lamp 2", "neutral, Stopped by User", "OK, OK"};

    // Changing from one failure to another is spoken but brings no second notification. Only the
    // OK withdraws the first one, and the Busy after it begins a new failure with its own.
    QTest::newRow("hidden: one notification per failure, not per retry")
        << QStringList{"1h Waiting for current song change",
                       "2h ERROR: Connection failed!",
                       "2h ERROR: Connection failed!",
                       "3h now.txt not found!",
                       "2h Busy",
                       "1h OK",
                       "2h Busy"}
        << QStringList{started,
                       noReceiverSaid + " +notify(" + noReceiverSaid + ") lamp 2",
                       "- lamp 2",
                       "song file missing, now.txt not found! lamp 3",
                       "error, Busy lamp 2",
                       "OK, OK +withdraw",
                       "error, Busy +notify(error, Busy) lamp 2"};
    QTest::newRow("hidden, same song again: no notification, none withdrawn")
        << QStringList{"1h Waiting for current song change", "2hs", "2h Busy", "2hs", "1h OK"}
        << QStringList{started, "-", "error, Busy +notify(error, Busy) lamp 2", "- lamp 2",
                       "OK, OK +withdraw"};
    // The OK carries no withdrawal, as no notification was shown for a failure that began with the
    // window visible.
    QTest::newRow("failure begun in sight is not told again once hidden")
        << QStringList{"2v Busy", "2h Busy", "1h OK", "3h now.txt not found!"}
        << QStringList{"error, Busy lamp 2", "- lamp 2", "OK, OK",
                       "song file missing, now.txt not found! +notify(song file missing, "
                       "now.txt not found!) lamp 3"};
    QTest::newRow("auto start still trying while hidden: told once")
        << QStringList{"2h ERROR: Connection failed!", "2h ERROR: Connection failed!",
                       "2h ERROR: Connection failed!"}
        << QStringList{noReceiverSaid + " +notify(" + noReceiverSaid + ") lamp 2", "- lamp 2",
                       "- lamp 2"};
    // The second Busy has the same text as the first, yet is spoken and notified again, because
    // the stop between them made it a new failure.
    QTest::newRow("a stop ends the failure: the next one is told")
        << QStringList{"2h Busy", "0h Stopped by User", "2h Busy"}
        << QStringList{"error, Busy +notify(error, Busy) lamp 2",
                       "neutral, Stopped by User +withdraw",
                       "error, Busy +notify(error, Busy) lamp 2"};
    QTest::newRow("held file while hidden is no lamp and no notification")
        << QStringList{"1h Waiting for current song change", "1h now.txt acess denied!"}
        << QStringList{started, "now.txt acess denied!"};
}

void StatusNoticesTest::reports() {
    QFETCH(QStringList, reports);
    QFETCH(QStringList, expected);
    // Made anew for each row, so no failure is carried over from one row to the next.
    StatusNotices notices;
    QStringList heard;
    for (const QString& line : std::as_const(reports)) {
        heard << describe(notices.report(parseReport(line)));
    }
    // The lists must agree in length as well, so a row needs one expected entry for each report.
    QCOMPARE(heard, expected);
}

void StatusNoticesTest::toolTip_data() {
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("toolTip"); // after the last report
    QTest::newRow("running") << QStringList{"1h Waiting for current song change"}
                             << "Velumar\nWaiting for current song change";
    QTest::newRow("declined") << QStringList{"2h Busy"} << "Velumar\nBusy";
    // With no text to show, the lamp's word takes its place.
    QTest::newRow("empty reply") << QStringList{"2h "} << "Velumar\nerror";
    // The skipped report's own lamp and empty text must not replace the tooltip, which still reads
    // "OK" from the report before.
    QTest::newRow("same song again: what went before stands")
        << QStringList{"1h OK", "2hs"} << "Velumar\nOK";
}

void StatusNoticesTest::toolTip() {
    QFETCH(QStringList, reports);
    QFETCH(QString, toolTip);
    StatusNotices notices;
    QString shown;
    for (const QString& line : std::as_const(reports)) {
        // Overwritten by each report, so only the last tooltip is compared; the earlier ones just
        // build up the state.
        shown = notices.report(parseReport(line)).TrayToolTip;
    }
    QCOMPARE(shown, toolTip);
}

// Runs without an application object, which is enough while the tests use only strings and
// StatusNotices; a test that needs widgets or an event loop would need another main.
QTEST_APPLESS_MAIN(StatusNoticesTest)
#include "tst_StatusNotices.moc"
