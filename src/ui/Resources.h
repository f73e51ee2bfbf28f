// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the pictures compiled into the ui library. A static library's resources are
// registered only when something refers to them, so every user of a picture calls this first.
void InitResources();
