// SPDX-License-Identifier: GPL-3.0-or-later
// The service's entry: the command line, the one-copy rule, the signals, the exit code.
#include "driver/ProcessEnd.h"
#include "instance/SingleCopy.h"
#include "service/ServiceShell.h"
#include "service/SignalPipe.h"
#include "service/SystemdNotify.h"
#include "settings/SettingsLocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

namespace {

// The settings file the window uses for this user: its program lies beside this one, and the
// file is the one it would find, beside it or in the user's folder.
QString windowSettingsFile() {
    const QString window =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" VELUMAR_WINDOW_PROGRAM);
    return SettingsFileFor(window, UserSettingsFolder());
}

void print(FILE* stream, const QString& text) {
    QTextStream(stream) << text << Qt::flush;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velumar-service"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELUMAR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sends each new song of the song file to the event receiver, without a "
                       "window,\nfrom the settings file the window writes."));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("The settings file (default: the window's, %1).").arg(windowSettingsFile()),
        QStringLiteral("FILE"));
    parser.addOption(settingsOption);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.positionalArguments().isEmpty()
                                  ? parser.errorText()
                                  : QStringLiteral("Unexpected argument: ") +
                                        parser.positionalArguments().constFirst();
        print(stderr,
              QStringLiteral("velumar-service: %1\nTry velumar-service --help.\n").arg(error));
        return ServiceExit::Usage;
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return ServiceExit::Stopped;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("velumar-service %1\n").arg(QStringLiteral(VELUMAR_VERSION)));
        return ServiceExit::Stopped;
    }
    const QString settingsFile = parser.isSet(settingsOption)
                                     ? QFileInfo(parser.value(settingsOption)).absoluteFilePath()
                                     : windowSettingsFile();

    // The signals are caught from here on: one that comes during the first request waits for it.
    SignalPipe signalPipe({SIGHUP, SIGTERM, SIGINT});
    SystemdNotify manager;
    ServiceShell service(settingsFile, manager);

    // One copy per settings file, the window included: two would send every song twice. The
    // service never asks the running copy to come forward: a window popping up at each restart
    // would only be in the way.
    TSingleCopy singleCopy(settingsFile);
    if (!singleCopy.First()) {
        service.log(QStringLiteral("Service start refused: another copy (the window or the "
                                   "service) runs on the settings file %1")
                        .arg(QDir::toNativeSeparators(settingsFile)));
        manager.stopping();
        return ServiceExit::SecondCopy;
    }
    singleCopy.OnHandOver([&service] {
        service.log(QStringLiteral("Second start: this copy is the service, which has no window; "
                                   "the other start ends"));
    });

    if (!signalPipe.isReady())
        service.log(QStringLiteral("Signals cannot be caught: SIGHUP and SIGTERM end the service "
                                   "at once"));
    QObject::connect(&signalPipe, &SignalPipe::received, &service, [&service](int signal) {
        if (signal == SIGHUP) {
            service.guard([&service] { service.reload(); });
            return;
        }
        service.stop(ServiceExit::Stopped,
                     signal == SIGTERM ? QStringLiteral("SIGTERM") : QStringLiteral("SIGINT"));
    });
    // Queued: a signal or the service itself may end it before the loop runs (during the start),
    // and exit() does nothing until then.
    QObject::connect(&service, &ServiceShell::finished, &application, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    std::optional<int> failed;
    service.guard([&] { failed = service.start(); });
    if (failed)
        return *failed;
    const int exitCode = QCoreApplication::exec();
    boundProcessEnd(exitCode);
    return exitCode;
}
