// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs tests/helpers/SettingsProgram.cpp the way an installed program runs: a copy named Quorvel
// in a program folder that its user may or may not write, started as an ordinary user with a
// home folder of its own. When the tests run as root, that user is "nobody" (through setpriv),
// since root may create files in any folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class SettingsProgram {
public:
    SettingsProgram() {
        const QDir root(FRoot.path());
        root.mkdir(QStringLiteral("program"));
        root.mkdir(QStringLiteral("home"));
        QFile::copy(QStringLiteral(VELUMAR_SETTINGS_PROGRAM), program());
        QFile::setPermissions(program(), Writable & ~WriteAll);
        // Open to the user the program runs as, who makes its runtime folder here.
        QFile::setPermissions(FRoot.path(), Writable);
        setProgramFolderWritable(true);
        setHomeWritable(true);
    }

    ~SettingsProgram() {
        // Let the temporary folder go, whatever the test left read-only.
        setProgramFolderWritable(true);
        setHomeWritable(true);
    }

    SettingsProgram(const SettingsProgram&) = delete;
    SettingsProgram& operator=(const SettingsProgram&) = delete;

    // Why the program cannot be run here as an ordinary user; empty when it can.
    static QString cannotRun() {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            return QStringLiteral("setpriv is needed to run the program as an ordinary user");
        return QString();
#else
        return QStringLiteral("runs the program as an ordinary user through POSIX permissions");
#endif
    }

    QString programFolder() const {
        return FRoot.filePath(QStringLiteral("program"));
    }
    QString program() const {
        return programFolder() + QStringLiteral("/Quorvel");
    }
    QString home() const {
        return FRoot.filePath(QStringLiteral("home"));
    }
    QString besideProgram() const {
        return programFolder() + QStringLiteral("/Quorvel.xml");
    }
    QString userFile() const {
        return home() + QStringLiteral("/.config/Velumar/Quorvel.xml");
    }

    void setProgramFolderWritable(bool writable) {
        QFile::setPermissions(programFolder(), writable ? Writable : Writable & ~WriteAll);
    }
    void setHomeWritable(bool writable) {
        QFile::setPermissions(home(), writable ? Writable : Writable & ~WriteAll);
    }

    // Runs the copy with these arguments and returns the lines it printed, or one line that
    // says why it did not run or did not end well.
    QStringList run(const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           FRoot.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
#ifdef Q_OS_UNIX
        if (::geteuid() == 0) {
            process.setProgram(QStandardPaths::findExecutable(QStringLiteral("setpriv")));
            process.setArguments(
                QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), QStringLiteral("--"), program()} +
                arguments);
        } else
#endif
        {
            process.setProgram(program());
            process.setArguments(arguments);
        }
        process.start();
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            process.kill();
            process.waitForFinished();
            return {QStringLiteral("<did not run: %1 %2>")
                        .arg(process.errorString(),
                             QString::fromLocal8Bit(process.readAllStandardError()))};
        }
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    static constexpr QFile::Permissions WriteAll =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    static constexpr QFile::Permissions Writable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
        QFile::ExeOther;

    QTemporaryDir FRoot;
};
