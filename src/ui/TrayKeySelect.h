// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSystemTrayIcon;

// On Windows the user can reach a tray icon from the keyboard (Win+B, then the arrow keys) and
// choose it with Enter or Space. The shell tells the icon with a notification of its own,
// NIN_KEYSELECT, which Qt reports as a single left click: in this program that does nothing, and
// a keyboard user would have no way to the tray menu but the context-menu key. This makes the
// choice open the icon's context menu at the icon, as the context-menu key does. Call it once
// the icon is shown. Elsewhere it does nothing: tray hosts there have no such notification.
void OpenContextMenuOnKeySelect(QSystemTrayIcon& icon);
