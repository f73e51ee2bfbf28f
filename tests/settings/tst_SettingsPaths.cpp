// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UC_XMLConfig.h"

#include "support/FarFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using TestFiles::readFile;

// Settings kept where the system's own path limits would stop a plain call: in a folder deeper
// than MAX_PATH, and on a network share.
class tst_SettingsPaths : public QObject {
    Q_OBJECT
private slots:
    void saveCreatesReplacesAndBacksUp_data();
    void saveCreatesReplacesAndBacksUp();
};

void tst_SettingsPaths::saveCreatesReplacesAndBacksUp_data() {
    FarFolder::addRows();
}

void tst_SettingsPaths::saveCreatesReplacesAndBacksUp() {
    QFETCH(QString, where);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Missing as yet: the first save makes it.
    const FarFolder far(where, tmp.path(), u"Settings/Station"_s, false);
    FAR_FOLDER_READY(far);
    const QString file = far.usedFile(u"Quorvel.xml"_s);
    const QString localFolder = far.localFolder();

    {
        TXMLConfig store(file);
        store.WriteString("Adaptor1", "Host", "first");
        store.Save();
    }
    const QByteArray first = "<Configuration>\r\n"
                             "  <Adaptor1 Host=\"first\"/>\r\n"
                             "</Configuration>";
    QCOMPARE(readFile(localFolder + u"/Quorvel.xml"_s), first);

    // The second save replaces the file and keeps the first as the backup.
    {
        TXMLConfig store(file);
        QCOMPARE(store.ReadString("Adaptor1", "Host", ""), u"first"_s);
        store.WriteString("Adaptor1", "Host", "second");
        store.Save();
    }
    QCOMPARE(readFile(localFolder + u"/Quorvel.xml.bak"_s), first);
    QCOMPARE(TXMLConfig(file).ReadString("Adaptor1", "Host", ""), u"second"_s);
    QCOMPARE(QDir(localFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({u"Quorvel.xml"_s, u"Quorvel.xml.bak"_s}));
}

QTEST_GUILESS_MAIN(tst_SettingsPaths)
#include "tst_SettingsPaths.moc"
