// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/Destination.h"

QString kindName(DestinationKind kind) {
    switch (kind) {
    case DestinationKind::EventReceiver:
        return QStringLiteral("Event receiver");
    case DestinationKind::HttpTemplate:
        return QStringLiteral("HTTP GET");
    case DestinationKind::Icecast:
        return QStringLiteral("Icecast");
    case DestinationKind::Shoutcast1:
        return QStringLiteral("Shoutcast 1");
    case DestinationKind::Shoutcast2:
        return QStringLiteral("Shoutcast 2");
    case DestinationKind::TextFile:
        return QStringLiteral("Text file");
    case DestinationKind::WebHook:
        return QStringLiteral("Web hook");
    case DestinationKind::NowPlayingFile:
        return QStringLiteral("Now-playing file");
    }
    return QString();
}
