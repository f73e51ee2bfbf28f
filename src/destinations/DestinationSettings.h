// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TXMLConfig;

// The destinations in the settings file, in sections of their own after the window's: the list
// ("Destinations") and one section per destination ("Destination.<id>"). An older copy keeps them
// as it keeps whatever it does not know.
//
// Passwords go to the system's keychain under the settings file's path and the destination's id
// (KeychainPasswords asks it, without waiting); where no keychain answers, into the settings file,
// which is then made readable by its owner only.
//
// Errors are thrown as std::runtime_error with a UTF-8 message (a ShownError, which a window
// shows in its user's language): a list that cannot be read (a bad or doubled id) on loading, a
// bad id on saving. A load changes nothing, so a file with a bad
// value loses nothing.

// A destination whose section has a value that is not one (an unknown kind, a stream id that is
// not a number, more skip rules than DestinationLimits allow, a skip rule that does not parse).
// The others are taken without it; its id stays in the list and its section in the file, as they
// are, until someone puts it right by hand: a save never drops what a person wrote, and a section
// written back from what was understood of it would.
struct RefusedDestination {
    QString id;
    int number = 0;  // its place in the list, from 1
    QString name;    // as the file has it
    ShownText fault; // "Destination rds: the number of skip rules 1001 is not within 0 to 1000"
    // The fault, with the destination's number and name, for the window and the service's
    // status; text() is its English, for the log.
    ShownText shown() const;
    QString text() const { return shown().text; }
    bool operator==(const RefusedDestination&) const = default;
};

struct LoadedDestinations {
    QList<Destination> destinations;
    QList<RefusedDestination> refused;
};

// Reads the file only. A password written in the file is taken: it is the newer word of whoever
// wrote it. A destination of a kind that sends a password, with none in the file, comes with
// passwordPending set: KeychainPasswords::fetch reads it.
LoadedDestinations LoadDestinations(const TXMLConfig& Config);

// Whether a keychain answers on this machine, as far as the program has learnt.
enum class KeychainPresence {
    Unknown, // not asked yet: passwords are kept out of the file, and go into it if none answers
    Present,
    Missing, // the file keeps the passwords
};

// What a save leaves to the keychain, done by KeychainPasswords::store once the file is in place.
struct PasswordChanges {
    QString settingsFile;
    QList<QPair<QString, QString>> store; // id, password
    QStringList erase;                    // ids whose entries go
    bool isEmpty() const { return store.isEmpty() && erase.isEmpty(); }
};

// Writes the destinations into the store; the keychain is not touched. The caller saves the store
// after it (and after SaveAdaptorSettings, so that the destinations' sections of a new file follow
// the window's), then hands the changes to KeychainPasswords::store: a save that fails changes
// neither the file nor the keychain. A destination whose password is still pending keeps its
// keychain entry as it is. The refused ones of the last load keep their place in the list (as
// near as the others' changes leave it), their sections and their keychain entries.
PasswordChanges SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations,
                                 KeychainPresence keychain = KeychainPresence::Unknown,
                                 const QList<RefusedDestination>& refused = {});

// The password of destination Id into its section of the file, which is made owner-only: where the
// keychain turned out to be missing after the file was written without it.
void KeepPasswordInFile(TXMLConfig& Config, const QString& Id, const QString& Password);

// Whether destinations of this kind send a password.
bool UsesPassword(DestinationKind kind);
