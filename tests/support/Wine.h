// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the tests run under Wine rather than on Windows itself; false on any other system.
//
// Where Wine and Microsoft's documentation differ, the code follows the documentation, and a
// test whose expectation is only what Wine shows asks this: under Wine it checks what Wine
// does (or skips what Wine cannot do); on Windows itself it reports the difference, with the
// reason, instead of failing on it.
bool runningUnderWine();
