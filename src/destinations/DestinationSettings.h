// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QList>
#include <QString>

class TXMLConfig;

// The destinations in the settings file, in sections of their own after the window's: the list
// ("Destinations") and one section per destination ("Destination.<id>"). An older copy keeps them
// as it keeps whatever it does not know.
//
// Passwords go to the system's keychain under the settings file's path and the destination's id;
// where no keychain answers, into the settings file, which is then made readable by its owner
// only. The file never holds a password in the clear where a keychain exists.
QList<Destination> LoadDestinations(const TXMLConfig& Config);
void SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations);
