// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiCodePage.h"

#include <windows.h>

unsigned systemAnsiCodePage() {
    return ::GetACP();
}
