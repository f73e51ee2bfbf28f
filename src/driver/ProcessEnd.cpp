// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/ProcessEnd.h"

#include <chrono>
#include <cstdio>
#include <thread>

void boundProcessEnd(int exitCode) {
    // The ordinary end usually comes first and takes this thread with it. If not, the process
    // ends here without the destructors that would wait.
    std::thread([exitCode] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ProcessEndBoundMs));
        std::fflush(nullptr);
        endProcessNow(exitCode);
    }).detach();
}
