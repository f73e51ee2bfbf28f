// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the main window, through Qt's own accessibility interfaces (the
// ones the platform bridges hand on), and the DJ message sent from the keyboard.
#include "WindowTestSupport.h"

#include "support/FakeReceiver.h"
#include "support/Wine.h"
#include "ui/FileNameEdit.h"
#include "ui/UiaNotification.h"

#include <QAccessible>
#include <QFileDialog>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace WindowTest;

namespace {
const QByteArray okReply =
    "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2\r\n\r\nOK";

// The events the widgets send, as a screen reader's bridge would get them.
struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    QVariant value;
    QString name; // the object's name when it was shown
};
QList<SeenEvent> seenEvents;

void recordEvent(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged) {
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    QString name;
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* iface = event->accessibleInterface();
        name = iface ? iface->text(QAccessible::Name) : QString();
    }
    seenEvents.append({event->type(), event->object(), value, name});
}

QList<SeenEvent> eventsFrom(const QObject* object, QAccessible::Event type) {
    QList<SeenEvent> found;
    for (const SeenEvent& seen : std::as_const(seenEvents)) {
        if (seen.object == object && seen.type == type) {
            found.append(seen);
        }
    }
    return found;
}

QAccessibleInterface* accessibleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface && iface->isValid() ? iface : nullptr;
}

// The browse button that the path field draws inside itself.
QToolButton* browseButton(TFileNameEdit* edit) {
    for (auto* button : edit->findChildren<QToolButton*>()) {
        if (button->defaultAction() == edit->browseAction()) {
            return button;
        }
    }
    return nullptr;
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void statusLine_data();
    void statusLine();
    void everyReportIsAnnounced();
    void spokenUnasked_data();
    void spokenUnasked();
    void hiddenWindowShowsNoOldNews();
    void uiaNotification();
    void enterSendsTheMessage_data();
    void enterSendsTheMessage();
    void altDownOpensTheBrowseDialog();

private:
    std::unique_ptr<FakeReceiver> m_receiver;
    std::unique_ptr<TFormQuorvel> m_form;
};

void AccessibilityTest::initTestCase() {
    // Widgets tell of changes only while a screen reader listens: switched on here as a screen
    // reader's first request does. The events then go to the handler, not to the platform.
    QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(bridge);
    bridge->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init() {
    removeSettings();
    seenEvents.clear();
    QAccessible::installUpdateHandler(recordEvent);
    m_receiver = std::make_unique<FakeReceiver>();
    m_receiver->answer(okReply);
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void AccessibilityTest::cleanup() {
    m_form.reset();
    m_receiver.reset();
    QAccessible::installUpdateHandler(nullptr);
    seenEvents.clear();
    removeSettings();
}

void AccessibilityTest::names_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("label"); // the label that names it on screen, if any

    QTest::newRow("host") << "EditHost"
                          << "Host" << QAccessible::EditableText << "Label1";
    QTest::newRow("port") << "EditPort"
                          << "Port" << QAccessible::EditableText << "Label2";
    QTest::newRow("path") << "EditTextFile"
                          << "Path" << QAccessible::EditableText << "Label3";
    QTest::newRow("DJ message") << "EditMessage"
                                << "DJ message" << QAccessible::EditableText << "";
    QTest::newRow("current song") << "MemoCurrentSong"
                                  << "Current song text" << QAccessible::EditableText << "";
    QTest::newRow("send") << "SpeedButtonSend"
                          << "Send" << QAccessible::Button << "";
    QTest::newRow("browse") << "BrowseButton"
                            << "Browse" << QAccessible::Button << "";
    QTest::newRow("adaptor group") << "GroupBoxAdaptor"
                                   << "Velumar" << QAccessible::Grouping << "";
    QTest::newRow("message group") << "GroupBox2"
                                   << "DJ Send Message" << QAccessible::Grouping << "";
    QTest::newRow("file group") << "GroupBoxFile"
                                << "'CurrentSong.txt' File" << QAccessible::Grouping << "";
    QTest::newRow("song group") << "GroupBox3"
                                << "Current Song Text" << QAccessible::Grouping << "";
}

void AccessibilityTest::names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, label);

    QObject* widget = control == QLatin1String("BrowseButton")
                          ? browseButton(m_form->ui->EditTextFile)
                          : m_form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessibleOf(widget);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
    if (!label.isEmpty()) {
        // The label on screen is tied to its field, so a screen reader can go from one to the
        // other.
        QAccessibleInterface* labelIface = accessibleOf(m_form->findChild<QLabel*>(label));
        QVERIFY(labelIface);
        bool labelled = false;
        for (const auto& relation : iface->relations(QAccessible::Label)) {
            labelled = labelled || relation.first->object() == labelIface->object();
        }
        QVERIFY(labelled);
    }
}

