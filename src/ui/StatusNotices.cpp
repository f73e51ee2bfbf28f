// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusNotices.h"

namespace {
constexpr qint32 GreenLamp = 1;
constexpr qint32 RedLamp = 2;
constexpr qint32 YellowLamp = 3;

enum class Kind { Failure, RoutineSuccess, News };

Kind kindOf(const QString& text, qint32 icon) {
    if (icon == RedLamp || icon == YellowLamp || StatusNotices::keepsLamp(text)) {
        return Kind::Failure;
    }
    // Green is a song the receiver took, unless it is the start or the answer to a DJ message:
    // those answer a command of the presenter's, who waits to hear them.
    if (icon == GreenLamp && text != QLatin1String("Waiting for current song change") &&
        !text.startsWith(QLatin1String("Last Update "))) {
        return Kind::RoutineSuccess;
    }
    return Kind::News;
}

// What the status bar reads, lamp first; a held file's lamp is an earlier report's and is left out.
QString spokenText(const QString& text, const QString& shown, qint32 icon) {
    if (StatusNotices::keepsLamp(text)) {
        return shown;
    }
    const QString words = StatusNotices::lampWords(icon);
    if (shown.isEmpty()) {
        return words;
    }
    return words.isEmpty() ? shown : words + QStringLiteral(", ") + shown;
}
} // namespace

bool StatusNotices::keepsLamp(const QString& text) {
    // A held song file: only its text tells it.
    return text.endsWith(QLatin1String(" acess denied!"));
}

QString StatusNotices::lampWords(qint32 icon, bool skipped) {
    // The red lamp of a song not sent again means no error.
    if (skipped) {
        return tr("same song, not sent again");
    }
    // The grey lamp also follows a save while the adaptor runs, so it is not called "stopped".
    switch (icon) {
    case 0:
        return tr("neutral");
    case GreenLamp:
        return tr("OK");
    case RedLamp:
        return tr("error");
    case YellowLamp:
        return tr("song file missing");
    default:
        return QString();
    }
}

QString StatusNotices::toolTip() const {
    if (!FToolTipReport)
        return ProductName;
    const QString shown = FToolTipReport->first.translated();
    const QString line = shown.isEmpty() ? lampWords(FToolTipReport->second) : shown;
    return line.isEmpty() ? ProductName : ProductName + QLatin1Char('\n') + line;
}

StatusNotice StatusNotices::report(const StatusReport& report) {
    StatusNotice notice;
    if (report.Skipped) {
        // Nothing went out and nothing failed: what was told before stands, a failure included.
        notice.TrayLamp = FTrayLamp;
        notice.TrayToolTip = toolTip();
        return notice;
    }
    const ShownText said = report.Shown.value_or(ShownText(report.Text));
    const QString shownText = said.translated();
    const QString spoken = spokenText(report.Text, shownText, report.Icon);
    const Shown shown{report.Text, report.Icon};
    switch (kindOf(report.Text, report.Icon)) {
    case Kind::Failure:
        // A failure that repeats itself (a retry, a file held for a while) is news once.
        if (FLast != shown) {
            notice.Speech = spoken;
        }
        FFailed = true;
        break;
    case Kind::RoutineSuccess:
        if (FFailed) {
            notice.Speech = spoken;
        }
        FFailed = false;
        break;
    case Kind::News:
        notice.Speech = spoken;
        if (report.Icon == GreenLamp && !report.Text.startsWith(QLatin1String("Last Update "))) {
            FFailed = false; // started
        }
        break;
    }
    FLast = shown;

    // A held file is no failure of the tray's: the playout program holds the file at every song.
    if (keepsLamp(report.Text)) {
        notice.TrayLamp = FTrayLamp;
    } else if (report.Icon == RedLamp || report.Icon == YellowLamp) {
        notice.TrayLamp = report.Icon;
    }
    const bool lampFailing = notice.TrayLamp >= 0;
    if (lampFailing && FTrayLamp < 0 && !report.WindowVisible) {
        notice.TrayMessage = true;
        notice.TrayMessageText = spoken;
        FTold = true;
    }
    if (!lampFailing && FTrayLamp >= 0 && FTold) {
        notice.TrayMessageWithdrawn = true;
        FTold = false;
    }
    FTrayLamp = notice.TrayLamp;

    FToolTipReport.emplace(said, report.Icon);
    notice.TrayToolTip = toolTip();
    return notice;
}
