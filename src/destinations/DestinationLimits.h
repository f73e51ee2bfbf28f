// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How much one destination may hold. The edit dialog refuses more and the settings' loader
// refuses a destination that has more, so that whatever the dialog takes is read back after a
// Save and a restart.
namespace DestinationLimits {

inline constexpr int SkipRules = 1000;
inline constexpr int HeaderLines = 100;
// Characters of one skip rule as written (an expression's slashes included): with the rules'
// count it bounds the work one title can cost.
inline constexpr int PatternChars = 256;

} // namespace DestinationLimits
