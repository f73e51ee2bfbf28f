// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/ProcessEnd.h"

#include <windows.h>

void endProcessNow(int exitCode) {
    // Not ExitProcess (which std::_Exit ends in): it detaches every DLL under the loader lock, and
    // a thread stuck in a DLL's detach holds that lock, so the end would wait for it for ever.
    // TerminateProcess runs no detach code.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    // It returns once termination has begun; this thread ends with the process.
    for (;;)
        Sleep(INFINITE);
}
