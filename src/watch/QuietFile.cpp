// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/QuietFile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace QuietFile {

qint64 quietForMs(const TFileInfo& info, qint64 nowMs) {
    if (!info.Exists)
        return 0;
    return std::clamp<qint64>(nowMs - lastWriteMsSinceEpoch(info) - StampSlackMs, 0, SettleMs);
}

TFileInfo waitUntilQuiet(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    TFileInfo seen = GetFileInfo(path);
    // On the monotonic clock: when the entry last changed, as far as can be told.
    qint64 changedAt = -quietForMs(seen, QDateTime::currentMSecsSinceEpoch());
    for (;;) {
        const qint64 left = changedAt + SettleMs - clock.elapsed();
        if (left <= 0 || clock.elapsed() + left > MaxWaitMs)
            return seen;
        QThread::msleep(ulong(left));
        const TFileInfo now = GetFileInfo(path);
        // It changed since the last look, at a moment somewhere in between: taken as now.
        if (now != seen) {
            seen = now;
            changedAt = clock.elapsed();
        }
    }
}

} // namespace QuietFile
