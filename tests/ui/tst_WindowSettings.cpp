// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the settings when the window first shows, the auto start, and "Save Settings".
#include "WindowTestSupport.h"

#include "helpers/SettingsProgram.h"
#include "support/FakeReceiver.h"

#include <QAction>
#include <QtTest>

using namespace WindowTest;

class WindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { removeSettings(); }
    void cleanup() { removeSettings(); }

    void loadFillsTheControls();
    void autoStart_data();
    void autoStart();
    void autoStartRunsOnlyAtFirstShow();
    void brokenFileStillOpensTheWindow_data();
    void brokenFileStillOpensTheWindow();
    void saveWritesTheControls();
    void saveWithNothingChangedWritesNothing();
    void saveKeepsWhatItDoesNotKnow();
    void saveFailureIsShown();
    void saveInTheUserFolder();
};

void WindowSettingsTest::loadFillsTheControls() {
    writeSettings("<?xml version=\"1.0\"?>\r\n<Configuration>"
                  "<Adaptors AdaptorType=\"7\" AutoStart=\"256\"/>"
                  "<Adaptor1 Host=\" http://radio.test \" Port=\"$1FF5\" Interval=\"250\"/>"
                  "<CurrentSong TextFile=\"/srv/on air/song.txt\"/>"
                  "<Advertisement Text=\"Back &amp; soon\"/></Configuration>");
    TFormQuorvel form;
    form.show();
    QCOMPARE(form.ui->EditHost->text(), QStringLiteral(" http://radio.test "));
    QCOMPARE(form.ui->EditPort->text(), QStringLiteral("8181"));
    QCOMPARE(form.ui->EditTextFile->text(), QStringLiteral("/srv/on air/song.txt"));
    QCOMPARE(form.ui->EditMessage->text(), QStringLiteral("Back & soon"));
    QVERIFY(!form.ui->CheckBoxAutoStart->isChecked()); // 256: the lowest 8 bits are zero
    QCOMPARE(form.FSettings.FAdaptorType, 7);
    QCOMPARE(form.FSettings.FInterval, 250);
    QCOMPARE(form.focusWidget(), form.ui->ButtonStart);
    QVERIFY(!form.Running());
}

void WindowSettingsTest::autoStart_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("focus");
    QTest::newRow("receiver accepts")
        << "receiver" << true << "Waiting for current song change" << 1 << "";
    QTest::newRow("empty host") << "" << false << "ERROR: Invalid Host Name!" << 2 << "EditHost";
}

void WindowSettingsTest::autoStart() {
    QFETCH(QString, host);
    QFETCH(bool, running);
    QFETCH(QString, status);
    QFETCH(int, icon);
    QFETCH(QString, focus);

    FakeReceiver receiver;
    receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("CurrentSong.txt"));
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Morning Show\r\n");
    file.close();
    if (host == QLatin1String("receiver")) {
        host = receiver.hostText();
    }
    writeSettings(
        QStringLiteral(
            "<Configuration><Adaptors AutoStart=\"2\"/><Adaptor1 Host=\"%1\" Port=\"%2\"/>"
            "<CurrentSong TextFile=\"%3\"/></Configuration>")
            .arg(host, receiver.portText(), song)
            .toUtf8());

    TFormQuorvel form;
    form.show();
    // The auto start is over by the time show() returns: the window comes up showing its outcome.
    QCOMPARE(form.Running(), running);
    QCOMPARE(statusText(form), status);
    QCOMPARE(form.StatusIcon, icon);
    QCOMPARE(form.ui->ButtonStart->text(),
             running ? QStringLiteral("Stop Auto Update") : QStringLiteral("Start Auto Update"));
    if (!focus.isEmpty()) {
        QCOMPARE(form.focusWidget()->objectName(), focus);
    }
    QCOMPARE(receiver.requests().size(), running ? 1 : 0);
}

void WindowSettingsTest::autoStartRunsOnlyAtFirstShow() {
    writeSettings(
        "<Configuration><Adaptors AutoStart=\"1\"/><Adaptor1 Host=\"\"/></Configuration>");
    TFormQuorvel form;
    form.show();
    QCOMPARE(statusText(form), QStringLiteral("ERROR: Invalid Host Name!"));
    form.SetStatus(QStringLiteral("marker"), 0);
    form.ui->EditHost->setText(QStringLiteral("typed, not saved"));
    writeSettings("<Configuration><Adaptor1 Host=\"http://other\"/></Configuration>");

    form.Minimize1->trigger();
    QVERIFY(!form.isVisible());
    form.Restore1->trigger();
    QVERIFY(form.isVisible());
    // No second load and no second auto start.
    QCOMPARE(form.ui->EditHost->text(), QStringLiteral("typed, not saved"));
    QCOMPARE(statusText(form), QStringLiteral("marker"));
}

