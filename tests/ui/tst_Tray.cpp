// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon and the window's visibility, against a real tray host on the test display.
#include "WindowTestSupport.h"

#include "support/FakeReceiver.h"
#include "support/Wine.h"
#include "ui/ProgramIcon.h"
#include "ui/UF_About.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

#ifdef Q_OS_WIN
#include <future>

#include <windows.h>

#include <shellapi.h>
#endif

using namespace WindowTest;

namespace {
#ifdef Q_OS_WIN
// Qt's window for the icon's notifications from the shell, in this thread.
HWND trayMessageWindow() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM result) {
            wchar_t title[64] = {};
            ::GetWindowTextW(hwnd, title, 64);
            if (QString::fromWCharArray(title) != QLatin1String("QTrayIconMessageWindow"))
                return TRUE;
            *reinterpret_cast<HWND*>(result) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Sends a notification as the shell does for an icon registered with NOTIFYICON_VERSION_4 (the
// event and the icon's id in lParam, the point in wParam), from another thread as the shell's
// comes from another process, and returns once the icon's window has handled it.
bool notifyAsTheShell(HWND window, WORD event, QPoint point) {
    constexpr UINT QtTrayCallbackMessage = WM_APP + 101;
    auto sent = std::async(std::launch::async, [=] {
        ::SendMessageW(window, QtTrayCallbackMessage, MAKEWPARAM(WORD(point.x()), WORD(point.y())),
                       MAKELPARAM(event, 0));
    });
    return QTest::qWaitFor(
        [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000);
}
#endif

QByteArray replyWith(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

#ifndef Q_OS_WIN
// Qt's balloon at an XEmbed tray icon, while it shows.
QWidget* shownBalloon() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            return widget;
    }
    return nullptr;
}
#endif

// The tray icon at 32 pixels: what is in the lower right corner, where the lamp goes, and whether
// the rest is the plain program icon.
struct TrayPicture {
    QString corner; // "red", "yellow" or "icon"
    bool restIsPlain = false;
};

QString colourName(QColor colour) {
    if (colour.red() > 150 && colour.green() < 110 && colour.blue() < 110)
        return QStringLiteral("red");
    if (colour.red() > 150 && colour.green() > 150 && colour.blue() < 120)
        return QStringLiteral("yellow");
    return QStringLiteral("other");
}

TrayPicture trayPicture(const QSystemTrayIcon& icon) {
    const QImage shown =
        icon.icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage plain =
        ProgramIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    TrayPicture picture;
    const QRect lampQuarter(16, 16, 16, 16);
    bool cornerIsPlain = true;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!lampQuarter.contains(x, y) && shown.pixel(x, y) != plain.pixel(x, y))
                return picture;
            cornerIsPlain = cornerIsPlain && shown.pixel(x, y) == plain.pixel(x, y);
        }
    }
    picture.restIsPlain = true;
    picture.corner = cornerIsPlain ? QStringLiteral("icon") : colourName(shown.pixelColor(24, 25));
    return picture;
}

#ifndef Q_OS_WIN
// The window the tray host embeds: the tray icon's own, in this process.
QWidget* trayIconWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QSystemTrayIconSys") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}
#endif
} // namespace

class TrayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void iconIsInTheTray();
    void hideCommands_data();
    void hideCommands();
    void doubleClickToggles();
    void shellNotifications_data();
    void shellNotifications();
    void keySelectWhileMenuIsOpen();
    void hideWhileHiddenAndShowWhileShownChangeNothing();
    void trayMenuWorksWhileAboutBoxIsOpen();
    void exitEndsTheProgram();
    void lampAndToolTipFollowReports_data();
    void lampAndToolTipFollowReports();
    void oneNotificationPerFailure();
    void sameSongAgainIsNoFailure_data();
    void sameSongAgainIsNoFailure();
    void recoveryWithdrawsTheNotification();

private:
    // The adaptor running against `receiver` with the song file in `dir`, the window hidden.
    void runHidden(const FakeReceiver& receiver, const QTemporaryDir& dir);

    std::unique_ptr<TFormQuorvel> m_form;
};

