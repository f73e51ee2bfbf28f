// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ShownText.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <utility>

// One report of the status line, as the window gets it.
struct StatusReport {
    QString Text;
    qint32 Icon = 0; // the lamp: 0 grey, 1 green, 2 red, 3 yellow
    bool WindowVisible = true;
    // A song not sent because its title had not changed: shown with the red lamp and no text,
    // though nothing failed.
    bool Skipped = false;
    // The text as the window shows it, translated into the user's language when it is shown;
    // none: Text. Text itself, in English, tells what kind of report it is.
    std::optional<ShownText> Shown;
};

// What a report tells beyond the status line.
struct StatusNotice {
    QString Speech;           // what a screen reader says unasked; empty: nothing
    bool TrayMessage = false; // a tray notification says what failed
    QString TrayMessageText;
    bool TrayMessageWithdrawn = false; // the failure it told of is over: it goes, where it can
    qint32 TrayLamp = -1;              // the lamp the tray icon carries; -1: the plain icon
    QString TrayToolTip;
};

// Which reports a presenter hears and sees from the tray. Someone who cannot see the window (a
// screen reader's user, or staff while it is hidden) learns of every change to act on or wait for,
// and is not talked at for each song that goes out as it should: a failure is spoken once for as
// long as it repeats itself, the first success after it is spoken, routine success is not. The
// tray shows the failing lamp for as long as the window does, and a hidden window's failure is
// told once, when it begins, and withdrawn when it ends. A song not sent again because its title
// had not changed is nothing of this: no failure, and no end of one.
class StatusNotices {
    Q_DECLARE_TR_FUNCTIONS(StatusNotices)

public:
    StatusNotice report(const StatusReport& report);

    // The lamp in words, by what it means rather than its colour.
    static QString lampWords(qint32 icon, bool skipped = false);
    // A report that leaves the lamp as an earlier report set it (a held song file).
    static bool keepsLamp(const QString& text);
    // The tray icon's tooltip: the last report's text (a skipped one aside) and lamp, in the
    // language spoken now.
    QString toolTip() const;
    // The product's name, in every language.
    static inline const QString ProductName = QStringLiteral("Velumar");

private:
    struct Shown {
        QString Text;
        qint32 Icon;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> FLast; // the report before
    bool FFailed = false;       // a failure was spoken since the last success or start
    qint32 FTrayLamp = -1;      // the lamp the tray carries: red or yellow while a failure lasts
    bool FTold = false;         // a tray notification told of the failure that lasts
    // The report the tooltip tells of, kept to be told again in another language.
    std::optional<std::pair<ShownText, qint32>> FToolTipReport;
};
