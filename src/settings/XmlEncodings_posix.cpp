// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/XmlEncodings.h"

// libxml2 on these systems converts every encoding iconv knows.
void registerXmlEncodings() {}
