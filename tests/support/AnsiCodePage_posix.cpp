// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiCodePage.h"

unsigned systemAnsiCodePage() {
    return 1252; // the program's fixed 8-bit table where the system has no ANSI code page
}
