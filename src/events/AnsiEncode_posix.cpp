// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/AnsiEncode.h"

#include "events/SongText.h"

namespace SongText {

static_assert(AnsiCodePage == 1252, "the code page without a system of its own is Windows-1252");

QByteArray encodeAnsi(QStringView text) {
    return encodeWindows1252(text);
}

} // namespace SongText
