// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSystemTrayIcon;

// Takes back the tray notification `icon` showed last, where the platform lets a program do so;
// returns whether it asked for that. On Windows the shell removes a balloon (or the toast it has
// become) that gets an empty text, which Qt's showMessage sends for an empty title and message.
// On Linux Qt's own balloon at an XEmbed tray icon goes the same way; a desktop notification that
// Qt sent over D-Bus for a StatusNotifier tray is out of reach (Qt keeps no handle of it, and an
// empty message would only add an empty notification): it stays until it expires.
bool WithdrawTrayMessage(QSystemTrayIcon& icon);
