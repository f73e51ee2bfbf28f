// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// The event receiver of the benchmarks: a TCP server on 127.0.0.1, on a free port, in a thread of
// its own, that reads each request up to the end of its headers, notes when its last byte arrived
// and answers "OK". It keeps only the latest request line and a count, so a run of many thousand
// requests does not grow its memory (the endurance run measures the resident set of the process it
// lives in).
class BenchReceiver {
public:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        long count = 0;             // requests received so far
        Clock::time_point lastByte; // when the last one's final header byte arrived
        std::string requestLine;    // the last one's request line, e.g. "GET /?title=x HTTP/1.1"
        long replies = 0;           // replies sent in full so far
    };

    BenchReceiver();
    ~BenchReceiver();
    BenchReceiver(const BenchReceiver&) = delete;
    BenchReceiver& operator=(const BenchReceiver&) = delete;

    bool isListening() const { return m_listenFd >= 0; }
    std::uint16_t port() const { return m_port; }

    // Waits until at least n requests have arrived or ms have passed; false on time-out.
    // `out` receives the state at the moment the wait ended.
    bool waitForCount(long n, int ms, Arrival& out) const;
    // The same for replies sent in full.
    bool waitForReplies(long n, int ms, Arrival& out) const;

    // From now on each reply is held back this long after its request has arrived.
    void setReplyDelayMs(int ms) { m_replyDelayMs = ms; }

private:
    void run();
    void serve(int fd);

    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_replyDelayMs{0};
    std::string m_buffer; // reused for every request

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    Arrival m_state;

    std::thread m_thread;
};
