// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OwnerOnly.h"

#include <QFile>

QString openToOthers(const QString& path) {
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!QFile::exists(path))
        return QStringLiteral("no such file");
    const QFile::Permissions open = QFile::permissions(path) & others;
    return open ? QStringLiteral("permissions %1 for the group or the others").arg(int(open), 0, 16)
                : QString();
}
