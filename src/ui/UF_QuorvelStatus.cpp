// The status line: one text and one lamp, replaced together by every report.
#include "ui/UF_Quorvel.h"

#include "ui_UF_Quorvel.h"

#include <QPainter>

void TFormQuorvel::SetStatus(const QString& Text, qint32 Icon) {
    ui->StatusBar1->setPanelText(1, Text);
    StatusIcon = Icon;
    // Painted now, not later: the caller may block in a request right after this.
    ui->StatusBar1->repaint();
}

void TFormQuorvel::StatusBar1DrawPanel(QPainter& Canvas, int, const QRect& Rect) {
    Canvas.fillRect(Rect, Canvas.brush());
    ImageList1.Draw(Canvas, Rect.left() + 1, Rect.top() + 1, StatusIcon);
}
