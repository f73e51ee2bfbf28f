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
    if (!CheckFields(*this, ui->EditTextFile,
                     QStringLiteral("ERROR: CurrentSong.txt not exist!"))) {
        return;
    }
    if (Running()) {
        StopAutoUpdate();
        return;
    }
    if (RunTest()) {
        StartAutoUpdate();
    }
}

void TFormQuorvel::StartAdaptor1Click() {
    ui->ButtonStart->click();
}

void TFormQuorvel::ButtonTestClick() {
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
    const QString url =
        DJMessageUrl(ui->EditHost->text(), ui->EditPort->text(), ui->EditMessage->text());
    const QString reply = HttpGet(url);
    SetStatus(QStringLiteral("Last Update ") + reply, 1);
}

bool TFormQuorvel::RunTest() {
    QString reply;
    if (ReadCurrentSong()) {
        reply = SendCurrentSong();
    } else {
        reply = QStringLiteral("ERROR: Test Failed!");
    }
    const bool accepted = ReplyAccepted(reply);
    SetStatus(reply, accepted ? 1 : 2);
    QCoreApplication::processEvents();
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
        const QString reply = SendCurrentSong();
        SetStatus(reply, ReplyAccepted(reply) ? 1 : 2);
        break;
    }
    case SongFileRead::AccessDenied:
        // The playout program may hold the file open well past its last write, and its close
        // need not change the entry: without another look the new song would never go out.
        // So the file is offered again at each poll until a read goes through.
        FNotifier->ReportNextTickAsChange();
        break;
    case SongFileRead::NotFound:
        // The file's return is a change of its own.
        break;
    }
    FNotifier->FTimer->start();
}