void AccessibilityTest::statusLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<bool>("skipped"); // the song was not sent: its title had not changed

    QTest::newRow("running") << "Waiting for current song change" << 1 << "OK"
                             << "OK, Waiting for current song change" << false;
    QTest::newRow("error") << "ERROR: Connection failed!" << 2 << "error"
                           << "error, ERROR: Connection failed!" << false;
    QTest::newRow("file missing") << "C:\\On Air\\CurrentSong.txt not found!" << 3
                                  << "song file missing"
                                  << "song file missing, C:\\On Air\\CurrentSong.txt not found!"
                                  << false;
    QTest::newRow("stopped") << "Stopped by User" << 0 << "neutral"
                             << "neutral, Stopped by User" << false;
    QTest::newRow("empty reply, red lamp") << "" << 2 << "error"
                                           << "error" << false;
    QTest::newRow("same song, not sent again") << "" << 2 << "same song, not sent again"
                                               << "same song, not sent again" << true;
}

void AccessibilityTest::statusLine() {
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QString, lamp);
    QFETCH(QString, heard);
    QFETCH(bool, skipped);
    TStatusBar* bar = m_form->ui->StatusBar1;
    QAccessibleInterface* iface = accessibleOf(bar);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StatusBar);
    // Before any report: the grey lamp, no text.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("neutral"));

    seenEvents.clear();
    m_form->SetStatus(text, icon, skipped);

    QCOMPARE(iface->text(QAccessible::Name), heard);
    QCOMPARE(iface->text(QAccessible::Value), heard);
    QCOMPARE(eventsFrom(bar, QAccessible::NameChanged).size(), 1);
    // No value change: Qt's Windows bridge would speak it at once, routine success included.
    QCOMPARE(eventsFrom(bar, QAccessible::ValueChanged).size(), 0);
    QCOMPARE(statusText(*m_form), text); // what the eye sees is untouched

    // The lamp says the same in its tooltip; the text panel has none.
    const QPoint onLamp = bar->panelRect(0).center();
    QHelpEvent overLamp(QEvent::ToolTip, onLamp, bar->mapToGlobal(onLamp));
    QApplication::sendEvent(bar, &overLamp);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), lamp);
    const QPoint onText = bar->panelRect(1).center();
    QHelpEvent overText(QEvent::ToolTip, onText, bar->mapToGlobal(onText));
    QApplication::sendEvent(bar, &overText);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void AccessibilityTest::everyReportIsAnnounced() {
    // A failed test, twice over with the same outcome: a screen reader hears each of them, and
    // last what the status line shows at the end.
    TStatusBar* bar = m_form->ui->StatusBar1;
    QTemporaryDir dir;
    m_form->ui->EditHost->setText(m_receiver->hostText());
    m_form->ui->EditPort->setText(m_receiver->portText());
    m_form->ui->EditTextFile->setText(dir.filePath(QStringLiteral("missing.txt")));
    seenEvents.clear();
    m_form->ui->ButtonTest->click();
    const qsizetype afterOne = eventsFrom(bar, QAccessible::NameChanged).size();
    QVERIFY(afterOne >= 1);
    m_form->ui->ButtonTest->click();
    QCOMPARE(eventsFrom(bar, QAccessible::NameChanged).size(), 2 * afterOne);
    QCOMPARE(accessibleOf(bar)->text(QAccessible::Name),
             QStringLiteral("error, ERROR: Test Failed!"));
    QCOMPARE(m_receiver->requests().size(), 0);
}

void AccessibilityTest::spokenUnasked_data() {
    // The lamp, a space, the text; "s " a song not sent because its title had not changed.
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("start, routine success, declined song")
        << QStringList{"1 Waiting for current song change", "1 OK", "1 OK", "2 Busy"}
        << QStringList{"OK, Waiting for current song change", "error, Busy"};
    QTest::newRow("no receiver, retried, then OK again")
        << QStringList{"2 ERROR: Connection failed!", "2 ERROR: Connection failed!", "1 OK", "1 OK"}
        << QStringList{"error, ERROR: Connection failed!", "OK, OK"};
    QTest::newRow("same song again after a success and after a failure")
        << QStringList{"1 Waiting for current song change", "1 OK", "s ", "2 Busy", "s ", "1 OK"}
        << QStringList{"OK, Waiting for current song change", "error, Busy", "OK, OK"};
    QTest::newRow("held song file, each second")
        << QStringList{"1 now.txt acess denied!", "1 now.txt acess denied!"}
        << QStringList{"now.txt acess denied!"};
}