void TrayTest::init() {
    removeSettings();
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TrayTest::cleanup() {
    m_form.reset();
    removeSettings();
}

void TrayTest::iconIsInTheTray() {
    // The tray host may still be taking the tray when a busy machine starts the test.
    QTRY_VERIFY2_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(),
                              "the test display needs a tray host", 10000);
    QSystemTrayIcon* icon = m_form->JvTrayIcon1;
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->toolTip(), QStringLiteral("Velumar"));
    QCOMPARE(icon->contextMenu(), m_form->PopupMenuTray);
    QVERIFY(!icon->icon().isNull());
    // Windows' shell tells where its icons are; Wine's does not.
    if (runningUnderWine() && !QTest::qWaitFor([&] { return icon->geometry().isValid(); }, 2000))
        QSKIP("Wine's shell does not tell the icon's place (Windows' does)");
    QTRY_VERIFY(icon->geometry().isValid()); // embedded by the tray host, or placed by the shell
}

void TrayTest::hideCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("tray Hide") << "tray";
    QTest::newRow("Ctrl+H") << "shortcut";
    QTest::newRow("minimize") << "minimize";
}

void TrayTest::hideCommands() {
    QFETCH(QString, command);
    if (command == QLatin1String("tray")) {
        m_form->Minimize1->trigger();
    } else if (command == QLatin1String("shortcut")) {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::keySequence(m_form.get(), QKeySequence(QStringLiteral("Ctrl+H")));
    } else {
        m_form->showMinimized();
    }
    QTRY_VERIFY(!m_form->isVisible());
    QVERIFY(!m_form->isMinimized());
    QVERIFY(m_form->JvTrayIcon1->isVisible());

    m_form->Restore1->trigger();
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_form->isMinimized());
}

void TrayTest::doubleClickToggles() {
    QSystemTrayIcon* icon = m_form->JvTrayIcon1;
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(m_form->isVisible()); // a single click does nothing
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(!m_form->isVisible());
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(!m_form->isVisible());
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(m_form->isVisible());
}

void TrayTest::shellNotifications_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("menuOpens");
#ifndef Q_OS_WIN
    QSKIP("the shell's notifications are Windows'");
#else
    QTest::newRow("Enter or Space on the icon") << int(NIN_KEYSELECT) << true;
    QTest::newRow("context-menu key or right click") << int(WM_CONTEXTMENU) << true;
    QTest::newRow("left click") << int(NIN_SELECT) << false;
    QTest::newRow("left button up") << int(WM_LBUTTONUP) << false;
#endif
}

void TrayTest::shellNotifications() {
#ifdef Q_OS_WIN
    QFETCH(int, event);
    QFETCH(bool, menuOpens);
    const HWND window = trayMessageWindow();
    QVERIFY(window);
    QMenu* menu = m_form->PopupMenuTray;
    const QPoint point(300, 200);
    QVERIFY(notifyAsTheShell(window, WORD(event), point));
    if (menuOpens) {
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 2000);
        QCOMPARE(menu->geometry().topLeft(), point); // at the point the shell gives
        if (event == NIN_KEYSELECT)                  // so that the keys reach it, not the taskbar
            QCOMPARE(::GetForegroundWindow(), reinterpret_cast<HWND>(menu->winId()));
        menu->hide();
    } else {
        QTest::qWait(100);
        QVERIFY(!menu->isVisible());
    }
    QVERIFY(m_form->isVisible()); // no notification but a double click toggles the window
#endif
}

void TrayTest::keySelectWhileMenuIsOpen() {
#ifndef Q_OS_WIN
    QSKIP("the shell's notifications are Windows'");
#else
    const HWND window = trayMessageWindow();
    QVERIFY(window);
    QMenu* menu = m_form->PopupMenuTray;
    QVERIFY(notifyAsTheShell(window, NIN_KEYSELECT, QPoint(300, 200)));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 2000);
    QVERIFY(notifyAsTheShell(window, NIN_KEYSELECT, QPoint(500, 400)));
    QTest::qWait(100);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->geometry().topLeft(), QPoint(300, 200)); // neither moved nor reopened
    menu->hide();
