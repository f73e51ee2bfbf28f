// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user sees it: layout, menus, the status line, the port field, browsing.
#include "WindowTestSupport.h"

#include "ui/ErrorGuard.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QtTest>

using namespace WindowTest;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowFrame();
    void tabOrder();
    void mainMenu();
    void trayMenu();
    void startsIdleAndBlank();

    void statusLineDrawsTheLampOnButtonFace_data();
    void statusLineDrawsTheLampOnButtonFace();
    void statusTextIsKeptWhole();

    void portFilter_data();
    void portFilter();
    void portFilterRefusesPaste();
    void longLoadedPortIsShownWhole();

    void errorBoxText_data();
    void errorBoxText();

    void browsePutsThePathUnquoted();

private:
    std::unique_ptr<TFormQuorvel> m_form;
};

void MainWindowTest::init() {
    removeSettings();
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void MainWindowTest::cleanup() {
    m_form.reset();
    removeSettings();
}

void MainWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("GroupBoxAdaptor") << "GroupBoxAdaptor"
                                     << "CentralWidget" << QRect(8, 8, 270, 161) << "Velumar";
    QTest::newRow("Label1") << "Label1"
                            << "GroupBoxAdaptor" << QRect(10, 28, 26, 13) << "Host:";
    QTest::newRow("EditHost") << "EditHost"
                              << "GroupBoxAdaptor" << QRect(48, 25, 209, 21) << "";
    QTest::newRow("Label2") << "Label2"
                            << "GroupBoxAdaptor" << QRect(10, 60, 24, 13) << "Port:";
    QTest::newRow("EditPort") << "EditPort"
                              << "GroupBoxAdaptor" << QRect(48, 57, 65, 21) << "";
    QTest::newRow("CheckBoxAutoStart")
        << "CheckBoxAutoStart"
        << "GroupBoxAdaptor" << QRect(152, 59, 105, 17) << "Auto start on load";
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << "GroupBoxAdaptor" << QRect(10, 91, 247, 58) << "DJ Send Message";
    QTest::newRow("EditMessage") << "EditMessage"
                                 << "GroupBox2" << QRect(12, 24, 153, 21) << "";
    QTest::newRow("SpeedButtonSend") << "SpeedButtonSend"
                                     << "GroupBox2" << QRect(171, 24, 68, 21) << "Send";
    QTest::newRow("GroupBoxFile") << "GroupBoxFile"
                                  << "CentralWidget" << QRect(8, 180, 270, 125)
                                  << "'CurrentSong.txt' File";
    QTest::newRow("Label3") << "Label3"
                            << "GroupBoxFile" << QRect(10, 24, 26, 13) << "Path:";
    QTest::newRow("EditTextFile") << "EditTextFile"
                                  << "GroupBoxFile" << QRect(48, 20, 209, 21) << "";
    QTest::newRow("GroupBox3") << "GroupBox3"
                               << "GroupBoxFile" << QRect(10, 55, 247, 58) << "Current Song Text";
    QTest::newRow("MemoCurrentSong") << "MemoCurrentSong"
                                     << "GroupBox3" << QRect(12, 24, 221, 21) << "";
    QTest::newRow("ButtonStart") << "ButtonStart"
                                 << "CentralWidget" << QRect(18, 316, 125, 25)
                                 << "Start Auto Update";
    QTest::newRow("ButtonTest") << "ButtonTest"
                                << "CentralWidget" << QRect(160, 316, 105, 25) << "Test Adaptor";
}

void MainWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    auto* widget = m_form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QString text;
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        text = box->title();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
    }
    QCOMPARE(text, caption);
}

void MainWindowTest::windowFrame() {
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Velumar 1.0"));
    // 288 x 367 below the menu bar, the status bar along the bottom 19 pixels of it.
    const int menuHeight = m_form->menuBar()->height();
    QCOMPARE(m_form->size(), QSize(288, menuHeight + 367));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->ui->StatusBar1->geometry(), QRect(0, menuHeight + 348, 288, 19));
    QCOMPARE(m_form->ui->CentralWidget->geometry(), QRect(0, menuHeight, 288, 348));
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form->font().pixelSize(), 11);
    QVERIFY(m_form->ui->MemoCurrentSong->isReadOnly());
    QCOMPARE(m_form->ui->MemoCurrentSong->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(m_form->ui->SpeedButtonSend->focusPolicy(), Qt::NoFocus);
    QVERIFY(!m_form->windowIcon().isNull());
    // The program's own style: on Windows the native one, whose plugin the tests find in Qt's
    // folder and the packages carry beside the program.
    QCOMPARE(m_form->style()->name(), ProgramStyleName().toLower());
#ifdef Q_OS_WIN
    QCOMPARE(m_form->style()->name(), QStringLiteral("windowsvista"));
#endif
}

