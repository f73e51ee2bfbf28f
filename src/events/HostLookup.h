// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

// Finds the addresses of a host name, of one family (IPv4 or IPv6); none when it finds nothing.
// It may block for as long as the resolver takes, and it runs on a thread of its own that may
// outlive the request that asked: it must own whatever it uses.
using HostLookup = std::function<QList<QHostAddress>(const QString& host,
                                                     QAbstractSocket::NetworkLayerProtocol family)>;

// The system's resolver (hosts file, DNS), for names in any script.
QList<QHostAddress> systemHostLookup(const QString& host,
                                     QAbstractSocket::NetworkLayerProtocol family);

// Runs the lookup on a thread of its own and waits at most `ms` for it: none when it finds
// nothing or has not answered by then. A lookup that answers late is left to end by itself; it
// shares nothing with the caller, so it may end at any moment, even while the program exits.
QList<QHostAddress> lookUpHostWithin(int ms, const QString& host,
                                     QAbstractSocket::NetworkLayerProtocol family,
                                     const HostLookup& lookup);

// The platform's resolver (HostLookup_posix.cpp), for a name already in ASCII (IDNA) form.
QList<QHostAddress> resolveHostName(const QByteArray& asciiName,
                                    QAbstractSocket::NetworkLayerProtocol family);