#endif
}

void TrayTest::hideWhileHiddenAndShowWhileShownChangeNothing() {
    const QPoint position = m_form->pos();
    m_form->Restore1->trigger();
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->pos(), position);
    m_form->Minimize1->trigger();
    m_form->Minimize1->trigger();
    QVERIFY(!m_form->isVisible());
    m_form->Restore1->trigger();
    QVERIFY(m_form->isVisible());
}

void TrayTest::trayMenuWorksWhileAboutBoxIsOpen() {
    QStringList seen;
    int boxes = 0;
    // Inside the first box's modal loop: the tray's About opens a second box over the first,
    // and Hide still hides the main window.
    QTimer::singleShot(100, this, [&] {
        auto* first = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        QVERIFY(first);
        ++boxes;
        QTimer::singleShot(100, this, [&, first] {
            auto* second = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            QVERIFY(second && second != first);
            ++boxes;
            second->accept();
        });
        m_form->About1->trigger();
        QMenu* menu = m_form->PopupMenuTray;
#ifdef Q_OS_WIN
        // Input, not calls: the shell's request for the menu (a right click or the context-menu
        // key), and a click on Hide.
        const HWND iconWindow = trayMessageWindow();
        if (!iconWindow || !notifyAsTheShell(iconWindow, WM_CONTEXTMENU, QPoint(300, 200))) {
            first->accept();
            QFAIL("the tray icon's window did not take the shell's request");
        }
#else
        // Input, not calls: a right click on the tray icon's own window opens the menu, and a
        // click on Hide hides the main window.
        QWidget* iconWindow = trayIconWindow();
        if (!iconWindow) {
            first->accept(); // end the box's loop, or the test would wait for good
            QFAIL("the tray icon has no window of its own");
        }
        QTest::mouseClick(iconWindow, Qt::RightButton, {}, iconWindow->rect().center());
#endif
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 2000);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(m_form->Minimize1).center());
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);
        seen << (m_form->isVisible() ? "shown" : "hidden");
        first->accept();
    });
    m_form->Avbout1Click();
    QCOMPARE(boxes, 2);
    QCOMPARE(seen, QStringList{"hidden"});
    QVERIFY(QApplication::topLevelWidgets().size() > 0);
    QCOMPARE(m_form->findChildren<TAboutBox*>().size(), 0); // not owned by the main window
}

void TrayTest::exitEndsTheProgram() {
    QSignalSpy closed(m_form.get(), &TFormQuorvel::Closed);
    m_form->Minimize1->trigger();
    m_form->Exit2->trigger();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_form->FNotifier);
    QVERIFY(!m_form->JvTrayIcon1->isVisible());
}

void TrayTest::lampAndToolTipFollowReports_data() {
    QTest::addColumn<QStringList>("reports"); // lamp, a space, the text
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("before any report") << QStringList{} << "icon"
                                       << "Velumar";
    QTest::newRow("running") << QStringList{"1 Waiting for current song change", "1 OK"} << "icon"
                             << "Velumar\nOK";
    QTest::newRow("declined") << QStringList{"1 OK", "2 Busy"} << "red"
                              << "Velumar\nBusy";
    QTest::newRow("no receiver, retried")
        << QStringList{"2 ERROR: Connection failed!", "2 ERROR: Connection failed!"} << "red"
        << "Velumar\nERROR: Connection failed!";
    QTest::newRow("song file missing") << QStringList{"3 /air/now.txt not found!"} << "yellow"
                                       << "Velumar\n/air/now.txt not found!";
    QTest::newRow("held file keeps the lamp")
        << QStringList{"3 now.txt not found!", "3 now.txt acess denied!"} << "yellow"
        << "Velumar\nnow.txt acess denied!";
    QTest::newRow("empty reply") << QStringList{"2 "} << "red"
                                 << "Velumar\nerror";
    QTest::newRow("first success: plain again")
        << QStringList{"2 Busy", "3 now.txt not found!", "1 OK"} << "icon"
        << "Velumar\nOK";
    QTest::newRow("stopped") << QStringList{"2 Busy", "0 Stopped by User"} << "icon"
                             << "Velumar\nStopped by User";
}

