// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// How the last request for UI Automation's notification event went.
enum class UiaNotificationResult {
    Raised,
    NotAvailable, // no UI Automation, or one without notification events (before Windows 10 1709)
    Failed,       // UI Automation refused it
    NotWindows,   // UI Automation is Windows'
};

// Raises UI Automation's notification event with text on the window's element, for a screen
// reader to speak when it can, without cutting into what it is saying. Qt 6.4 keeps its elements
// for the window's widgets to itself, so the event comes from the window's own element.
// UiaRaiseNotificationEvent is looked up at run time: older systems do without it.
UiaNotificationResult RaiseUiaNotification(QWidget& window, const QString& text);
