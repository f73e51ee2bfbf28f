// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/ProcessEnd.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

void boundProcessEnd(int exitCode) {
    // The ordinary end usually comes first and takes this thread with it. If not, the process
    // ends here without the destructors that would wait: std::_Exit runs no more of them.
    std::thread([exitCode] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ProcessEndBoundMs));
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }).detach();
}
