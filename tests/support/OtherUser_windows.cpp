// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OtherUser.h"

QString OtherUser::makeSharedFolder(const QString&, bool) {
    return QStringLiteral("Windows has no sticky folders");
}

QString OtherUser::giveAway(const QString&) {
    return QStringLiteral("Windows has no sticky folders");
}
