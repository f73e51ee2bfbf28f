// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/UP_NotifyFile.h"

#include <QTimer>

#include <stdexcept>

TFileNotification::TFileNotification(QObject* owner) : QObject(owner), FTimer(new QTimer(this)) {
    FTimer->setSingleShot(false);
    // A coarse timer may fire up to 5% late to share wake-ups: a change would then wait up to
    // 1050 ms for its poll. One wake-up a second is no cost worth that.
    FTimer->setTimerType(Qt::PreciseTimer);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TFileNotification::TimerTick);
}

void TFileNotification::WatchFile(const QString& fileName) {
    const bool wasEnabled = FTimer->isActive();
    FTimer->stop();
    // A request for the old baseline says nothing about the new one.
    FReportNextTick = false;
    FFileName = fileName;
    FFileInfo = GetFileInfo(FFileName);
    if (!FFileInfo.Exists)
        throw std::runtime_error(FileToWatchMissing);
    // start() begins a fresh interval: the next tick is one full interval from now.
    if (wasEnabled)
        FTimer->start();
}

void TFileNotification::TimerTick() {
    // A slot that pumps events can bring a second tick in here; it must not look or report.
    if (FChecking)
        return;
    FChecking = true;
    struct ClearChecking {
        bool& flag;
        ~ClearChecking() { flag = false; }
    } clear{FChecking};

    const TFileInfo now = GetFileInfo(FFileName);
    if (now == FFileInfo && !FReportNextTick)
        return;
    // Stored before the handlers run, so a throwing handler does not get the change again.
    FFileInfo = now;
    FReportNextTick = false;
    emit OnChanged(this);
}

void TFileNotification::ReportNextTickAsChange() {
    FReportNextTick = true;
}

void TFileNotification::AdvanceBaseline(const QString& fileName, const TFileInfo& info) {
    if (fileName == FFileName)
        FFileInfo = info;
}
