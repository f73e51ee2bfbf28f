// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <random>

// The seed of a random run's first round: VELUMAR_SEED when set, so that a failing run can be
// repeated, else a new one. Said in the test's output either way.
inline unsigned firstSeed() {
    const unsigned seed = qEnvironmentVariableIsSet("VELUMAR_SEED")
                              ? qEnvironmentVariable("VELUMAR_SEED").toUInt()
                              : std::random_device()();
    qInfo("first seed %u (VELUMAR_SEED=%u repeats this run)", seed, seed);
    return seed;
}
