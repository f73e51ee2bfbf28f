// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/Destination.h"

#include <QCoreApplication>

const char* kindSource(DestinationKind kind) {
    switch (kind) {
    case DestinationKind::EventReceiver:
        return QT_TRANSLATE_NOOP("Destination", "Event receiver");
    case DestinationKind::HttpTemplate:
        return QT_TRANSLATE_NOOP("Destination", "HTTP GET");
    case DestinationKind::Icecast:
        return QT_TRANSLATE_NOOP("Destination", "Icecast");
    case DestinationKind::Shoutcast1:
        return QT_TRANSLATE_NOOP("Destination", "Shoutcast 1");
    case DestinationKind::Shoutcast2:
        return QT_TRANSLATE_NOOP("Destination", "Shoutcast 2");
    case DestinationKind::TextFile:
        return QT_TRANSLATE_NOOP("Destination", "Text file");
    case DestinationKind::WebHook:
        return QT_TRANSLATE_NOOP("Destination", "Web hook");
    case DestinationKind::NowPlayingFile:
        return QT_TRANSLATE_NOOP("Destination", "Now-playing file");
    }
    return "";
}

QString kindName(DestinationKind kind) {
    return QString::fromUtf8(kindSource(kind));
}
