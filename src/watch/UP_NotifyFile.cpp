#include "watch/UP_NotifyFile.h"

#include <QTimer>

#include <stdexcept>

TFileNotification::TFileNotification(QObject* owner) : QObject(owner), FTimer(new QTimer(this)) {
    FTimer->setSingleShot(false);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TFileNotification::TimerTick);
}

void TFileNotification::WatchFile(const QString& fileName) {
    const bool wasEnabled = FTimer->isActive();
    FTimer->stop();
    FFileName = fileName;
    FFileInfo = GetFileInfo(FFileName);
    if (!FFileInfo.Exists)
        throw std::runtime_error("File to watch doesn't exist");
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
    if (now == FFileInfo)
        return;
    // Stored before the handlers run, so a throwing handler does not get the change again.
    FFileInfo = now;
    emit OnChanged(this);
}
