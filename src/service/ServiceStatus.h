// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationsOverview.h"
#include "driver/DeliveryDriver.h"

#include <QList>
#include <QString>

// The service's one status line, what "systemctl --user status velumar" shows: the window's status
// line first, then whatever else an administrator has to mend, each part after a "; ". The song
// file, a destination's file or the metrics file that cannot be reached is named there with its
// reason, not only in the log.
// Its parts carry their sources: the line speaks the language of the translators installed (the
// service's user's), while the journal's lines stay English.
struct ServiceStatus {
    ShownText receiver; // the window's status line, or a reload's refusal until it changes
    ShownText songFile; // why the song file cannot be read; empty while it can
    DestinationsOverview destinations;
    QList<DeliveryDriver::RuleFault> ruleFaults;
    QList<RefusedDestination>
        refused;           // destinations the settings file names but that were not read
    ShownText metricsFile; // why the metrics file was not written; empty while it is

    QString text() const;
};
