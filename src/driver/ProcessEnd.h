// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a program may take to end once its event loop is over and its last log line is
// written: the destructors of the window, the destinations and the application object.
constexpr int ProcessEndBoundMs = 3000;

// From here on the process ends within ProcessEndBoundMs with exitCode, whatever is still under
// way. Destroying the application object waits for Qt's host name lookups, which a silent DNS
// server holds for the resolver's whole time-out, and a destination's file on a hung share can
// hold a thread; neither may keep a stopped program, or systemd's stop, waiting. What is left to
// do then is only tidying: the log is written and nothing is saved at the end.
void boundProcessEnd(int exitCode);

// Ends the process at once with exitCode: no destructors, no exit handlers, nothing that could
// wait for a lock a stuck thread holds.
[[noreturn]] void endProcessNow(int exitCode);
