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
// Errors are thrown as std::runtime_error with a UTF-8 message: a value that is not one (an
// unknown kind, a stream id that is not a number) on loading, a bad id on saving. A load changes
// nothing, so a file with a bad value loses nothing.

// Reads the file only. A password written in the file is taken: it is the newer word of whoever
// wrote it. A destination of a kind that sends a password, with none in the file, comes with
// passwordPending set: KeychainPasswords::fetch reads it.
QList<Destination> LoadDestinations(const TXMLConfig& Config);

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
// keychain entry as it is.
PasswordChanges SaveDestinations(TXMLConfig& Config, const QList<Destination>& destinations,
                                 KeychainPresence keychain = KeychainPresence::Unknown);

// The password of destination Id into its section of the file, which is made owner-only: where the
// keychain turned out to be missing after the file was written without it.
void KeepPasswordInFile(TXMLConfig& Config, const QString& Id, const QString& Password);

// Whether destinations of this kind send a password.
bool UsesPassword(DestinationKind kind);
