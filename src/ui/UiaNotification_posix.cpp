// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiaNotification.h"

UiaNotificationResult RaiseUiaNotification(QWidget&, const QString&) {
    return UiaNotificationResult::NotWindows;
}
