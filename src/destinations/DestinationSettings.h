// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QList>
#include <QString>

class SecretBackend;
class TXMLConfig;

// The destinations in the settings file, in sections of their own after the window's: the list
// ("Destinations") and one section per destination ("Destination.<id>"). An older copy keeps them
// as it keeps whatever it does not know.
//
// Passwords go to the system's keychain under the settings file's path and the destination's id;
// where no keychain answers, into the settings file, which is then made readable by its owner
// only. The file never holds a password in the clear where a keychain exists.
//
// Errors are thrown as std::runtime_error with a UTF-8 message: a value that is not one (an
// unknown kind, a stream id that is not a number) on loading, a keychain that refuses. A load
// changes nothing, so a file with a bad value loses nothing. The caller saves the store after
// SaveDestinations, as after SaveAdaptorSettings (and after it, so that the destinations'
// sections of a new file follow the window's).
QList<Destination> LoadDestinations(const TXMLConfig& Config);
void SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations);

// The same with the keychain given: tests give a fake one.
QList<Destination> LoadDestinations(const TXMLConfig& Config, SecretBackend& Secrets);
void SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations,
                      SecretBackend& Secrets);