void TrayTest::lampAndToolTipFollowReports() {
    QFETCH(QStringList, reports);
    QFETCH(QString, corner);
    QFETCH(QString, toolTip);
    m_form->Minimize1->trigger();
    for (const QString& report : std::as_const(reports))
        m_form->SetStatus(report.mid(2), report.at(0).digitValue());
    const TrayPicture picture = trayPicture(*m_form->JvTrayIcon1);
    QVERIFY2(picture.restIsPlain, "only the lower right corner may differ from the program icon");
    QCOMPARE(picture.corner, corner);
    QCOMPARE(m_form->JvTrayIcon1->toolTip(), toolTip);
    QVERIFY(m_form->JvTrayIcon1->isVisible());
}

void TrayTest::oneNotificationPerFailure() {
    // A running adaptor in the tray whose receiver goes away: its retries fail the same way, a
    // missing song file follows, and the receiver comes back. One notification, for the start.
    QTemporaryDir dir;
    const QString songPath = dir.filePath(QStringLiteral("CurrentSong.txt"));
    const quint16 port = FakeReceiver::unusedPort();
    auto receiver = std::make_unique<FakeReceiver>(FakeReceiver::Family::IPv4, port);
    receiver->answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    m_form->FDelivery.setSchedule(RetrySchedule({100, 100, 100}));
    m_form->FRequestTimeouts = HttpTimeouts{1000, 500, 1500};
    m_form->ui->EditHost->setText(receiver->hostText());
    m_form->ui->EditPort->setText(receiver->portText());
    m_form->ui->EditTextFile->setText(songPath);
    TestFiles::writeFile(songPath, "First Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    QSignalSpy told(m_form.get(), &TFormQuorvel::TrayMessageShown);
    m_form->Minimize1->trigger();
    QVERIFY(!m_form->isVisible());

    receiver.reset();
    TestFiles::writeFile(songPath, "Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("ERROR: Connection failed!"),
                              5000);
    QTest::qWait(800); // several retries, each failing the same way
    QFile::remove(songPath);
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("CurrentSong.txt not found!"),
                              5000);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), QStringLiteral("error, ERROR: Connection failed!"));
    QCOMPARE(trayPicture(*m_form->JvTrayIcon1).corner, QStringLiteral("yellow"));

#ifndef Q_OS_WIN
    // On an XEmbed tray Qt shows the notification as a balloon at the icon; a click on it brings
    // the window.
    QWidget* balloon = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            balloon = widget;
    }
    QVERIFY2(balloon, "no notification at the tray icon");
    QTest::mouseClick(balloon, Qt::LeftButton, {}, balloon->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(m_form->isVisible(), 2000);
#else
    // What Windows' shell does with it is out of the test's reach (Wine shows no balloon to see).
    m_form->Restore1->trigger();
#endif
    QCOMPARE(told.size(), 1);
}

