// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the delivery core: it hands over each command with the fields as they
// stand, and carries out what the core asks for, one output after the other, feeding back the
// outcome of each read, request and start of watching. The core decides; this file only does.
#include "ui/UF_Quorvel.h"

#include "events/SongSender.h"
#include "ui/ErrorGuard.h"
#include "ui_UF_Quorvel.h"
#include "watch/UP_NotifyFile.h"

#include <QApplication>
#include <QTimer>

#include <exception>
#include <utility>

namespace {
constexpr int PollInterval = 1000;
// How often a retry held back by an open dialog looks whether it has closed.
constexpr int BusyCheckInterval = 250;
} // namespace

void TFormQuorvel::Deliver(DeliveryCore::Command command) {
    const DeliveryCore::Origin origin = std::exchange(FCommandOrigin, DeliveryCore::Origin::User);
    FDelivery.command(command, origin, CurrentFields());
    Drive();
}

DeliveryCore::Fields TFormQuorvel::CurrentFields() const {
    return {ui->EditHost->text(), ui->EditPort->text(), ui->EditTextFile->text()};
}

void TFormQuorvel::Drive() {
    // A command given in one of the outputs' message pumps goes to the core, which holds it back
    // while a job is under way; the loop below carries out what it decides then.
    if (FDriving)
        return;
    FDriving = true;
    try {
        while (const std::optional<DeliveryCore::Output> output = FDelivery.next())
            Carry(*output);
    } catch (...) {
        FDriving = false;
        throw;
    }
    FDriving = false;
    // The watcher polls exactly while the core has the adaptor running.
    if (FNotifier && FDelivery.running() && !FNotifier->FTimer->isActive())
        FNotifier->FTimer->start();
}

void TFormQuorvel::Carry(const DeliveryCore::Output& output) {
    using Kind = DeliveryCore::Output::Kind;
    if (!FNotifier && output.kind != Kind::Log)
        return; // the window has closed: nothing more is read, sent or shown
    switch (output.kind) {
    case Kind::ReadSong:
        FDelivery.readDone(readSongFile());
        break;
    case Kind::Send: {
        TCurrentSong song;
        song.Title = output.text;
        song.Duration = QStringLiteral("10000");
        song.SongType = QStringLiteral("S");
        FDelivery.replied(
            SendSongEvent(ui->EditHost->text(), ui->EditPort->text(), song, FRequestTimeouts));
        break;
    }
    case Kind::Poll:
        FNotifier->TimerTick();
        FDelivery.polled();
        break;
    case Kind::ShowRunning:
        StartAutoUpdate();
        break;
    case Kind::StartWatching: {
        QString error;
        FNotifier->FTimer->stop();
        FNotifier->FTimer->setInterval(PollInterval);
        try {
            FNotifier->WatchFile(output.text);
            FNotifier->FTimer->start();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        FDelivery.watchStarted(error);
        break;
    }
    case Kind::StopWatching:
        FNotifier->FTimer->stop();
        break;
    case Kind::ToDestinations:
        FDestinations.song(output.text);
        break;
    case Kind::StopDestinations:
        FDestinations.stop();
        break;
    case Kind::ShowIdle:
        StopAutoUpdate();
        if (output.number == 1)
            ui->MemoCurrentSong->clear();
        break;
    case Kind::RecheckNextTick:
        FNotifier->ReportNextTickAsChange();
        break;
    case Kind::Status:
        SetStatus(output.text, output.number == DeliveryCore::KeepIcon ? StatusIcon : output.number,
                  output.skipped);
        break;
    case Kind::Focus: {
        QWidget* const fields[] = {ui->EditHost, ui->EditPort, ui->EditTextFile};
        fields[qBound(0, output.number, 2)]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Kind::ErrorBox:
        ShowErrorBox(output.text);
        break;
    case Kind::Pump:
        QCoreApplication::processEvents();
        break;
    case Kind::Log:
        FEventLog.write(output.text);
        break;
    case Kind::Wake:
        if (!FWakeTimer) {
            FWakeTimer = new QTimer(this);
            FWakeTimer->setSingleShot(true);
            connect(FWakeTimer, &QTimer::timeout, this,
                    [this] { Guarded([this] { WakeTimerTick(); }); });
        }
        if (output.number < 0)
            FWakeTimer->stop();
        else
            FWakeTimer->start(output.number);
        break;
    }
}

bool TFormQuorvel::UserBusy() const {
    return FBrowsing || QApplication::activeModalWidget() != nullptr;
}

void TFormQuorvel::WakeTimerTick() {
    // An automatic attempt never runs under a dialog: it waits until the dialog closes.
    const bool busy = UserBusy();
    FDelivery.setUserBusy(busy);
    FDelivery.wake();
    if (busy) {
        if (!FBusyCheck) {
            FBusyCheck = new QTimer(this);
            FBusyCheck->setSingleShot(true);
            connect(FBusyCheck, &QTimer::timeout, this, [this] {
                Guarded([this] {
                    if (UserBusy()) {
                        FBusyCheck->start(BusyCheckInterval);
                        return;
                    }
                    FDelivery.setUserBusy(false);
                    Drive();
                });
            });
        }
        FBusyCheck->start(BusyCheckInterval);
    }
    Drive();
}
