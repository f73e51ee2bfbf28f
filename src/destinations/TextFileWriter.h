// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Puts a title's bytes in a file for a program that watches it (an RDS encoder, an overlay):
// the file is replaced whole, so that a reader sees the old title or the new one, never a part.
struct TextFileWrite {
    enum class Kind {
        Written,
        Busy, // another program holds the file (Windows shares it with no replacement): try later
        Refused, // no folder, a folder in its place, a read-only file: waiting will not help
    };
    Kind kind = Kind::Written;
    QString error; // the system's reason, naming the file
};

TextFileWrite writeTextFile(const QString& path, const QByteArray& bytes);