void WindowSettingsTest::brokenFileStillOpensTheWindow_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("not well-formed")
        << QByteArray("<Configuration><Adaptors AutoStart=\"1\">\r\n") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("port not an integer")
        << QByteArray("<Configuration><Adaptors AutoStart=\"1\"/><Adaptor1 Host=\"http://h\" "
                      "Port=\"81 \"/>"
                      "</Configuration>")
        << QStringLiteral("''81 '' is not a valid integer value.");
    // The log takes the error as the box shows it, and neither shows the password.
    QTest::newRow("password in the faulty line")
        << QByteArray("<Configuration><Adaptors AutoStart=\"1\"/><Adaptor1 "
                      "Host=\"http://ana:qx7zk9@radio.example\" Port=8181/></Configuration>")
        << QString();
    QTest::newRow("quote and ampersand in the password")
        << QByteArray("<Configuration>\r\n<Adaptor1 Host=\"http://ana:qx7\"&zk9;@radio\"/>\r\n"
                      "</Configuration>")
        << QString();
    QTest::newRow("password where the port belongs")
        << QByteArray("<Configuration><Adaptor1 Port=\"http://ana:qx7zk9@radio:81\"/>"
                      "</Configuration>")
        << QStringLiteral("''http://***@radio:81'' is not a valid integer value.");
}

void WindowSettingsTest::brokenFileStillOpensTheWindow() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString log = EventLog::pathForSettings(settingsPath());
    QFile::remove(log);
    writeSettings(contents);
    ErrorBoxCloser closer;
    TFormQuorvel form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(closer.texts().size(), 1);
    QCOMPARE(closer.titles().value(0), QStringLiteral("Quorvel"));
    if (!message.isEmpty()) {
        QCOMPARE(closer.texts().value(0), message);
    } else {
        QVERIFY2(closer.texts().value(0).contains(QStringLiteral("\r\nLine: ")),
                 qPrintable(closer.texts().value(0)));
    }
    // The load ended where it failed: controls not filled, no focus step, no auto start.
    QCOMPARE(form.ui->EditHost->text(), QString());
    QCOMPARE(form.ui->EditPort->text(), QString());
    QVERIFY(!form.ui->CheckBoxAutoStart->isChecked());
    QVERIFY(!form.Running());
    QCOMPARE(statusText(form), QString());

    // Saving fails the same way (only a file that loads can be saved over) and keeps the file.
    form.ui->EditHost->setText(QStringLiteral("http://new"));
    form.ui->Save1->trigger();
    if (message.isEmpty()) {
        QCOMPARE(closer.texts().size(), 2);
        QVERIFY2(closer.texts().value(1).startsWith(
                     "Settings file \"" + QDir::toNativeSeparators(settingsPath()) + "\":\r\n"),
                 qPrintable(closer.texts().value(1)));
        QCOMPARE(statusText(form), QString());
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);
    } else {
        // Writing compares texts only, so the bad port is replaced by a valid number.
        QCOMPARE(closer.texts().size(), 1);
        QCOMPARE(statusText(form), QStringLiteral("Configuration data saved!"));
    }
    const QByteArray logged = TestFiles::readFile(log);
    QVERIFY2(logged.contains("Settings refused: "), logged.constData());
    QVERIFY2(!logged.contains("qx7") && !logged.contains("zk9"), logged.constData());
    QVERIFY(QFile::remove(log));
}

