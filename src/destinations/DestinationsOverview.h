// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class DestinationHub;

// What the extra destinations come to, in a few words: the window's status bar and the service's
// status line say it alike.
struct DestinationsOverview {
    Q_DECLARE_TR_FUNCTIONS(DestinationsSummary)

public:
    struct Trouble {
        QString id;
        QString name;
        ShownText text; // its last result: why it fails
    };

    int switchedOn = 0;
    int failing = 0;
    // Each destination that is on has delivered the title it was given last, or held it back by
    // one of its skip rules: only then may anything say that it went well.
    bool allDelivered = true;
    QList<Trouble> troubles; // the failing ones that are on, in the list's order

    static DestinationsOverview of(const DestinationHub& hub);

    // "1 of 2 failing", "2 destinations on" (a title still on its way), "1 destination OK".
    static QString words(int switchedOn, int failing, bool allDelivered);
    // For a status line that names them: "1 of 2 destinations failing: RDS (why)", else the words
    // above. Empty while none is on.
    QString line() const;
};
