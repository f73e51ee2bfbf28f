// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/FileStatus.h"

#include <QObject>
#include <QString>

class QTimer;

// The error of a watch on a missing file, in English; a window shows it translated (its context
// is the status line's, "StatusText").
inline constexpr const char* FileToWatchMissing =
    QT_TRANSLATE_NOOP("StatusText", "File to watch doesn't exist");

// Watches one file by polling its directory entry once per tick of its own timer and
// raises OnChanged when existence, size or last-write time differ from the last look.
// The owner switches polling on and off through FTimer; the component never enables it.
class TFileNotification : public QObject {
    Q_OBJECT
public:
    explicit TFileNotification(QObject* owner);

    // Sets the watched file and takes the baseline. Throws std::runtime_error
    // "File to watch doesn't exist" when the file is not there; the timer then stays off.
    void WatchFile(const QString& fileName);

    // The polling timer, owned by this component: off and 1000 ms after construction.
    QTimer* FTimer;

    // One poll; public so that a test can deliver a tick while another is being handled.
    void TimerTick();

    // The next tick that looks raises OnChanged even when the entry looks the same, for an owner
    // whose handling of a change could not finish and must be offered the file again. The stored
    // observation is still taken from that tick's look-up. WatchFile drops the request.
    void ReportNextTickAsChange();

    // The owner read fileName as its entry stood in `info`, looked at before the read: that is no
    // change to report. Anything written since differs from it and is reported by the next tick.
    void AdvanceBaseline(const QString& fileName, const TFileInfo& info);

    // The entry as the last tick that looked (or the baseline) saw it.
    const TFileInfo& Observation() const { return FFileInfo; }

signals:
    // Raised at most once per tick, only on a difference or on request (ReportNextTickAsChange),
    // with this component as Sender.
    void OnChanged(QObject* Sender);

private:
    QString FFileName;
    TFileInfo FFileInfo;
    bool FChecking = false;
    bool FReportNextTick = false;
};
