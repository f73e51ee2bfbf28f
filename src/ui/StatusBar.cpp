// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusBar.h"

#include "ui/UiaNotification.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <qdrawutil.h>

namespace {
constexpr int BarHeight = 19;
constexpr int PanelGap = 2;   // between two panels
constexpr int PanelInset = 2; // from the bar's top and bottom edge to a panel's frame
constexpr int TextIndent = 2; // from a panel's frame to its text
// Once up, the AT-SPI bridge asks the registry which events its listeners want, and sends none
// until the answer is in: a round trip on the accessibility bus.
constexpr int BridgeSettleMs = 500;
// News older than this, when the bridge comes up, is not news any more.
constexpr qint64 FreshSpeechMs = 10000;

constexpr auto SpokenName = "StatusBarSpoken";

// The panels are painted, not child widgets, so a screen reader finds nothing inside the bar:
// the bar itself says what its panels show, as its name (what status bar commands read) and as
// its value.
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

// The bar's notification: what it speaks is its name.
class SpokenAccessible : public QAccessibleWidget {
public:
    explicit SpokenAccessible(QWidget* spoken)
        : QAccessibleWidget(spoken, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* bar = qobject_cast<const TStatusBar*>(widget()->parentWidget());
            return bar ? bar->spokenText() : QString();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusBarAccessible(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String(TStatusBar::staticMetaObject.className())) {
        return new StatusBarAccessible(static_cast<TStatusBar*>(object));
    }
    auto* widget = static_cast<QWidget*>(object);
    if (widget->objectName() == QLatin1String(SpokenName) &&
        qobject_cast<TStatusBar*>(widget->parentWidget())) {
        return new SpokenAccessible(widget);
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
    FSpoken = new QWidget(this);
    FSpoken->setObjectName(QLatin1String(SpokenName));
    FSpoken->setGeometry(0, 0, 0, 0);
    FSpoken->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSpoken->hide();
    QAccessible::installActivationObserver(this);
}

TStatusBar::~TStatusBar() {
    QAccessible::removeActivationObserver(this);
    // Gone while the bar is whole, so a screen reader asking its name at the end gets an answer.
    delete FSpoken;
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
    // boxes only. No value change: AT-SPI warns of one without a number, and Qt's UI Automation
    // bridge turns one into a notification that cuts into what the screen reader is saying.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void TStatusBar::speak(const QString& text) {
    FSpokenText = text;
    if (isVisible()) {
        if (QAccessible::isActive()) {
            showSpoken();
        } else {
            FPendingSpeech = text;
            FPendingAge.start();
        }
    }
    RaiseUiaNotification(*window(), text);
}

void TStatusBar::showSpoken() {
    // Orca speaks a notification inside a status bar when it is shown, wherever the focus is.
    FSpoken->hide();
    FSpoken->show();
}

void TStatusBar::accessibilityActiveChanged(bool active) {
    if (!active || FPendingSpeech.isEmpty()) {
        return;
    }
    QTimer::singleShot(BridgeSettleMs, this, [this] {
        if (!FPendingSpeech.isEmpty() && FPendingAge.elapsed() < FreshSpeechMs && isVisible()) {
            FSpokenText = FPendingSpeech;
            showSpoken();
        }
        FPendingSpeech.clear();
    });
}

bool TStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::Hide) {
        // Hidden for good, so that showing the window again does not show it again.
        FSpoken->hide();
    }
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
