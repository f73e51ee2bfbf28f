// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wine.h"

bool runningUnderWine() {
    return false;
}
