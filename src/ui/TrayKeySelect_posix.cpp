// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayKeySelect.h"

void OpenContextMenuOnKeySelect(QSystemTrayIcon&) {
    // Nothing to do: only Windows' shell tells a choice of the icon from the keyboard apart from
    // a click.
}
