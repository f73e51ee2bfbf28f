// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayMessage.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

#include <algorithm>

bool WithdrawTrayMessage(QSystemTrayIcon& icon) {
    // Qt's balloon is a top-level widget of its own; without one the notification went over D-Bus,
    // or is gone already.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool balloon = std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->inherits("QBalloonTip") && window->isVisible();
    });
    if (balloon) {
        icon.showMessage(QString(), QString(), QSystemTrayIcon::NoIcon);
    }
    return balloon;
}
