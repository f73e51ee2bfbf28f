#include "FakeReceiver.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How often a blocked wait looks at the stop flag.
constexpr int PollSliceMs = 20;
constexpr qsizetype MaxRequestBytes = 64 * 1024;
constexpr int RequestReadMs = 5000;

using Clock = std::chrono::steady_clock;

// Waits for the events on fd for at most ms; the poll revents, 0 on time-out.
short pollFor(int fd, short events, int ms) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, ms);
    return ready > 0 ? entry.revents : 0;
}

int bindLoopback(FakeReceiver::Family family, quint16& port) {
    const bool v6 = family == FakeReceiver::Family::IPv6;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (v6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
        in6->sin6_family = AF_INET6;
        in6->sin6_addr = in6addr_loopback;
        length = sizeof(sockaddr_in6);
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&address);
        in4->sin_family = AF_INET;
        in4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                    : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    return fd;
}

} // namespace

FakeReceiver::FakeReceiver(Family family) : m_family(family) {
    m_listenFd = bindLoopback(family, m_port);
    if (m_listenFd >= 0 && ::listen(m_listenFd, 16) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    if (m_listenFd < 0) {
        m_port = 0;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

FakeReceiver::~FakeReceiver() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

QString FakeReceiver::hostText() const {
    return m_family == Family::IPv6 ? QStringLiteral("http://[::1]")
                                    : QStringLiteral("http://127.0.0.1");
}

void FakeReceiver::answer(const QByteArray& reply) {
    script({Step::send(reply), Step::close()});
}

void FakeReceiver::script(const QList<Step>& steps) {
    std::lock_guard lock(m_mutex);
    m_steps = steps;
}

QList<QByteArray> FakeReceiver::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int FakeReceiver::connectionCount() const {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

bool FakeReceiver::waitForRequests(int n, int ms) const {
    std::unique_lock lock(m_mutex);
    return m_requestArrived.wait_for(lock, std::chrono::milliseconds(ms),
                                     [&] { return m_requests.size() >= n; });
}

quint16 FakeReceiver::unusedPort() {
    quint16 port = 0;
    const int fd = bindLoopback(Family::IPv4, port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

void FakeReceiver::run() {
    while (!m_stop) {
        if (!(pollFor(m_listenFd, POLLIN, PollSliceMs) & POLLIN))
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        QList<Step> steps;
        {
            std::lock_guard lock(m_mutex);
            ++m_connections;
            steps = m_steps;
        }
        serve(fd, steps);
    }
}

void FakeReceiver::serve(int fd, const QList<Step>& steps) {
    const QByteArray request = readRequest(fd);
    {
        std::lock_guard lock(m_mutex);
        m_requests.append(request);
    }
    m_requestArrived.notify_all();

    for (const Step& step : steps) {
        if (m_stop)
            break;
        switch (step.kind) {
        case Step::Kind::Send:
            if (!sendAll(fd, step.bytes)) {
                ::close(fd);
                return;
            }
            break;
        case Step::Kind::Wait:
            pause(step.ms);
            break;
        case Step::Kind::Silent:
            waitForPeerClose(fd);
            ::close(fd);
            return;
        case Step::Kind::Reset: {
            const linger abortive{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
            ::close(fd);
            return;
        }
        case Step::Kind::Close:
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
            return;
        }
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

QByteArray FakeReceiver::readRequest(int fd) {
    QByteArray request;
    const auto deadline = Clock::now() + std::chrono::milliseconds(RequestReadMs);
    while (!m_stop && Clock::now() < deadline && request.size() < MaxRequestBytes) {
        if (!(pollFor(fd, POLLIN, PollSliceMs) & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            break; // the client closed or reset
        }
        request.append(chunk, got);
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end >= 0) {
            request.truncate(end + 4);
            break;
        }
    }
    return request;
}

bool FakeReceiver::sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        if (m_stop)
            return false;
        const short events = pollFor(fd, POLLOUT, PollSliceMs);
        if (events & (POLLERR | POLLHUP))
            return false;
        if (!(events & POLLOUT))
            continue;
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return false; // the client went away, as a failing client may
        }
        sent += n;
    }
    return true;
}

void FakeReceiver::pause(int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (!m_stop && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, PollSliceMs)));
}

void FakeReceiver::waitForPeerClose(int fd) {
    while (!m_stop) {
        if (!(pollFor(fd, POLLIN, PollSliceMs) & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return;
    }
}