void TrayTest::runHidden(const FakeReceiver& receiver, const QTemporaryDir& dir) {
    const QString songPath = dir.filePath(QStringLiteral("CurrentSong.txt"));
    m_form->FRequestTimeouts = HttpTimeouts{1000, 500, 1500};
    m_form->ui->EditHost->setText(receiver.hostText());
    m_form->ui->EditPort->setText(receiver.portText());
    m_form->ui->EditTextFile->setText(songPath);
    TestFiles::writeFile(songPath, "First Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
    m_form->Minimize1->trigger();
    QVERIFY(!m_form->isVisible());
}

void TrayTest::sameSongAgainIsNoFailure_data() {
    QTest::addColumn<QByteArray>("answer"); // the receiver's answer to the song before
    QTest::addColumn<QString>("corner");
    QTest::addColumn<int>("told");             // tray notifications
    QTest::addColumn<QString>("spoken");       // the last thing spoken
    QTest::addColumn<QString>("spokenOnceOK"); // ... once the next song is taken

    QTest::newRow("after a success")
        << QByteArray("OK") << "icon" << 0 << "OK, Waiting for current song change"
        << "OK, Waiting for current song change";
    QTest::newRow("after a failure") << QByteArray("Busy") << "red" << 1 << "error, Busy"
                                     << "OK, OK";
}

void TrayTest::sameSongAgainIsNoFailure() {
    // The playout program writes the song on the air again: nothing goes out, and the status line
    // shows the red lamp without a text. The tray and the screen reader see no failure in it, and
    // no end of the failure before it either.
    QFETCH(QByteArray, answer);
    QFETCH(QString, corner);
    QFETCH(int, told);
    QFETCH(QString, spoken);
    QFETCH(QString, spokenOnceOK);
    QTemporaryDir dir;
    FakeReceiver receiver;
    receiver.answer(replyWith("OK"));
    runHidden(receiver, dir);
    QSignalSpy notifications(m_form.get(), &TFormQuorvel::TrayMessageShown);
    const QString songPath = dir.filePath(QStringLiteral("CurrentSong.txt"));

    receiver.answer(replyWith(answer));
    TestFiles::writeFile(songPath, "Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QString::fromLatin1(answer), 5000);
    QVERIFY(receiver.waitForRequests(2, 5000));
    TestFiles::writeFile(songPath, "Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QString(), 5000);
    QCOMPARE(m_form->StatusIcon, 2);
    QCOMPARE(receiver.requests().size(), 2); // the song went out once
    QCOMPARE(trayPicture(*m_form->JvTrayIcon1).corner, corner);
    QCOMPARE(m_form->JvTrayIcon1->toolTip(), QStringLiteral("Velumar\n") + answer);
    QCOMPARE(notifications.size(), told);
    QCOMPARE(m_form->ui->StatusBar1->spokenText(), spoken);

    receiver.answer(replyWith("OK"));
    TestFiles::writeFile(songPath, "Third Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("OK"), 5000);
    QCOMPARE(m_form->ui->StatusBar1->spokenText(), spokenOnceOK);
    QCOMPARE(trayPicture(*m_form->JvTrayIcon1).corner, QStringLiteral("icon"));
}

void TrayTest::recoveryWithdrawsTheNotification() {
    // A song declined while the window is hidden is told by a notification; once the next song is
    // taken, the notification goes, not left to say that something fails.
    QTemporaryDir dir;
    FakeReceiver receiver;
    receiver.answer(replyWith("OK"));
    runHidden(receiver, dir);
    QSignalSpy notifications(m_form.get(), &TFormQuorvel::TrayMessageShown);
    const QString songPath = dir.filePath(QStringLiteral("CurrentSong.txt"));

    receiver.answer(replyWith("Busy"));
    TestFiles::writeFile(songPath, "Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(notifications.size(), 1, 5000);
    QCOMPARE(notifications.first().first().toString(), QStringLiteral("error, Busy"));
#ifndef Q_OS_WIN
    QTRY_VERIFY2_WITH_TIMEOUT(shownBalloon(), "no notification at the tray icon", 5000);
#endif

    receiver.answer(replyWith("OK"));
    TestFiles::writeFile(songPath, "Third Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_form), QStringLiteral("OK"), 5000);
    QCOMPARE(notifications.size(), 2);
    QCOMPARE(notifications.last().first().toString(), QString()); // withdrawn
#ifndef Q_OS_WIN
    // On an XEmbed tray Qt's balloon goes at once.
    QVERIFY(!shownBalloon());
    QVERIFY(!m_form->isVisible());
#else
    // Windows' shell takes the empty message as the removal of the balloon; Wine shows no balloon
    // to look at, so there the test sees the program's request alone.
    if (runningUnderWine())
        QSKIP("Wine shows no balloon to look at: checked as far as the request to Qt");
#endif
}

QTEST_MAIN(TrayTest)
#include "tst_Tray.moc"
