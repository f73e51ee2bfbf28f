// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/SecretStore.h"

#include <QFileInfo>

QString SecretKey(const QString& SettingsFile, const QString& Id) {
    return QFileInfo(SettingsFile).absoluteFilePath() + u'#' + Id;
}
