// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: one text and one lamp, replaced together by every report; what a screen
// reader and the tray tell of it.
#include "ui/UF_Quorvel.h"

#include "ui/ProgramIcon.h"
#include "ui/TrayMessage.h"
#include "ui_UF_Quorvel.h"

#include <QPainter>
#include <QSystemTrayIcon>

QString TFormQuorvel::StatusLampWords(qint32 Icon) {
    return StatusNotices::lampWords(Icon);
}

void TFormQuorvel::SetStatus(const ShownText& Text, qint32 Icon, bool Skipped) {
    FStatusText = Text;
    FStatusSkipped = Skipped;
    const QString shown = Text.translated();
    ui->StatusBar1->setPanelText(1, shown);
    // A held file's report keeps the lamp, and so what its words say.
    const bool keptLamp = Icon == StatusIcon && StatusNotices::keepsLamp(Text.text);
    StatusIcon = Icon;
    if (!keptLamp) {
        ui->StatusBar1->setPanelHint(0, StatusNotices::lampWords(Icon, Skipped));
    }
    // Painted now, not later: the caller may block in a request right after this.
    ui->StatusBar1->repaint();
    ui->StatusBar1->announce();
    const StatusNotice notice =
        FStatusNotices.report({Text.text, Icon, isVisible(), Skipped, Text});
    if (!notice.Speech.isEmpty()) {
        ui->StatusBar1->speak(notice.Speech);
    }
    ShowStatusInTray(notice);
}

void TFormQuorvel::ShowStatusInTray(const StatusNotice& Notice) {
    if (!JvTrayIcon1) {
        return;
    }
    if (Notice.TrayLamp != TrayLamp) {
        TrayLamp = Notice.TrayLamp;
        JvTrayIcon1->setIcon(TrayLamp < 0 ? windowIcon()
                                          : ProgramIconWithLamp(ImageList1.Image(TrayLamp)));
    }
    JvTrayIcon1->setToolTip(Notice.TrayToolTip);
    if (Notice.TrayMessageWithdrawn && WithdrawTrayMessage(*JvTrayIcon1)) {
        emit TrayMessageShown(QString());
    }
    if (Notice.TrayMessage) {
        JvTrayIcon1->showMessage(StatusNotices::ProductName, Notice.TrayMessageText,
                                 TrayLamp == 3 ? QSystemTrayIcon::Warning
                                               : QSystemTrayIcon::Critical);
        emit TrayMessageShown(Notice.TrayMessageText);
    }
}

void TFormQuorvel::StatusBar1DrawPanel(QPainter& Canvas, int, const QRect& Rect) {
    Canvas.fillRect(Rect, Canvas.brush());
    ImageList1.Draw(Canvas, Rect.left() + 1, Rect.top() + 1, StatusIcon);
}
