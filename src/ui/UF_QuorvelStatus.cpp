// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: one text and one lamp, replaced together by every report.
#include "ui/UF_Quorvel.h"

#include "ui_UF_Quorvel.h"

#include <QPainter>

// The grey lamp also follows a save while the adaptor runs, so it is not called "stopped".
QString TFormQuorvel::StatusLampWords(qint32 Icon) {
    switch (Icon) {
    case 0:
        return QStringLiteral("neutral");
    case 1:
        return QStringLiteral("OK");
    case 2:
        return QStringLiteral("error");
    case 3:
        return QStringLiteral("song file missing");
    default:
        return QString();
    }
}

void TFormQuorvel::SetStatus(const QString& Text, qint32 Icon) {
    ui->StatusBar1->setPanelText(1, Text);
    StatusIcon = Icon;
    ui->StatusBar1->setPanelHint(0, StatusLampWords(Icon));
    // Painted now, not later: the caller may block in a request right after this.
    ui->StatusBar1->repaint();
    ui->StatusBar1->announce();
}

void TFormQuorvel::StatusBar1DrawPanel(QPainter& Canvas, int, const QRect& Rect) {
    Canvas.fillRect(Rect, Canvas.brush());
    ImageList1.Draw(Canvas, Rect.left() + 1, Rect.top() + 1, StatusIcon);
}
