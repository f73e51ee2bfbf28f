// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

// A text a person reads: on the status line, as a destination's result, as a field's or a file's
// fault. The log, the wire, the metrics and the journal keep its English; a window (or the
// service's status) shows it in its user's language. The program's own texts carry their source,
// marked with QT_TRANSLATE_NOOP in the context "StatusText", and what fills its %1, %2, …, each
// itself a shown text: another of ours, or what came from elsewhere (a receiver's reply, a file's
// name, the system's reason), which is shown as it came.
struct ShownText {
    static constexpr const char* Context = "StatusText";

    ShownText() = default;
    // A text shown as it came: a receiver's reply, a file's name.
    ShownText(const QString& asItCame) : text(asItCame) {} // NOLINT: implicit on purpose

    // One of the program's own texts; `args` fill its %1, %2, … in their order.
    static ShownText own(const char* source, std::vector<ShownText> args = {}) {
        ShownText shown;
        shown.source = source;
        shown.args = std::move(args);
        shown.text =
            shown.filled(QString::fromUtf8(source), [](const ShownText& arg) { return arg.text; });
        return shown;
    }

    // In the language of the translators installed now.
    QString translated() const {
        if (!source)
            return text;
        return filled(QCoreApplication::translate(Context, source),
                      [](const ShownText& arg) { return arg.translated(); });
    }

    bool isEmpty() const { return text.isEmpty(); }

    // The same with `change` applied to what came from elsewhere (its English is remade): to take
    // out what must not be shown, such as a password in a server's reply.
    ShownText mapped(const std::function<QString(const QString&)>& change) const {
        if (!source)
            return ShownText(change(text));
        std::vector<ShownText> changed;
        changed.reserve(args.size());
        for (const ShownText& arg : args)
            changed.push_back(arg.mapped(change));
        return own(source, std::move(changed));
    }

    // The same words: the English says what a text means in every language.
    bool operator==(const ShownText& other) const { return text == other.text; }

    QString text;                 // English
    const char* source = nullptr; // null: `text` is shown as it came
    std::vector<ShownText> args;  // what fills the source's %1, %2, …

private:
    // The pattern with each %n (1 to 9) replaced by `textOf` its filler, all at once, so that a
    // filler holding "%2" stays as it is.
    template <typename TextOf> QString filled(const QString& pattern, TextOf textOf) const {
        QString out;
        out.reserve(pattern.size());
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == u'%' && i + 1 < pattern.size()) {
                const int n = pattern.at(i + 1).digitValue();
                if (n >= 1 && size_t(n) <= args.size()) {
                    out += textOf(args[size_t(n - 1)]);
                    ++i;
                    continue;
                }
            }
            out += c;
        }
        return out;
    }
};
