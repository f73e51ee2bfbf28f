// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ExtendedLengthPath.h"

#include <QDir>

std::wstring nativePath(const QString& path) {
    return toExtendedLengthPath(path, QDir::currentPath()).toStdWString();
}
