// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The settings file's name for the program at executablePath, beside it: the extension of the
// file name (not of a folder) is replaced by ".xml", or ".xml" is appended when the name has none.
QString SettingsFileNameFor(const QString& executablePath);

// Which settings file the program at executablePath uses. The file beside it, named after it
// with ".xml", when that file exists or this user may create files in the program's folder:
// portable copies and build folders keep their own settings there. Otherwise (a program
// installed where its users may not write) the same name in userFolder. Without a userFolder
// the file beside the program is used all the same.
QString SettingsFileFor(const QString& executablePath, const QString& userFolder);

// This user's folder for the program's settings: the platform's per-user configuration folder
// with "Velumar" below it (~/.config/Velumar, the local application data's Velumar). Empty when
// the platform names none. Nothing is created here.
QString UserSettingsFolder();
