// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// A text a person reads on the status line. The log, the wire and the service keep its English;
// a window shows it in its user's language. The program's own texts carry their source, marked
// with QT_TRANSLATE_NOOP in the context "StatusText", and what fills its %1; a receiver's reply
// has no source and is shown as it came.
struct ShownText {
    static constexpr const char* Context = "StatusText";

    ShownText() = default;
    // A text shown as it came: a receiver's reply, a file's name.
    ShownText(const QString& asItCame) : text(asItCame) {} // NOLINT: implicit on purpose

    // One of the program's own texts; `arg` fills its %1, and is itself the source of one of them
    // when `argSource` is given ("Last Update %1" with "ERROR: Connection failed!").
    static ShownText own(const char* source, const QString& arg = QString(),
                         const char* argSource = nullptr) {
        ShownText shown;
        shown.source = source;
        shown.arg = arg;
        shown.argSource = argSource;
        shown.text = fill(QString::fromUtf8(source), arg);
        return shown;
    }

    // In the language of the translators installed now.
    QString translated() const {
        if (!source)
            return text;
        const QString filler = argSource ? QCoreApplication::translate(Context, argSource) : arg;
        return fill(QCoreApplication::translate(Context, source), filler);
    }

    QString text;                 // English
    const char* source = nullptr; // null: `text` is shown as it came
    QString arg;                  // what fills the source's %1
    const char* argSource = nullptr;

private:
    static QString fill(const QString& pattern, const QString& arg) {
        return pattern.contains(QLatin1String("%1")) ? pattern.arg(arg) : pattern;
    }
};
