// SPDX-License-Identifier: GPL-3.0-or-later
// Trying again what found no receiver: the song of a running adaptor, and the automatic start at
// window show. One schedule at a time, on a single-shot timer of the window, so an attempt never
// overlaps a request or a poll: the requests block, and the watcher's timer is off meanwhile.
#include "ui/UF_Quorvel.h"

#include "events/SongSender.h"
#include "events/WireBytes.h"
#include "ui/ErrorGuard.h"
#include "ui_UF_Quorvel.h"
#include "watch/UP_NotifyFile.h"

#include <QTimer>

namespace {

QString retried(TFormQuorvel::RetryKind kind, const TCurrentSong& song) {
    if (kind == TFormQuorvel::RetryKind::AutoStart)
        return QStringLiteral("the auto start");
    return QStringLiteral("song \"%1\"").arg(QString::fromLatin1(toWireBytes(song.Title)));
}

QString inSeconds(int ms) {
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace

QString TFormQuorvel::originText(CommandOrigin origin) {
    switch (origin) {
    case CommandOrigin::User:
        break;
    case CommandOrigin::Tray:
        return QStringLiteral("from the tray");
    case CommandOrigin::AutoStart:
        return QStringLiteral("by the auto start");
    }
    return QStringLiteral("by the user");
}

void TFormQuorvel::beginRetry(RetryKind kind) {
    if (!FRetryTimer) {
        FRetryTimer = new QTimer(this);
        FRetryTimer->setSingleShot(true);
        connect(FRetryTimer, &QTimer::timeout, this,
                [this] { Guarded([this] { RetryTimerTick(); }); });
    }
    FRetryKind = kind;
    FRetries = 0;
    ++FRetryGeneration;
    FEventLog.write(QStringLiteral("Retry of %1 begins: next attempt in %2")
                        .arg(retried(kind, FRetrySong), inSeconds(FRetrySchedule.delayMs(1))));
    scheduleRetry();
}

void TFormQuorvel::scheduleRetry() {
    FRetryTimer->start(FRetrySchedule.delayMs(FRetries + 1));
}

void TFormQuorvel::endRetry(const QString& how) {
    if (FRetryKind == RetryKind::None)
        return;
    FRetryTimer->stop();
    FEventLog.write(
        QStringLiteral("Retry of %1 ends: %2").arg(retried(FRetryKind, FRetrySong), how));
    FRetryKind = RetryKind::None;
    ++FRetryGeneration;
}

void TFormQuorvel::endAutoStartRetry(CommandOrigin origin) {
    if (origin == CommandOrigin::AutoStart)
        return;
    // The user has taken over, also from an auto start still waiting for its first reply.
    if (FRetryKind == RetryKind::AutoStart)
        endRetry(QStringLiteral("dropped, a command ") + originText(origin));
    else
        ++FRetryGeneration;
}

void TFormQuorvel::RetryTimerTick() {
    switch (FRetryKind) {
    case RetryKind::None:
        break;
    case RetryKind::Song:
        retrySong();
        break;
    case RetryKind::AutoStart:
        retryAutoStart();
        break;
    }
}

void TFormQuorvel::afterSongRequest(const HttpResult& result) {
    const bool accepted = ReplyAccepted(result.text);
    if (FRetryKind == RetryKind::Song && FRetrySong.Title == NewSong.Title) {
        // The song being retried, read again after a refused read: this request was an attempt.
        ++FRetries;
        if (!result.noConnection())
            endRetry(accepted ? QStringLiteral("delivered at retry %1").arg(FRetries)
                              : QStringLiteral("dropped, the receiver answered"));
        return;
    }
    if (FRetryKind == RetryKind::Song)
        endRetry(QStringLiteral("dropped, a new song replaced it"));
    if (result.noConnection()) {
        FRetrySong = NewSong;
        beginRetry(RetryKind::Song);
    }
}

void TFormQuorvel::retrySong() {
    if (!Running()) {
        endRetry(QStringLiteral("dropped, the adaptor is not running"));
        return;
    }
    // A change of the file since the last poll comes first: a new song replaces this one.
    const quint64 generation = FRetryGeneration;
    FNotifier->TimerTick();
    if (generation != FRetryGeneration || !Running())
        return;

    FNotifier->FTimer->stop();
    ++FRetries;
    const HttpResult result = sendSong(FRetrySong, FRetries);
    const bool accepted = ReplyAccepted(result.text);
    SetStatus(result.text, accepted ? 1 : 2);
    if (result.noConnection())
        scheduleRetry();
    else
        endRetry(accepted ? QStringLiteral("delivered at retry %1").arg(FRetries)
                          : QStringLiteral("dropped, the receiver answered"));
    FNotifier->FTimer->start();
}

void TFormQuorvel::retryAutoStart() {
    ++FRetries;
    // What the failed attempt read never reached the receiver: it is news to it still.
    ClearCurrentSong();
    FCommandOrigin = CommandOrigin::AutoStart;
    ui->ButtonStart->click();
    FCommandOrigin = CommandOrigin::User;
}

void TFormQuorvel::afterAutoStart(bool started, bool worthRetrying, quint64 generation) {
    if (generation != FRetryGeneration)
        return; // a command of the user in the start's message pump took over
    if (started) {
        endRetry(QStringLiteral("started at retry %1").arg(FRetries));
    } else if (!worthRetrying) {
        endRetry(QStringLiteral("dropped, ended with \"%1\"").arg(ui->StatusBar1->panelText(1)));
    } else if (FRetryKind == RetryKind::None) {
        beginRetry(RetryKind::AutoStart);
    } else {
        scheduleRetry();
    }
}
