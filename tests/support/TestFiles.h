// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing whole fixture files in tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace TestFiles {

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// Replaces the file with these bytes; fails the running test when it cannot.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace TestFiles