void WindowSettingsTest::saveWritesTheControls() {
    {
        TFormQuorvel form;
        form.show();
        form.ui->EditHost->setText(QStringLiteral("http://127.0.0.1"));
        form.ui->EditPort->clear(); // an empty port is saved as 8181 and the box stays empty
        form.ui->EditTextFile->setText(QStringLiteral("/srv/song.txt"));
        form.ui->EditMessage->setText(QStringLiteral("Back in five"));
        form.ui->CheckBoxAutoStart->setChecked(true);
        form.SetStatus(QStringLiteral("before"), 2);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(&form, QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(statusText(form), QStringLiteral("Configuration data saved!"));
        QCOMPARE(form.StatusIcon, 0);
        QCOMPARE(form.ui->EditPort->text(), QString());
        QVERIFY(!QFile::exists(settingsPath() +
                               QStringLiteral(".bak"))); // there was no file to back up
    }
    const TXMLConfig config(settingsPath());
    QCOMPARE(config.ReadString("Adaptors", "AdaptorType", "-"), QStringLiteral("1"));
    QCOMPARE(config.ReadString("Adaptors", "AutoStart", "-"), QStringLiteral("1"));
    QCOMPARE(config.ReadString("Adaptor1", "Host", "-"), QStringLiteral("http://127.0.0.1"));
    QCOMPARE(config.ReadString("Adaptor1", "Port", "-"), QStringLiteral("8181"));
    QCOMPARE(config.ReadString("Adaptor1", "Interval", "-"), QStringLiteral("1000"));
    QCOMPARE(config.ReadString("CurrentSong", "TextFile", "-"), QStringLiteral("/srv/song.txt"));
    QCOMPARE(config.ReadString("Advertisement", "Text", "-"), QStringLiteral("Back in five"));

    // The next start shows what was saved.
    TFormQuorvel again;
    again.show();
    QCOMPARE(again.ui->EditPort->text(), QStringLiteral("8181"));
    QCOMPARE(again.ui->EditMessage->text(), QStringLiteral("Back in five"));
    QVERIFY(again.ui->CheckBoxAutoStart->isChecked());
}

void WindowSettingsTest::saveWithNothingChangedWritesNothing() {
    const QByteArray before =
        "<Configuration><Adaptors AdaptorType=\"1\" AutoStart=\"0\"/>"
        "<Adaptor1 Host=\"http://localhost\" Port=\"8181\" Interval=\"1000\"/>"
        "</Configuration>";
    writeSettings(before);
    TFormQuorvel form;
    form.show();
    form.ui->Save1->trigger();
    QCOMPARE(statusText(form), QStringLiteral("Configuration data saved!"));
    QCOMPARE(form.StatusIcon, 0);
    QVERIFY(!QFile::exists(settingsPath() + QStringLiteral(".bak")));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void WindowSettingsTest::saveKeepsWhatItDoesNotKnow() {
    const QByteArray before =
        "<Configuration><!-- station 1 --><Adaptors AdaptorType=\"5\" Extra=\"x\"/>"
        "<Other Key=\"v\"/><Adaptor1 Interval=\"$10\" Port=\"70000\"/></Configuration>";
    writeSettings(before);
    TFormQuorvel form;
    form.show();
    QCOMPARE(form.ui->EditPort->text(), QStringLiteral("70000"));
    form.ui->Save1->trigger();

    QFile backup(settingsPath() + QStringLiteral(".bak"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), before);
    const TXMLConfig config(settingsPath());
    QCOMPARE(config.ReadString("Adaptors", "AdaptorType", "-"), QStringLiteral("1"));
    QCOMPARE(config.ReadString("Adaptors", "Extra", "-"), QStringLiteral("x"));
    QCOMPARE(config.ReadString("Other", "Key", "-"), QStringLiteral("v"));
    QCOMPARE(config.ReadString("Adaptor1", "Interval", "-"), QStringLiteral("16"));
    QCOMPARE(config.ReadString("Adaptor1", "Port", "-"), QStringLiteral("70000"));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<!-- station 1 -->"));
}

void WindowSettingsTest::saveFailureIsShown() {
    // A folder where the settings file should be: the write fails with the writer's error.
    QVERIFY(QDir().mkpath(settingsPath()));
    TFormQuorvel form;
    ErrorBoxCloser closer;
    form.show();
    const int loadErrors = closer.texts().size();
    form.SetStatus(QStringLiteral("before"), 1);
    form.ui->Save1->trigger();
    QCOMPARE(closer.texts().size(), loadErrors + 1);
#ifdef Q_OS_WIN
    const QString reason = qt_error_string(5); // ERROR_ACCESS_DENIED, in the system's words
#else
    const QString reason = QStringLiteral("Is a directory.");
#endif
    QCOMPARE(closer.texts().last(),
             "Cannot write \"" + QDir::toNativeSeparators(settingsPath()) + "\": " + reason);
    QCOMPARE(statusText(form), QStringLiteral("before"));
    QVERIFY(QDir().rmdir(settingsPath()));
}

void WindowSettingsTest::saveInTheUserFolder() {
    // An installed program: its user may not write the program's folder.
    if (!SettingsProgram::cannotRun().isEmpty())
        QSKIP(qPrintable(SettingsProgram::cannotRun()));
    SettingsProgram program;
    program.setProgramFolderWritable(false);
    const QString file = program.userFile();
    QCOMPARE(program.run({"window", "http://first", "http://second"}),
             QStringList({"file=" + file, "host=http://localhost",
                          "status=Configuration data saved!", "status=Configuration data saved!"}));
    QVERIFY(TestFiles::readFile(file).contains("Host=\"http://second\""));
    QVERIFY(TestFiles::readFile(file + ".bak").contains("Host=\"http://first\""));
    QCOMPARE(QDir(program.programFolder()).entryList(QDir::Files), QStringList{"Quorvel"});
}

QTEST_MAIN(WindowSettingsTest)
#include "tst_WindowSettings.moc"
