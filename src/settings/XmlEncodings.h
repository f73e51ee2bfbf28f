// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the 8-bit encodings a settings file may declare (windows-1252 and the like) known to
// libxml2 before a file is parsed or written. Where libxml2 has iconv this does nothing; where
// it has none (Windows) it registers converters built on the system's code pages. Safe to call
// any number of times, from any thread.
void registerXmlEncodings();