void AccessibilityTest::spokenUnasked() {
    QFETCH(QStringList, reports);
    QFETCH(QStringList, spoken);
    TStatusBar* bar = m_form->ui->StatusBar1;
    QWidget* notification = bar->spokenNotification();
    QAccessibleInterface* iface = accessibleOf(notification);
    QVERIFY(iface);
    // Orca speaks a notification shown inside a status bar, wherever the focus is.
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->parent()->object(), bar);
    QVERIFY(notification->size().isEmpty()); // nothing to see

    m_form->ui->EditHost->setFocus(); // the focus stays where the user left it
    seenEvents.clear();
    for (const QString& report : std::as_const(reports)) {
        const bool skipped = report.at(0) == QLatin1Char('s');
        m_form->SetStatus(report.mid(2), skipped ? 2 : report.at(0).digitValue(), skipped);
    }
    QStringList heard;
    for (const SeenEvent& shown : eventsFrom(notification, QAccessible::ObjectShow))
        heard << shown.name;
    QCOMPARE(heard, spoken);
    QCOMPARE(m_form->focusWidget(), m_form->ui->EditHost);
}

void AccessibilityTest::hiddenWindowShowsNoOldNews() {
    // Nothing is shown while the window is hidden, and showing it again repeats nothing.
    TStatusBar* bar = m_form->ui->StatusBar1;
    m_form->SetStatus(QStringLiteral("Busy"), 2);
    m_form->hide();
    m_form->SetStatus(QStringLiteral("ERROR: Connection failed!"), 2);
    seenEvents.clear();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(eventsFrom(bar->spokenNotification(), QAccessible::ObjectShow).isEmpty());
    m_form->SetStatus(QStringLiteral("OK"), 1);
    const auto shown = eventsFrom(bar->spokenNotification(), QAccessible::ObjectShow);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().name, QStringLiteral("OK, OK"));
}

void AccessibilityTest::uiaNotification() {
#ifndef Q_OS_WIN
    QCOMPARE(RaiseUiaNotification(*m_form, QStringLiteral("error, Busy")),
             UiaNotificationResult::NotWindows);
#else
    const UiaNotificationResult result =
        RaiseUiaNotification(*m_form, QStringLiteral("error, Busy"));
    // Windows 10 1709 and later have the notification event; Wine's uiautomationcore (8.0) does
    // not export it, so there the program does without, as older Windows does.
    const bool exported = ::GetProcAddress(::LoadLibraryW(L"UIAutomationCore.dll"),
                                           "UiaRaiseNotificationEvent") != nullptr;
    if (!exported) {
        QCOMPARE(result, UiaNotificationResult::NotAvailable);
        if (runningUnderWine())
            QSKIP("Wine's uiautomationcore has no UiaRaiseNotificationEvent: the program does "
                  "without, as on Windows before 10 1709");
        QSKIP("this Windows has no UiaRaiseNotificationEvent (before 10 1709)");
    }
    QCOMPARE(result, UiaNotificationResult::Raised);
#endif
}

void AccessibilityTest::enterSendsTheMessage_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("repeats"); // presses of a held key after the first
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("status");

    QTest::newRow("Return") << int(Qt::Key_Return) << "Back in five" << 0 << 1 << "Last Update OK";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "Back in five" << 0 << 1
                                  << "Last Update OK";
    QTest::newRow("held Return") << int(Qt::Key_Return) << "Back in five" << 3 << 1
                                 << "Last Update OK";
    QTest::newRow("empty message")
        << int(Qt::Key_Return) << "" << 0 << 0 << "ERROR: Sending empty DJ Message";
}

void AccessibilityTest::enterSendsTheMessage() {
    QFETCH(int, key);
    QFETCH(QString, message);
    QFETCH(int, repeats);
    QFETCH(int, requests);
    QFETCH(QString, status);
    m_form->ui->EditHost->setText(m_receiver->hostText());
    m_form->ui->EditPort->setText(m_receiver->portText());
    QLineEdit* edit = m_form->ui->EditMessage;
    edit->setText(message);
    edit->setFocus();

    QTest::keyPress(edit, Qt::Key(key));
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(edit, &again);
    }
    QTest::keyRelease(edit, Qt::Key(key));

    QCOMPARE(m_receiver->requests().size(), requests);
    if (requests > 0) {
        QVERIFY(m_receiver->requests().first().startsWith("GET /?title=Back in five&songtype=A"));
    }
    QCOMPARE(statusText(*m_form), status);
    QCOMPARE(m_form->focusWidget(), edit);
}

void AccessibilityTest::altDownOpensTheBrowseDialog() {
    // Qt's own dialog, which a test can see; Windows' native one is out of its reach.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const auto restore =
        qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); });
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    TFileNameEdit* edit = m_form->ui->EditTextFile;
    edit->setFocus();
    bool opened = false;
    QObject watching; // ends the watch with this test, should the dialog never come
    QTimer::singleShot(0, &watching, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        if (dialog) {
            dialog->reject();
        }
    });
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(opened);
    QCOMPARE(m_form->focusWidget(), edit);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_Accessibility.moc"
