// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramStyle.h"

#include <QStyleFactory>

QString ProgramStyleName() {
#ifdef Q_OS_WIN
    // The plugin (styles/qwindowsvistastyle.dll) ships with the program; a copy without it
    // keeps the classic look rather than Qt's own Fusion.
    const QString native = QStringLiteral("windowsvista");
    if (QStyleFactory::keys().contains(native, Qt::CaseInsensitive)) {
        return native;
    }
#endif
    return QStringLiteral("Windows");
}