void MainWindowTest::tabOrder() {
    const QStringList expected = {"ButtonStart",  "ButtonTest",     "EditHost",
                                  "EditPort",     "EditMessage",    "CheckBoxAutoStart",
                                  "EditTextFile", "MemoCurrentSong"};
    QStringList chain;
    QWidget* widget = m_form->ui->ButtonStart;
    for (int i = 0; i < expected.size(); ++i) {
        chain << widget->objectName();
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) ||
                 !expected.contains(widget->objectName()));
    }
    QCOMPARE(chain, expected);
    QCOMPARE(widget->objectName(), QStringLiteral("ButtonStart"));
}

void MainWindowTest::mainMenu() {
    const QList<QAction*> menus = m_form->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Help"));

    QStringList file;
    for (QAction* action : menus[0]->menu()->actions()) {
        if (!action->isVisible())
            continue; // not offered by this build
        file << (action->isSeparator()
                     ? QStringLiteral("-")
                     : action->text() + QLatin1Char('|') + action->shortcut().toString());
    }
    // The destinations', the metrics file's and the language's entries come after Save Settings;
    // the others keep order and shortcuts.
    QCOMPARE(file, (QStringList{"&Save Settings|Ctrl+S", "&Destinations...|", "&Metrics file...|",
                                "&Language|", "-", "&Hide window|Ctrl+H", "&Exit|Alt+F4"}));
    QCOMPARE(menus[1]->menu()->actions().size(), 1);
    QCOMPARE(menus[1]->menu()->actions()[0]->text(), QStringLiteral("&About..."));
}

void MainWindowTest::trayMenu() {
    QStringList entries;
    for (QAction* action : m_form->PopupMenuTray->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->objectName() + ' ' + action->text());
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(entries, (QStringList{"StartAdaptor1 Start Adaptor", "-", "About1 About",
                                   "Restore1 Show", "Minimize1 Hide", "-", "Exit2 Exit"}));
}

void MainWindowTest::startsIdleAndBlank() {
    // The edits have no text of their own: they stay empty until the settings are loaded.
    const TFormQuorvel unshown;
    for (const QLineEdit* edit : unshown.findChildren<QLineEdit*>()) {
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
    QCOMPARE(statusText(*m_form), QString());
    QCOMPARE(m_form->StatusIcon, 0);
    QVERIFY(!m_form->Running());
    QCOMPARE(m_form->focusWidget(), m_form->ui->ButtonStart);
    // No settings file: the defaults, and still no file.
    QCOMPARE(m_form->ui->EditHost->text(), QStringLiteral("http://localhost"));
    QCOMPARE(m_form->ui->EditPort->text(), QStringLiteral("8181"));
    QCOMPARE(m_form->ui->EditTextFile->text(), QString());
    QCOMPARE(m_form->ui->EditMessage->text(), QString());
    QVERIFY(!m_form->ui->CheckBoxAutoStart->isChecked());
    QVERIFY(!QFile::exists(settingsPath()));
}

void MainWindowTest::statusLineDrawsTheLampOnButtonFace_data() {
    QTest::addColumn<int>("icon");
    for (int icon = 0; icon < 4; ++icon) {
        QTest::addRow("lamp %d", icon) << icon;
    }
}

void MainWindowTest::statusLineDrawsTheLampOnButtonFace() {
    QFETCH(int, icon);
    TStatusBar* bar = m_form->ui->StatusBar1;
    m_form->SetStatus(QStringLiteral("Some report"), icon);
    QCOMPARE(m_form->StatusIcon, icon);
    QCOMPARE(statusText(*m_form), QStringLiteral("Some report"));

    const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage lamp = QImage(QStringLiteral(":/lamps/lamp%1.png").arg(icon))
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(lamp.size(), QSize(15, 13));
    const QRect panel = bar->panelRect(0);
    const QPoint origin = panel.topLeft() + QPoint(1, 1);
    for (int y = 0; y < lamp.height(); ++y) {
        for (int x = 0; x < lamp.width(); ++x) {
            QCOMPARE(shot.pixel(origin + QPoint(x, y)), lamp.pixel(x, y));
        }
    }
    // Left of the lamp lies the button face, its white ground drawn as a full block.
    QCOMPARE(QColor(shot.pixel(panel.topLeft())), bar->palette().color(QPalette::Button));
    QCOMPARE(QColor(lamp.pixel(0, 0)), QColor(Qt::white));
}

void MainWindowTest::statusTextIsKeptWhole() {
    const QString longText = QStringLiteral("ERROR: ") + QString(300, QLatin1Char('x'));
    m_form->SetStatus(longText, 2);
    m_form->SetStatus(QString(), 2);
    QCOMPARE(statusText(*m_form), QString());
    m_form->SetStatus(longText, 2);
    QCOMPARE(statusText(*m_form), longText);
    QCOMPARE(m_form->ui->StatusBar1->panelRect(1).width(), 500);
}

void MainWindowTest::portFilter_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");

    QTestEventList typed;
    typed.addKeyClicks(QStringLiteral("80a8"));
    QTest::newRow("letters are dropped") << "" << typed << "808";

    QTestEventList five;
    five.addKeyClicks(QStringLiteral("12345"));
    QTest::newRow("four characters at most") << "" << five << "1234";

    QTestEventList back;
    back.addKeyClick(Qt::Key_Backspace);
    back.addKeyClicks(QStringLiteral("9"));
    QTest::newRow("backspace deletes before the caret") << "8181" << back << "8189";

    QTestEventList controls;
    controls.addKeyClick(Qt::Key_Return);
    controls.addKeyClick(Qt::Key_Space);
    controls.addKeyClicks(QStringLiteral("-+."));
    controls.addKeyClick(Qt::Key_C, Qt::ControlModifier);
    controls.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    QTest::newRow("controls and signs are dropped") << "81" << controls << "81";

    QTestEventList moving;
    moving.addKeyClick(Qt::Key_Home);
    moving.addKeyClick(Qt::Key_Delete);
    moving.addKeyClicks(QStringLiteral("7"));
    QTest::newRow("keys without a character still work") << "181" << moving << "781";
}

