// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptor's commands: Test, Start/Stop, the DJ message and the song file's change handler.
// The adaptor is running exactly while the watcher's timer is on; nothing else holds that state.
#include "ui/UF_Quorvel.h"

#include "events/EventUrl.h"
#include "events/HttpGet.h"
#include "events/SongSender.h"
#include "ui_UF_Quorvel.h"
#include "watch/UP_NotifyFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace {

constexpr int PollInterval = 1000;

// The three fields a command needs, checked in order; the first empty one is reported and focused.
bool CheckFields(TFormQuorvel& form, QLineEdit* third, const QString& thirdMessage) {
    const struct {
        QLineEdit* field;
        QString message;
    } checks[] = {
        {form.ui->EditHost, QStringLiteral("ERROR: Invalid Host Name!")},
        {form.ui->EditPort, QStringLiteral("ERROR: Invalid Port Number!")},
        {third, thirdMessage},
    };
    for (const auto& check : checks) {
        if (check.field->text().isEmpty()) {
            form.SetStatus(check.message, 2);
            check.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

} // namespace

bool TFormQuorvel::Running() const {
    return FNotifier && FNotifier->FTimer->isActive();
}

void TFormQuorvel::ButtonStartClick() {
    const CommandOrigin origin = std::exchange(FCommandOrigin, CommandOrigin::User);
    endAutoStartRetry(origin);
    const quint64 generation = FRetryGeneration;
    if (!CheckFields(*this, ui->EditTextFile,
                     QStringLiteral("ERROR: CurrentSong.txt not exist!"))) {
        const QString status = ui->StatusBar1->panelText(1);
        FEventLog.write(QStringLiteral("Start %1 refused: %2").arg(originText(origin), status));
        if (origin == CommandOrigin::AutoStart && FRetryKind == RetryKind::AutoStart)
            endRetry(QStringLiteral("dropped, ") + status);
        return;
    }
    if (Running()) {
        if (FRetryKind == RetryKind::Song)
            endRetry(QStringLiteral("dropped, stopped ") + originText(origin));
        StopAutoUpdate();
        FEventLog.write(QStringLiteral("Adaptor stopped ") + originText(origin));
        return;
    }
    const bool accepted = RunTest();
    if (!FNotifier)
        return; // the window closed in the test's message pump
    if (!accepted && !(origin == CommandOrigin::AutoStart && FRetryKind == RetryKind::AutoStart))
        FEventLog.write(QStringLiteral("Start %1 failed: %2")
                            .arg(originText(origin), ui->StatusBar1->panelText(1)));
    bool started = false;
    if (accepted) {
        try {
            StartAutoUpdate();
        } catch (...) {
            FEventLog.write(
                QStringLiteral("Start %1 failed: the song file vanished").arg(originText(origin)));
            if (origin == CommandOrigin::AutoStart && FRetryKind == RetryKind::AutoStart)
                endRetry(QStringLiteral("dropped, the song file vanished"));
            throw;
        }
        started = Running();
        if (started)
            FEventLog.write(QStringLiteral("Adaptor started ") + originText(origin));
    }
    if (origin == CommandOrigin::AutoStart)
        afterAutoStart(started, FTestWorthRetrying, generation);
}

void TFormQuorvel::StartAdaptor1Click() {
    FCommandOrigin = CommandOrigin::Tray;
    ui->ButtonStart->click();
    FCommandOrigin = CommandOrigin::User;
}

void TFormQuorvel::ButtonTestClick() {
    endAutoStartRetry(std::exchange(FCommandOrigin, CommandOrigin::User));
    if (!CheckFields(*this, ui->EditTextFile,
                     QStringLiteral("ERROR: CurrentSong.txt not found!"))) {
        return;
    }
    RunTest();
}

void TFormQuorvel::SpeedButtonSendClick() {
    SendDJMessage();
}

void TFormQuorvel::SendDJMessage() {
    if (!CheckFields(*this, ui->EditMessage, QStringLiteral("ERROR: Sending empty DJ Message"))) {
        return;
    }
    // The URL builder trims the host and port; the message goes as it stands.
    const QString message = ui->EditMessage->text();
    const QString url = DJMessageUrl(ui->EditHost->text(), ui->EditPort->text(), message);
    const HttpResult result = HttpGetResult(url, FRequestTimeouts);
    logRequest(QStringLiteral("DJ message"), message, result, 0);
    SetStatus(QStringLiteral("Last Update ") + result.text, 1);
}

bool TFormQuorvel::RunTest() {
    QString reply;
    FTestWorthRetrying = false;
    if (readSongFile() == SongFileRead::Read) {
        if (const std::optional<HttpResult> result = sendNewSong()) {
            reply = result->text;
            FTestWorthRetrying = result->noConnection();
        }
    } else {
        reply = QStringLiteral("ERROR: Test Failed!");
        FTestWorthRetrying = true; // the file may be on a share that is not there yet
    }
    const bool accepted = ReplyAccepted(reply);
    SetStatus(reply, accepted ? 1 : 2);
    // A command nested in the pump runs a test of its own; the caller asks about this one.
    const bool worthRetrying = FTestWorthRetrying;
    QCoreApplication::processEvents();
    FTestWorthRetrying = worthRetrying;
    return accepted;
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
    ui->ButtonStart->setText(QStringLiteral("Stop Auto Update"));
    SetStatus(QStringLiteral("Waiting for current song change"), 1);
    StartAdaptor1->setText(QStringLiteral("Stop Adaptor"));
    QCoreApplication::processEvents();
    // Pending input handled just now may have closed the window and freed the watcher.
    if (!FNotifier) {
        return;
    }
    FNotifier->FTimer->stop();
    FNotifier->FTimer->setInterval(PollInterval);
    FNotifier->WatchFile(ui->EditTextFile->text());
    FNotifier->FTimer->start();
}

void TFormQuorvel::StopAutoUpdate() {
    FNotifier->FTimer->stop();
    if (FRetryKind == RetryKind::Song)
        endRetry(QStringLiteral("dropped, the adaptor stopped"));
    ui->ButtonTest->setEnabled(true);
    SetStatus(QStringLiteral("Stopped by User"), 0);
    ui->ButtonStart->setText(QStringLiteral("Start Auto Update"));
    ui->MemoCurrentSong->clear();
    ui->GroupBoxAdaptor->setEnabled(true);
    ui->GroupBoxFile->setEnabled(true);
    SetEditColours(false);
    StartAdaptor1->setText(QStringLiteral("Start Adaptor"));
    QCoreApplication::processEvents();
}

void TFormQuorvel::FileChanged(QObject*) {
    FNotifier->FTimer->stop();
    switch (readSongFile()) {
    case SongFileRead::Read: {
        const std::optional<HttpResult> result = sendNewSong();
        const QString reply = result ? result->text : QString();
        SetStatus(reply, ReplyAccepted(reply) ? 1 : 2);
        if (result)
            afterSongRequest(*result);
        break;
    }
    case SongFileRead::AccessDenied:
        // The playout program may hold the file open well past its last write, and its close
        // need not change the entry: without another look the new song would never go out.
        // So the file is offered again at each poll until a read goes through.
        FNotifier->ReportNextTickAsChange();
        break;
    case SongFileRead::NotFound:
        // The file's return is a change of its own, and its song is sent then.
        if (FRetryKind == RetryKind::Song)
            endRetry(QStringLiteral("dropped, the song file is gone"));
        break;
    }
    FNotifier->FTimer->start();
}
