// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

namespace DeepFolder {

// A folder path below base longer than Windows' MAX_PATH (260 characters); nothing is made.
// Wine applies no such limit even to plain paths: under Wine a test in this folder shows that
// the extended-length forms of our calls work, not that a plain call would fail there.
inline QString pathBelow(const QString& base) {
    QString path = base;
    for (int i = 0; path.size() <= 300; ++i)
        path += QStringLiteral("/Folder %1 of a song library kept deep").arg(i);
    return path;
}

} // namespace DeepFolder
