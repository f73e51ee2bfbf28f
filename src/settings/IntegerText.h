// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Integer texts as the settings file holds them: optional leading blanks, one optional sign,
// then decimal digits, or hexadecimal digits behind "$", "x", "X", "0x" or "0X"; nothing after.
// Decimal must fit the signed range; hexadecimal may use every bit and is taken as signed.
std::optional<qint32> parseInt32(const QString& text);
std::optional<qint64> parseInt64(const QString& text);
