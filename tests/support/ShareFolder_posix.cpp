// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShareFolder.h"

ShareFolder::ShareFolder()
    : unavailable_(QStringLiteral("network paths (\\\\server\\share) are Windows paths")) {}

ShareFolder::~ShareFolder() = default;
