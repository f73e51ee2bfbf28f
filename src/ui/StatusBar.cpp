// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusBar.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
#include <qdrawutil.h>

namespace {
constexpr int BarHeight = 19;
constexpr int PanelGap = 2;   // between two panels
constexpr int PanelInset = 2; // from the bar's top and bottom edge to a panel's frame
constexpr int TextIndent = 2; // from a panel's frame to its text

// The panels are painted, not child widgets, so a screen reader finds nothing inside the bar:
// the bar itself says what its panels show, as its name (what status bar commands read) and as
// its value (what UI Automation reads with a value change).
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(TStatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            return static_cast<const TStatusBar*>(widget())->accessibleText();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusBarAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TStatusBar::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new StatusBarAccessible(static_cast<TStatusBar*>(object));
    }
    return nullptr;
}
} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(statusBarAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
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

void TStatusBar::setPanelHint(int index, const QString& hint) {
    if (index >= 0 && index < FPanels.size()) {
        FPanels[index].Hint = hint;
    }
}

QString TStatusBar::accessibleText() const {
    QStringList words;
    for (const Panel& panel : FPanels) {
        const QString& said = panel.OwnerDraw ? panel.Hint : panel.Text;
        if (!said.isEmpty()) {
            words.append(said);
        }
    }
    return words.join(QStringLiteral(", "));
}

void TStatusBar::announce() {
    // AT-SPI hands on a new name; Qt's UI Automation bridge passes a name change on for combo
    // boxes only, but a new text as a value change for anything (and AT-SPI would only warn of a
    // value change without a number).
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
#ifdef Q_OS_WIN
    QAccessibleValueChangeEvent valueChanged(this, accessibleText());
    QAccessible::updateAccessibility(&valueChanged);
#endif
}

bool TStatusBar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QStatusBar::event(event);
    }
    // Each panel has its own tooltip, where it has one.
    const auto* help = static_cast<QHelpEvent*>(event);
    for (int i = 0; i < FPanels.size(); ++i) {
        const QRect area = panelRect(i);
        if (!FPanels[i].Hint.isEmpty() && area.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), FPanels[i].Hint, this, area);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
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
