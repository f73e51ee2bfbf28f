// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The request line and headers go onto the wire as US-ASCII. ASCII characters are sent as
// themselves; every other character is replaced the way the platform converts text to ASCII:
// on Windows by the system's own conversion to code page 20127, elsewhere by a best fit of our
// own (the base letter of an accented one, a plain quote or dash for typographic ones, else
// "?"), one byte per character.
QByteArray toWireBytes(const QString& text);
