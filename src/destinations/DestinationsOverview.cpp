// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationsOverview.h"

#include "destinations/DestinationHub.h"

#include <QStringList>

// Tallies the hub's switched-on destinations in one pass, then words the tally: failures outrank
// titles still on their way, and these outrank "OK".
DestinationsOverview DestinationsOverview::of(const DestinationHub& hub) {
    using State = DestinationResult::State;
    DestinationsOverview overview;
    for (const Destination& destination : hub.destinations()) {
        if (!destination.enabled)
            continue;
        const DestinationResult result = hub.result(destination.id);
        ++overview.switchedOn;
        // One result in another state clears this for good, as &= never sets it back.
        overview.allDelivered &= result.state == State::Delivered || result.state == State::Skipped;
        if (result.failing()) {
            ++overview.failing;
            overview.troubles.append({destination.id, destination.name, result.shown});
        }
    }
    return overview;
}

QString DestinationsOverview::words(int switchedOn, int failing, bool allDelivered) {
    if (failing > 0)
        return tr("%1 of %2 failing").arg(failing).arg(switchedOn);
    if (!allDelivered)
        return switchedOn == 1 ? tr("1 destination on") : tr("%1 destinations on").arg(switchedOn);
    return switchedOn == 1 ? tr("1 destination OK") : tr("%1 destinations OK").arg(switchedOn);
}

QString DestinationsOverview::line() const {
    // With none on, allDelivered is still true, and words() would give "0 destinations OK".
    if (switchedOn <= 0)
        return QString();
    if (failing <= 0)
        return words(switchedOn, failing, allDelivered);
    QStringList named;
    // The two-argument arg() fills both places in one pass, so a "%2" inside a name stays as it
    // is.
    for (const Trouble& trouble : troubles)
        named.append(trouble.text.isEmpty()
                         ? trouble.name
                         : QStringLiteral("%1 (%2)").arg(trouble.name, trouble.text.translated()));
    // The names go in last: a "%1" in one of them is not taken for a place to fill.
    return tr("%1 of %2 destinations failing: %3")
        .arg(failing)
        .arg(switchedOn)
        .arg(named.join(QStringLiteral(", ")));
}
