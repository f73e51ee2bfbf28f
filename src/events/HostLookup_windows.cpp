// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HostLookup.h"

#include <memory>

#include <winsock2.h>
#include <ws2tcpip.h>

namespace {

// Winsock counts its users; the lookup may run before any socket has started it.
class WinsockUser {
public:
    WinsockUser() { started_ = ::WSAStartup(MAKEWORD(2, 2), &data_) == 0; }
    ~WinsockUser() {
        if (started_)
            ::WSACleanup();
    }
    WinsockUser(const WinsockUser&) = delete;
    WinsockUser& operator=(const WinsockUser&) = delete;
    bool started() const { return started_; }

private:
    WSADATA data_{};
    bool started_ = false;
};

} // namespace

QList<QHostAddress> resolveHostName(const QByteArray& asciiName,
                                    QAbstractSocket::NetworkLayerProtocol family) {
    const WinsockUser winsock;
    if (!winsock.started())
        return {};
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
