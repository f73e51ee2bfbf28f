// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The main window of another process, a copy of the program that a test started, as the
// desktop sees it: on X11 through xdotool (ProgramWindow_posix.cpp), on Windows through the
// system's window calls (ProgramWindow_windows.cpp). Windows are found by process and title.
namespace ProgramWindow {

// Why the windows of other processes cannot be looked at here; empty when they can.
QString cannotLook();

struct State {
    bool visible = false; // on the screen
    bool onTop = false;   // above every other window on the screen with the same title
    bool active = false;  // has the keyboard focus (Windows: is the foreground window)
};
State stateOf(qint64 processId, const QString& title);

// Gives the window the program's own command to hide it to the tray: Ctrl+H on X11, the
// minimize command on Windows. False when it could not be given.
bool hide(qint64 processId, const QString& title);

} // namespace ProgramWindow
