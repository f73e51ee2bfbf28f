// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FakeReceiver.h"

#include <QStringList>

// The titles a fake receiver got in its song events, oldest first, as they stood in the request.
inline QStringList titles(const FakeReceiver& receiver) {
    QStringList result;
    for (const QByteArray& request : receiver.requests()) {
        const qsizetype from = request.indexOf("title=") + 6;
        result.append(QString::fromLatin1(request.mid(from, request.indexOf("&songtype=") - from)));
    }
    return result;
}
