// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application object, the main window, the message loop.
#include "driver/ProcessEnd.h"
#include "instance/SingleCopy.h"
#include "language/Language.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"
#include "ui/ErrorGuard.h"
#include "ui/ProcessStart.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramStyle.h"
#include "ui/UF_Quorvel.h"

#include <QApplication>
#include <QDir>

namespace {
// The language setting, read before the window is made so that it comes up in that language. A
// file that cannot be read says so when the window loads it.
QString languageSetting(const QString& settingsFile) {
    try {
        return LoadLanguageSetting(TXMLConfig(settingsFile));
    } catch (const std::exception&) {
        return QString();
    }
}
} // namespace

int main(int argc, char* argv[]) {
    PrepareProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setStyle(ProgramStyleName());
    QApplication::setWindowIcon(ProgramIcon());
    // The program ends when the main window closes, not when its last visible window does:
    // an About box closed while the window sits in the tray must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // One copy per settings file: a second start brings the running copy's window forward and
    // ends here, before any setting is loaded or any song sent.
    const QString settingsFile = TXMLConfig::DefaultFileName();
    TSingleCopy singleCopy(settingsFile);
    if (!singleCopy.First()) {
        singleCopy.HandOver();
        return 0;
    }

    ProgramLanguage::Apply(languageSetting(settingsFile));
    TFormQuorvel FormQuorvel;
    FormQuorvel.FEventLog.write(
        QStringLiteral("Program start: Velumar %1, settings file %2")
            .arg(QStringLiteral(VELUMAR_VERSION), QDir::toNativeSeparators(settingsFile)));
    singleCopy.OnHandOver([&FormQuorvel] {
        FormQuorvel.FEventLog.write(QStringLiteral("Second start: this copy's window is shown"));
        FormQuorvel.ShowFromTray();
    });
    QObject::connect(&FormQuorvel, &TFormQuorvel::Closed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    FormQuorvel.show();
    const int exitCode = application.exec();
    FormQuorvel.FEventLog.write(QStringLiteral("Program exit"));
    boundProcessEnd(exitCode);
    return exitCode;
}
