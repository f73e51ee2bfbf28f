// SPDX-License-Identifier: GPL-3.0-or-later
// Which settings file the program uses: beside it where its user may keep it, else in the
// user's own settings folder.
#include "settings/SettingsLocation.h"

#include "helpers/SettingsProgram.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using TestFiles::readFile;
using TestFiles::writeFile;

// Checks the choice of the settings file, from the bare file name up to a program that loads and
// saves. settingsFileNameFor looks only at how the name is derived, and settingsFileFor at the
// choice between the program's folder and the user's. asAnOrdinaryUser goes through
// SettingsProgram: it makes the program folder and the home writable or not, runs the program, and
// compares the lines it reports and the files it leaves.
class TestSettingsLocation : public QObject {
    Q_OBJECT

private slots:
    void settingsFileNameFor_data();
    void settingsFileNameFor();
    void settingsFileFor_data();
    void settingsFileFor();
    void asAnOrdinaryUser_data();
    void asAnOrdinaryUser();
};

void TestSettingsLocation::settingsFileNameFor_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");

    QTest::newRow("no extension") << "/opt/velumar/Quorvel"
                                  << "/opt/velumar/Quorvel.xml";
    QTest::newRow("extension replaced") << "/opt/velumar/Quorvel.exe"
                                        << "/opt/velumar/Quorvel.xml";
    QTest::newRow("last extension only") << "/opt/velumar/Quorvel.1.bin"
                                         << "/opt/velumar/Quorvel.1.xml";
    // Only a dot in the last path component starts an extension; cutting at the last dot of the
    // whole path would give "/opt/velumar-1.xml".
    QTest::newRow("dot in a folder name") << "/opt/velumar-1.0/Quorvel"
                                          << "/opt/velumar-1.0/Quorvel.xml";
    // A leading dot belongs to the name. Taken as the start of an extension, it would leave just
    // ".xml".
    QTest::newRow("hidden name") << "/home/u/.quorvel"
                                 << "/home/u/.quorvel.xml";
}

void TestSettingsLocation::settingsFileNameFor() {
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(SettingsFileNameFor(executable), settings);
}

void TestSettingsLocation::settingsFileFor_data() {
    QTest::addColumn<QString>("program");     // below the temporary folder
    QTest::addColumn<QByteArray>("existing"); // the settings file beside the program, if any
    QTest::addColumn<QString>("userFolder");
    QTest::addColumn<QString>("expected"); // %1 the temporary folder

    QTest::newRow("folder that takes files") << "Quorvel.exe" << QByteArray() << "/u/Velumar"
                                             << "%1/Quorvel.xml";
    QTest::newRow("file in it") << "Quorvel" << QByteArray("<Configuration/>") << "/u/Velumar"
                                << "%1/Quorvel.xml";
    // A folder that does not exist takes no files, whoever asks.
    QTest::newRow("folder that takes none") << "gone/Quorvel.exe" << QByteArray() << "/u/Velumar"
                                            << "/u/Velumar/Quorvel.xml";
    // With no user folder to turn to, the answer is the file beside the program, even though that
    // folder takes no files.
    QTest::newRow("no user folder") << "gone/Quorvel" << QByteArray() << ""
                                    << "%1/gone/Quorvel.xml";
}

