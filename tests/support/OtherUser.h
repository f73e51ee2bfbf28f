// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What another local user may put where the station writes: a folder that anyone may write to
// (sticky, as /tmp is, or not), and symbolic links that belong to that other user ("nobody").
// Giving a file away needs root, as the tests run in CI. Each gives an empty text when done, else
// why not, for a skip.
namespace OtherUser {
QString makeSharedFolder(const QString& path, bool sticky);
// The link itself (never what it leads to), or a folder, given to the other user.
QString giveAway(const QString& path);
} // namespace OtherUser
