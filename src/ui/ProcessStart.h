// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the process must settle before Qt's first use: ProcessStart_posix.cpp has nothing to
// settle, ProcessStart_windows.cpp does.
void PrepareProcess();
