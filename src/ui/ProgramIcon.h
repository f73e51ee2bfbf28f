#pragma once

#include <QIcon>

// The program's icon in its three sizes: the window's, the tray's and the application's.
QIcon ProgramIcon();
