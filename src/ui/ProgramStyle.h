// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The widget style the window is drawn in. The window is laid out pixel by pixel, and both
// styles named here keep every control's size: Windows' own themed controls where Qt's native
// style plugin is beside the program, the classic style elsewhere.
QString ProgramStyleName();
