// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptor's commands: Test, Start/Stop, the DJ message and the song file's change handler.
// The adaptor is running exactly while the watcher's timer is on; nothing else holds that state.
// What a command or a change sends, shows and logs is the delivery core's decision.
#include "ui/UF_Quorvel.h"

#include "events/EventUrl.h"
#include "events/HttpGet.h"
#include "ui_UF_Quorvel.h"
#include "watch/UP_NotifyFile.h"

#include <QAction>
#include <QTimer>

#include <utility>

bool TFormQuorvel::Running() const {
    return FNotifier && FNotifier->FTimer->isActive();
}

void TFormQuorvel::ButtonStartClick() {
    Deliver(DeliveryCore::Command::StartStop);
}

void TFormQuorvel::StartAdaptor1Click() {
    FCommandOrigin = DeliveryCore::Origin::Tray;
    ui->ButtonStart->click();
    FCommandOrigin = DeliveryCore::Origin::User;
}

void TFormQuorvel::ButtonTestClick() {
    Deliver(DeliveryCore::Command::Test);
}

void TFormQuorvel::SpeedButtonSendClick() {
    SendDJMessage();
}

void TFormQuorvel::SendDJMessage() {
    const struct {
        QLineEdit* field;
        const char* message;
    } checks[] = {
        {ui->EditHost, QT_TRANSLATE_NOOP("StatusText", "ERROR: Invalid Host Name!")},
        {ui->EditPort, QT_TRANSLATE_NOOP("StatusText", "ERROR: Invalid Port Number!")},
        {ui->EditMessage, QT_TRANSLATE_NOOP("StatusText", "ERROR: Sending empty DJ Message")},
    };
    for (const auto& check : checks) {
        if (check.field->text().isEmpty()) {
            SetStatus(ShownText::own(check.message), 2);
            check.field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The URL builder trims the host and port; the message goes as it stands.
    const QString message = ui->EditMessage->text();
    const QString url = DJMessageUrl(ui->EditHost->text(), ui->EditPort->text(), message);
    const HttpResult result = HttpGetResult(url, FRequestTimeouts);
    FEventLog.write(DeliveryCore::requestLogLine(QStringLiteral("DJ message"), message, result, 0));
    const ShownText reply = result.shown();
    SetStatus(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Last Update %1"), {reply}), 1);
}

void TFormQuorvel::SetEditColours(bool running) {
    const QColor base =
        running ? palette().color(QPalette::Button) : QPalette().color(QPalette::Base);
    const std::initializer_list<QLineEdit*> edits = {ui->EditHost, ui->EditPort, ui->EditTextFile,
                                                     ui->EditMessage};
    for (QLineEdit* edit : edits) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, base);
        edit->setPalette(p);
    }
}

void TFormQuorvel::StartAutoUpdate() {
    ui->ButtonTest->setEnabled(false);
    ui->GroupBoxAdaptor->setEnabled(false);
    ui->GroupBoxFile->setEnabled(false);
    SetEditColours(true);
    ui->ButtonStart->setText(tr("Stop Auto Update"));
    SetTrayCaptions();
}

void TFormQuorvel::StopAutoUpdate() {
    ui->ButtonTest->setEnabled(true);
    ui->ButtonStart->setText(tr("Start Auto Update"));
    ui->GroupBoxAdaptor->setEnabled(true);
    ui->GroupBoxFile->setEnabled(true);
    SetEditColours(false);
    SetTrayCaptions();
}

void TFormQuorvel::FileChanged(QObject*) {
    FDriver.fileChanged();
}
