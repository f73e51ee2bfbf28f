// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HostLookup.h"

#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

QList<QHostAddress> resolveHostName(const QByteArray& asciiName,
                                    QAbstractSocket::NetworkLayerProtocol family) {
    addrinfo hints{};
    hints.ai_family = family == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_STREAM; // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    if (::getaddrinfo(asciiName.constData(), nullptr, &hints, &found) != 0)
        return {};
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, &::freeaddrinfo);
    QList<QHostAddress> addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        QHostAddress address(entry->ai_addr);
        // A link-local address is reached through its interface.
        if (entry->ai_family == AF_INET6) {
            const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            if (ipv6->sin6_scope_id != 0)
                address.setScopeId(QString::number(ipv6->sin6_scope_id));
        }
        addresses.append(address);
    }
    return addresses;
}
