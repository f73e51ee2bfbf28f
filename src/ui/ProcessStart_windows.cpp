// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProcessStart.h"

#include <QByteArray>
#include <QtGlobal>

void PrepareProcess() {
    // Qt's regular expressions keep a JIT stack per thread in a thread_local whose destructor
    // MinGW's C++ runtime hands to a winpthreads key. After threads that had matched a pattern
    // (the destinations' worker, Qt's network thread) had ended, the exit waited for ever in the
    // C++ runtime's DLL detach, for winpthreads' key lock: the program would not end, and its
    // one-copy claim would refuse every later start. Without the JIT no such destructor is
    // handed over and the exit ends. Our patterns are few and short. Qt reads this once, at the
    // first pattern: hence first thing.
    qputenv("QT_ENABLE_REGEXP_JIT", QByteArray("0"));
}
