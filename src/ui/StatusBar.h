// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QList>
#include <QStatusBar>

#include <functional>

class QPainter;

// A status bar made of fixed-width panels, as the main window's status line needs:
// panel text is plain and left-aligned, a panel may be drawn by its owner instead.
class TStatusBar : public QStatusBar, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    ~TStatusBar() override;

    struct Panel {
        int Width = 50;
        bool OwnerDraw = false;
        bool Bevel = true; // lowered frame around the panel
        QString Text;
        // Words for what an owner-drawn panel shows: its tooltip, and what a screen reader hears
        // of it.
        QString Hint;
    };

    void setPanels(const QList<Panel>& panels);
    QString panelText(int index) const { return FPanels.value(index).Text; }
    void setPanelText(int index, const QString& text);
    void setPanelHint(int index, const QString& hint);
    // What the bar says to a screen reader: each panel's words (the hint of an owner-drawn panel,
    // the text of the others) in order, the empty ones left out.
    QString accessibleText() const;
    // Tells a screen reader following the bar that it says something new: once per report, also
    // when the report repeats the one before. Screen readers speak this only for what has the
    // focus, which the bar never has.
    void announce();
    // Has a screen reader say text unasked, wherever the focus is: a notification inside the bar
    // is shown with it (what Orca speaks), and on Windows UI Automation's notification event is
    // raised with it. Nothing is shown while the bar is hidden, so a window shown again later
    // does not repeat old news. What is said before the screen reader's bridge is up (the auto
    // start at launch) is said once it is, if it is still fresh.
    void speak(const QString& text);
    // The text spoken last, the name of the bar's notification.
    QString spokenText() const { return FSpokenText; }
    QWidget* spokenNotification() const { return FSpoken; }
    // Where a panel's content goes, in the bar's coordinates.
    QRect panelRect(int index) const;

    // Called to paint an owner-drawn panel; the painter's brush is the button-face colour.
    std::function<void(QPainter& canvas, int panel, const QRect& rect)> OnDrawPanel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void showSpoken();

    QList<Panel> FPanels;
    QString FPendingSpeech; // said while the bridge was down
    QElapsedTimer FPendingAge;
    QWidget* FSpoken = nullptr; // no size, never painted: only screen readers find it
    QString FSpokenText;
};
