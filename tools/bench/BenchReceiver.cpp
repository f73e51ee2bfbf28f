// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReceiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int PollSliceMs = 50; // how often a blocked wait looks at the stop flag
constexpr int RequestReadMs = 5000;
constexpr std::size_t MaxRequestBytes = 64 * 1024;
constexpr char Reply[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                         "Connection: close\r\n\r\nOK";

bool readable(int fd, int ms) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, ms) > 0;
}

} // namespace

BenchReceiver::BenchReceiver() {
    m_buffer.reserve(MaxRequestBytes);
    m_state.requestLine.reserve(1024);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    m_listenFd = fd;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

BenchReceiver::~BenchReceiver() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

bool BenchReceiver::waitForCount(long n, int ms, Arrival& out) const {
    std::unique_lock lock(m_mutex);
    const bool reached =
        m_arrived.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_state.count >= n; });
    out = m_state;
    return reached;
}

bool BenchReceiver::waitForReplies(long n, int ms, Arrival& out) const {
    std::unique_lock lock(m_mutex);
    const bool reached = m_arrived.wait_for(lock, std::chrono::milliseconds(ms),
                                            [&] { return m_state.replies >= n; });
    out = m_state;
    return reached;
}

void BenchReceiver::run() {
    while (!m_stop) {
        if (!readable(m_listenFd, PollSliceMs))
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        serve(fd);
        ::close(fd);
    }
}

void BenchReceiver::serve(int fd) {
    m_buffer.clear();
    const auto deadline = Clock::now() + std::chrono::milliseconds(RequestReadMs);
    std::size_t end = std::string::npos;
    char chunk[4096];
    while (end == std::string::npos && !m_stop && Clock::now() < deadline) {
        if (!readable(fd, PollSliceMs))
            continue;
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            return; // closed before a whole request: not counted
        // The end of the headers may straddle two chunks: search from a little before the new
        // bytes.
        const std::size_t from = m_buffer.size() < 3 ? 0 : m_buffer.size() - 3;
        m_buffer.append(chunk, std::size_t(got));
        end = m_buffer.find("\r\n\r\n", from);
        if (m_buffer.size() > MaxRequestBytes)
            return;
    }
    if (end == std::string::npos)
        return;
    const Clock::time_point now = Clock::now();
    {
        std::lock_guard lock(m_mutex);
        ++m_state.count;
        m_state.lastByte = now;
        m_state.requestLine.assign(m_buffer, 0, m_buffer.find("\r\n"));
    }
    m_arrived.notify_all();
    if (const int delay = m_replyDelayMs; delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    std::size_t sent = 0;
    while (sent < sizeof Reply - 1) {
        const ssize_t put = ::send(fd, Reply + sent, sizeof Reply - 1 - sent, MSG_NOSIGNAL);
        if (put <= 0)
            return;
        sent += std::size_t(put);
    }
    {
        std::lock_guard lock(m_mutex);
        ++m_state.replies;
    }
    m_arrived.notify_all();
}