void TestSettingsLocation::settingsFileFor() {
    QFETCH(QString, program);
    QFETCH(QByteArray, existing);
    QFETCH(QString, userFolder);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!existing.isEmpty())
        writeFile(dir.filePath("Quorvel.xml"), existing);
    // Hidden entries are listed too, so that a leftover probe file with a dot name would show up.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    QCOMPARE(SettingsFileFor(dir.filePath(program), userFolder),
             expected.replace("%1", dir.path()));
    // The probe leaves nothing behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestSettingsLocation::asAnOrdinaryUser_data() {
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("homeWritable");
    QTest::addColumn<QByteArray>("existing");  // the settings file beside the program, if any
    QTest::addColumn<bool>("besideProgram");   // which file the program uses
    QTest::addColumn<QStringList>("expected"); // a load, then two saves; %1 the file, %2 ~/.config

    const QStringList savedTwice = {"host=http://localhost", "saved", "saved"};
    QTest::newRow("writable program folder") << true << true << QByteArray() << true << savedTwice;
    QTest::newRow("read-only program folder")
        << false << true << QByteArray() << false << savedTwice;
    // An existing file beside the program is used even when it cannot be replaced: the load takes
    // its host, and the save fails instead of moving to the user's folder. One error is expected
    // for two hosts, so the run ends at the first failed save.
    QTest::newRow("file in a read-only program folder")
        << false << true
        << QByteArray("<Configuration><Adaptor1 Host=\"http://admin\"/></Configuration>") << true
        << QStringList{"host=http://admin", "error=Cannot write \"%1\": Permission denied"};
    // Here the save fails a step earlier, when ~/.config has to be created, so the message names
    // that folder as well as the file.
    QTest::newRow("read-only program folder and home")
        << false << false << QByteArray() << false
        << QStringList{"host=http://localhost",
                       "error=Cannot create the folder \"%2\" for \"%1\": Permission denied"};
}

void TestSettingsLocation::asAnOrdinaryUser() {
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, homeWritable);
    QFETCH(QByteArray, existing);
    QFETCH(bool, besideProgram);
    QFETCH(QStringList, expected);
    if (!SettingsProgram::cannotRun().isEmpty())
        QSKIP(qPrintable(SettingsProgram::cannotRun()));
    SettingsProgram program;
    if (!existing.isEmpty())
        writeFile(program.besideProgram(), existing);
    // This comes after the existing file is written, since a read-only folder would refuse it.
    program.setProgramFolderWritable(programFolderWritable);
    program.setHomeWritable(homeWritable);
    const QString file = besideProgram ? program.besideProgram() : program.userFile();
    const QString config = program.home() + "/.config";
    expected.replaceInStrings("%1", file).replaceInStrings("%2", config);
    // Taken before the first run, to show later that saves to the user's folder left the program's
    // folder alone.
    const QStringList programFiles = QDir(program.programFolder()).entryList(QDir::Files);

    // A load reads the file the save writes, and creates nothing, wherever that is.
    QCOMPARE(program.run({"store"}), QStringList({"file=" + file, expected.first()}));
    QCOMPARE(QDir(program.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());

    // The program reports the file once, then the host it loaded, then the outcome of the saves,
    // so expected follows the file line unchanged.
    QCOMPARE(program.run({"store", "http://first", "http://second"}),
             QStringList{"file=" + file} + expected);
    // A row whose last line is an error ends here: the file beside the program must be as it was,
    // or still absent, and no ~/.config may have appeared.
    if (expected.last() != "saved") {
        QCOMPARE(readFile(program.besideProgram()),
                 existing.isEmpty() ? QByteArray("<missing>") : existing);
        QVERIFY(!QFileInfo::exists(config));
        return;
    }
    QVERIFY2(readFile(file).contains("Host=\"http://second\""), readFile(file).constData());
    // The second save keeps the contents it replaces as .bak, so the first host must be found
    // there.
    QVERIFY(readFile(file + ".bak").contains("Host=\"http://first\""));
    if (besideProgram) {
        QVERIFY(!QFileInfo::exists(config));
    } else {
        // The other place is untouched; the folders made for the file are the user's alone.
        QCOMPARE(QDir(program.programFolder()).entryList(QDir::Files), programFiles);
        // The folders must have exactly the owner's read, write and enter rights, mode 0700. The
        // mask of owner and others also drops the flags Qt reports for the current user, which
        // would upset the comparison.
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        for (const QString& folder : {config, config + "/Velumar"})
            QCOMPARE(QFileInfo(folder).permissions() & (owner | others), owner);
    }
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_SettingsLocation.moc"
