// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/ProcessEnd.h"

#include <cstdlib>

void endProcessNow(int exitCode) {
    std::_Exit(exitCode);
}
