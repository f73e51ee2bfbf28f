// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the delivery driver's shell: it hands over each command with the fields as they
// stand when it is given, and shows what the driver passes on. The core decides and the driver
// does; reads and requests take the fields of their command, not the texts typed since.
#include "ui/UF_Quorvel.h"

#include "ui/ErrorGuard.h"
#include "ui_UF_Quorvel.h"

#include <QApplication>

#include <utility>

void TFormQuorvel::Deliver(DeliveryCore::Command command) {
    const DeliveryCore::Origin origin = std::exchange(FCommandOrigin, DeliveryCore::Origin::User);
    FDriver.command(command, origin, CurrentFields());
}

DeliveryCore::Fields TFormQuorvel::CurrentFields() const {
    return {ui->EditHost->text(), ui->EditPort->text(), ui->EditTextFile->text()};
}

void TFormQuorvel::guard(const std::function<void()>& body) {
    Guarded(body);
}

void TFormQuorvel::showRunning() {
    StartAutoUpdate();
}

void TFormQuorvel::showIdle(bool clearSong) {
    StopAutoUpdate();
    if (clearSong)
        ui->MemoCurrentSong->clear();
}

void TFormQuorvel::showStatus(const DeliveryCore::Output& status) {
    SetStatus(status.shown, status.number == DeliveryCore::KeepIcon ? StatusIcon : status.number,
              status.skipped);
}

void TFormQuorvel::focusField(DeliveryCore::Field field) {
    QWidget* const fields[] = {ui->EditHost, ui->EditPort, ui->EditTextFile};
    fields[int(field)]->setFocus(Qt::OtherFocusReason);
}

void TFormQuorvel::showError(const QString& message) {
    // The core's own errors (a watch on a file that went) in the user's language; any other
    // message as it came.
    ShowErrorBox(QCoreApplication::translate(ShownText::Context, message.toUtf8().constData()));
}

void TFormQuorvel::pump() {
    QCoreApplication::processEvents();
}

void TFormQuorvel::songRead(const DeliveryCore::ReadOutcome& outcome, const QString& memo) {
    ShowSongRead(outcome, memo);
}

bool TFormQuorvel::userBusy() const {
    return FBrowsing || QApplication::activeModalWidget() != nullptr;
}
