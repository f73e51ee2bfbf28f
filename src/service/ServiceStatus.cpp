// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/ServiceStatus.h"

#include <QStringList>

#include <algorithm>

QString ServiceStatus::text() const {
    QStringList parts;
    for (const QString& part : {receiver, songFile, destinations.line()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    for (const DeliveryDriver::RuleFault& fault : ruleFaults) {
        // Once a title has come, the destination is among the failing ones with the same words.
        const bool named =
            std::any_of(destinations.troubles.cbegin(), destinations.troubles.cend(),
                        [&fault](const DestinationsOverview::Trouble& trouble) {
                            return trouble.id == fault.id && trouble.text == fault.text;
                        });
        if (!named)
            parts.append(
                QStringLiteral("%1: skip rule does not parse: %2").arg(fault.name, fault.text));
    }
    for (const RefusedDestination& destination : refused)
        parts.append(QStringLiteral("Destination not read: ") + destination.text());
    if (!metricsFile.isEmpty())
        parts.append(QStringLiteral("Metrics file not written: ") + metricsFile);
    return parts.join(QStringLiteral("; "));
}
