// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Text of a settings file as an error quotes it, with every user name and password written into
// an address shown as "***" ("http://ana:pw@radio" as "http://***@radio"): an error goes to the
// error box and to the log of the day, and neither may show a password. A settings file that
// failed to load may be broken inside the address itself, so an address runs from its "://"
// (or from the start of an attribute's value) to its last "@" before a blank, a path, a query
// or a fragment, whatever quotes or other signs it holds on the way.
struct HiddenCredentials {
    QString text;       // the text, credentials hidden
    QStringList hidden; // what was hidden, for hiding its pieces elsewhere
};
HiddenCredentials hideCredentials(const QString& text);

// A message about text that hideCredentials has changed: each word of it that is a piece of
// hidden (a parser may name a fragment of a broken password as a name it did not expect) shown
// as "***".
QString hidePieces(const QString& message, const QStringList& hidden);
