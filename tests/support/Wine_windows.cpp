// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wine.h"

#include <windows.h>

bool runningUnderWine() {
    // Wine's own export: present under Wine, never on Windows.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
