// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProcessStart.h"

void PrepareProcess() {}
