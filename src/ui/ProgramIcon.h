// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon in its three sizes: the window's, the tray's and the application's.
QIcon ProgramIcon();
// The program's icon with a lamp in its lower right corner, a quarter of its area: the tray's icon
// while something fails.
QIcon ProgramIconWithLamp(const QPixmap& lamp);
