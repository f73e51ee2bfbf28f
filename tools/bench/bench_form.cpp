// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's floor: the form from UF_Quorvel.ui as it is, with its menu bar, status bar,
// the program's style and a tray icon, and none of the program's work (no settings, no watcher,
// no network). What the program needs beyond this to come up is its own start-up cost.
#include "ui/ProgramIcon.h"
#include "ui/ProgramStyle.h"
#include "ui_UF_Quorvel.h"

#include <QApplication>
#include <QMainWindow>
#include <QSystemTrayIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(ProgramStyleName());
    QMainWindow window;
    Ui::TFormQuorvel form;
    form.setupUi(&window);
    window.setWindowTitle(QStringLiteral("Form window"));
    QSystemTrayIcon tray(ProgramIcon());
    tray.show();
    window.show();
    return application.exec();
}
