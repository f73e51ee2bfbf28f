// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayMessage.h"

#include <QSystemTrayIcon>

bool WithdrawTrayMessage(QSystemTrayIcon& icon) {
    // Qt hands an empty message on to the shell as it is (NIM_MODIFY, NIF_INFO, an empty szInfo):
    // the shell's documented way to remove a balloon. One already gone is left as it is.
    icon.showMessage(QString(), QString(), QSystemTrayIcon::NoIcon);
    return true;
}
