#include "ui/StatusBar.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {
constexpr int BarHeight = 19;
constexpr int PanelGap = 2;   // between two panels
constexpr int PanelInset = 2; // from the bar's top and bottom edge to a panel's frame
constexpr int TextIndent = 2; // from a panel's frame to its text
} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(BarHeight);
}

void TStatusBar::setPanels(const QList<Panel>& panels) {
    FPanels = panels;
    update();
}

void TStatusBar::setPanelText(int index, const QString& text) {
    if (index < 0 || index >= FPanels.size()) {
        return;
    }
    FPanels[index].Text = text;
    update();
}

QRect TStatusBar::panelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index && i < FPanels.size(); ++i) {
        left += FPanels[i].Width + PanelGap;
    }
    const int width = index < FPanels.size() ? FPanels[index].Width : 0;
    return QRect(left, PanelInset, width, height() - 2 * PanelInset);
}

QSize TStatusBar::sizeHint() const {
    return QSize(QStatusBar::sizeHint().width(), BarHeight);
}

QSize TStatusBar::minimumSizeHint() const {
    return QSize(0, BarHeight);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);
    painter.setFont(font());
    for (int i = 0; i < FPanels.size(); ++i) {
        const Panel& panel = FPanels[i];
        const QRect frame = panelRect(i);
        if (panel.OwnerDraw) {
            painter.save();
            painter.setClipRect(frame);
            painter.setBrush(face);
            painter.setPen(Qt::NoPen);
            if (OnDrawPanel) {
                OnDrawPanel(painter, i, frame);
            }
            painter.restore();
            continue;
        }
        if (panel.Bevel) {
            qDrawShadePanel(&painter, frame, palette(), true, 1);
        }
        const QRect textRect = frame.adjusted(TextIndent + 1, 1, -TextIndent, -1);
        painter.save();
        painter.setClipRect(textRect);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         panel.Text);
        painter.restore();
    }
}
