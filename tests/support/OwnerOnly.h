// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether only the file's owner may open it: on Linux no permission for the group or the others;
// on Windows a protected access list (nothing inherited from the folder) whose every entry is
// for the user the tests run as. Empty when so, else what is open to whom.
QString openToOthers(const QString& path);