void MainWindowTest::portFilter() {
    QFETCH(QString, start);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);
    QLineEdit* port = m_form->ui->EditPort;
    port->setText(start);
    port->setFocus();
    port->end(false);
    keys.simulate(port);
    QCOMPARE(port->text(), expected);
}

void MainWindowTest::portFilterRefusesPaste() {
    QLineEdit* port = m_form->ui->EditPort;
    port->clear();
    port->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(port, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(port, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(port->text(), QString());
    QCOMPARE(port->contextMenuPolicy(), Qt::NoContextMenu);
    QChar digit(u'5');
    QCOMPARE(TFormQuorvel::EditPortKeyPress(digit), true);
    QChar enter(13);
    QCOMPARE(TFormQuorvel::EditPortKeyPress(enter), false);
    QCOMPARE(enter, QChar(0));
}

void MainWindowTest::longLoadedPortIsShownWhole() {
    m_form.reset();
    writeSettings("<Configuration><Adaptor1 Port=\"65535\"/></Configuration>");
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QLineEdit* port = m_form->ui->EditPort;
    QCOMPARE(port->text(), QStringLiteral("65535"));
    port->setFocus();
    port->end(false);
    QTest::keyClicks(port, QStringLiteral("1"));
    QCOMPARE(port->text(), QStringLiteral("65535"));
    QTest::keyClick(port, Qt::Key_Backspace);
    QTest::keyClick(port, Qt::Key_Backspace);
    QTest::keyClicks(port, QStringLiteral("12"));
    QCOMPARE(port->text(), QStringLiteral("6551"));
}

void MainWindowTest::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "File to watch doesn't exist"
                                             << "File to watch doesn't exist.";
    QTest::newRow("digit gets a full stop") << "Line: 3"
                                            << "Line: 3.";
    QTest::newRow("full stop stays single") << "Done."
                                            << "Done.";
    QTest::newRow("exclamation mark kept") << "Failed!"
                                           << "Failed!";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void MainWindowTest::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void MainWindowTest::browsePutsThePathUnquoted() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("On Air Folder")));
    const QString song = dir.filePath(QStringLiteral("On Air Folder/Current Song.txt"));
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    TFileNameEdit* edit = m_form->ui->EditTextFile;
    edit->setText(dir.filePath(QStringLiteral("On Air Folder/old.txt")));
    QString startFolder;
    QStringList filters;
    // Qt's own dialog, which a test can drive; Windows' native one takes no orders from it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const auto restore =
        qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); });
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        startFolder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(song);
        static_cast<QDialog*>(dialog)->accept();
    });
    m_form->ui->ButtonStart->setFocus();
    edit->browseAction()->trigger();

    QCOMPARE(startFolder, QFileInfo(song).absolutePath());
    QCOMPARE(filters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
    QCOMPARE(edit->text(), QDir::toNativeSeparators(song));
    QCOMPARE(m_form->focusWidget(), edit);
}

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
