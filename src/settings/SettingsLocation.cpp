// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocation.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Whether this process may create a file in folder. Permission bits tell nothing of access
// control lists, read-only mounts or a privileged user; creating a file answers for all of them.
bool MayCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.settings-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QString SettingsFileNameFor(const QString& executablePath) {
    const qsizetype slash = executablePath.lastIndexOf(u'/');
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    if (dot > slash + 1)
        return executablePath.left(dot) + QStringLiteral(".xml");
    return executablePath + QStringLiteral(".xml");
}

QString SettingsFileFor(const QString& executablePath, const QString& userFolder) {
    const QString besideProgram = SettingsFileNameFor(executablePath);
    const QFileInfo info(besideProgram);
    if (userFolder.isEmpty() || info.exists() || MayCreateFilesIn(info.absolutePath()))
        return besideProgram;
    return userFolder + u'/' + info.fileName();
}

QString UserSettingsFolder() {
    // The application config location follows the application's name, which the program and
    // each test program set differently; this is what it gives for an application named
    // "Velumar" with no organization, on every platform.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/Velumar");
}
