// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/ServiceStatus.h"

#include <QStringList>

#include <algorithm>

QString ServiceStatus::text() const {
    QStringList parts;
    for (const QString& part :
         {receiver.translated(), songFile.translated(), destinations.line()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    for (const DeliveryDriver::RuleFault& fault : ruleFaults) {
        // Once a title has come, the destination is among the failing ones with the same words.
        const bool named =
            std::any_of(destinations.troubles.cbegin(), destinations.troubles.cend(),
                        [&fault](const DestinationsOverview::Trouble& trouble) {
                            return trouble.id == fault.id && trouble.text.text == fault.text;
                        });
        if (!named)
            parts.append(
                ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1: skip rule does not parse: %2"),
                               {fault.name, fault.text})
                    .translated());
    }
    for (const RefusedDestination& destination : refused)
        parts.append(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Destination not read: %1"),
                                    {destination.shown()})
                         .translated());
    if (!metricsFile.isEmpty())
        parts.append(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Metrics file not written: %1"),
                                    {metricsFile})
                         .translated());
    return parts.join(QStringLiteral("; "));
}
