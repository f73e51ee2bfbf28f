// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon in its three sizes: the window's, the tray's and the application's.
QIcon ProgramIcon();
