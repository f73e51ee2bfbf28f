#include "settings/SettingsLocation.h"

#include "settings/UC_XMLConfig.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

QString SettingsFileFor(const QString& executablePath, const QString& userFolder) {
    const QString besideProgram = TXMLConfig::SettingsFileNameFor(executablePath);
    const QFileInfo info(besideProgram);
    if (userFolder.isEmpty() || info.exists() || MayCreateFilesIn(info.absolutePath()))
        return besideProgram;
    return userFolder + u'/' + info.fileName();
}

QString UserSettingsFolder() {
    // The application config location would follow the application's name, which the program
    // and each test program set differently; this is what it gives for "Velumar" alone.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/Velumar");
}

bool MayCreateFilesIn(const QString& folder) {
    // Permission bits tell nothing of access control lists, read-only mounts or a privileged
    // user; creating a file answers for all of them.
    QTemporaryFile probe(folder + QStringLiteral("/.settings-probe-XXXXXX"));
    return probe.open();
}
