// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The language the windows speak: the program's own translations (built into the program) and
// Qt's (its file dialog, its standard buttons, an edit field's menu), both installed in the
// application object. A language is named as its translation file is: "de", "pt_BR"; "en" is
// the program's own English, which needs no file.
namespace ProgramLanguage {

struct Language {
    QString Name;    // "pt_BR"
    QString Autonym; // the language's name in itself: "Português (Brasil)"
};

// English first, then each language the program has a translation for.
QList<Language> Available();

// The language to speak, from a setting: the named one when the program has it, else the
// first of the user's languages (on Linux LANGUAGE, then LANG) that it has; English when none
// fits, or when English comes first. An empty setting asks the user's languages alone.
QString Choose(const QString& setting, const QStringList& userLanguages);

// Chooses with the system's languages and installs the translators (after taking away those of
// an earlier call); every window gets a LanguageChange event. Returns the language spoken.
QString Apply(const QString& setting);

// The language spoken now: "en" before Apply or when English was chosen.
QString Current();

} // namespace ProgramLanguage
