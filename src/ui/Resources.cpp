// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Resources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares a global function.
void InitResources() {
    Q_INIT_RESOURCE(resources);
}
