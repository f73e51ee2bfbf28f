// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusNotices.h"

namespace {
constexpr qint32 GreenLamp = 1;
constexpr qint32 RedLamp = 2;
constexpr qint32 YellowLamp = 3;

enum class Kind { Failure, RoutineSuccess, News };

// A held song file is reported with the lamp left as it was: only its text tells it.
bool isHeldFile(const QString& text) {
    return text.endsWith(QLatin1String(" acess denied!"));
}

Kind kindOf(const QString& text, qint32 icon) {
    if (icon == RedLamp || icon == YellowLamp || isHeldFile(text)) {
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
QString spokenText(const QString& text, qint32 icon) {
    if (isHeldFile(text)) {
        return text;
    }
    const QString words = StatusNotices::lampWords(icon);
    if (text.isEmpty()) {
        return words;
    }
    return words.isEmpty() ? text : words + QStringLiteral(", ") + text;
}
} // namespace

QString StatusNotices::lampWords(qint32 icon) {
    // The grey lamp also follows a save while the adaptor runs, so it is not called "stopped".
    switch (icon) {
    case 0:
        return QStringLiteral("neutral");
    case GreenLamp:
        return QStringLiteral("OK");
    case RedLamp:
        return QStringLiteral("error");
    case YellowLamp:
        return QStringLiteral("song file missing");
    default:
        return QString();
    }
}

StatusNotice StatusNotices::report(const StatusReport& report) {
    StatusNotice notice;
    const QString spoken = spokenText(report.Text, report.Icon);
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

    const bool lampFailing = report.Icon == RedLamp || report.Icon == YellowLamp;
    if (lampFailing) {
        notice.TrayLamp = report.Icon;
    }
    if (lampFailing && !FLampFailing && !report.WindowVisible) {
        notice.TrayMessage = true;
        notice.TrayMessageText = spoken;
    }
    FLampFailing = lampFailing;

    notice.TrayToolTip = QStringLiteral("Velumar");
    const QString line = report.Text.isEmpty() ? lampWords(report.Icon) : report.Text;
    if (!line.isEmpty()) {
        notice.TrayToolTip += QLatin1Char('\n') + line;
    }
    return notice;
}
