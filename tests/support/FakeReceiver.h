// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class QHostAddress;
class QTcpServer;
class QTcpSocket;
class QThread;

// A fake event receiver for tests: a TCP server on the loopback address, on a free port, that
// records the raw bytes of every request and answers each connection with scripted raw bytes.
//
// It runs on a thread of its own with Qt's blocking socket calls (waitFor...), because the HTTP
// client under test blocks the test's thread (no Qt event loop runs meanwhile). Connections are
// served one after another, in the order they arrive; every connection gets the same script.
//
// For each connection the receiver first reads the request up to and including the empty line
// that ends its headers, and the body its Content-Length announces (or until the client closes,
// or 64 KiB, or 5 s), records those bytes,
// and then runs the script's steps in order. When the steps run out, it closes the connection.
//
//     FakeReceiver receiver;                     // listening on 127.0.0.1, port chosen by the OS
//     receiver.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
//     QString reply = HttpGet(receiver.hostText() + ":" + receiver.portText() + "/?title=x");
//     QCOMPARE(receiver.requests().value(0), QByteArray("GET /?title=x HTTP/1.1\r\n..."));
//
//     receiver.script({FakeReceiver::Step::send("HTTP/1.1 200 OK\r\n"),
//                      FakeReceiver::Step::waitMs(300),
//                      FakeReceiver::Step::send("Content-Length: 2\r\n\r\nOK")});
//     receiver.script({FakeReceiver::Step::silent()});   // never answers: the client times out
//     receiver.script({FakeReceiver::Step::reset()});    // RST instead of an answer
//
//     quint16 nobody = FakeReceiver::unusedPort();       // connecting there is refused
//
// The destructor stops the thread and closes every socket; it returns within about 100 ms
// even while a step waits or stays silent.
class FakeReceiver {
public:
    // One thing the receiver does on a connection, after it has read the request.
    struct Step {
        enum class Kind {
            Send,    // send `bytes`
            Wait,    // wait `ms` milliseconds (ends early when the receiver stops)
            Close,   // close the connection normally (FIN); later steps are skipped
            Reset,   // close with a reset (SO_LINGER 0, RST); later steps are skipped
            Silent,  // send nothing until the client closes or the receiver stops
            Trickle, // send `bytes` one byte every `ms` milliseconds, over and over, until the
                     // client goes or the receiver stops
            Flood,   // send `bytes` over and over, as fast as the client takes them, until it goes
            Held,    // wait until release() (ends early when the receiver stops)
        };
        Kind kind = Kind::Close;
        QByteArray bytes;
        int ms = 0;

        static Step send(const QByteArray& bytes) { return {Kind::Send, bytes, 0}; }
        static Step waitMs(int ms) { return {Kind::Wait, {}, ms}; }
        static Step close() { return {Kind::Close, {}, 0}; }
        static Step reset() { return {Kind::Reset, {}, 0}; }
        static Step silent() { return {Kind::Silent, {}, 0}; }
        static Step trickle(const QByteArray& bytes, int ms) { return {Kind::Trickle, bytes, ms}; }
        static Step flood(const QByteArray& bytes) { return {Kind::Flood, bytes, 0}; }
        static Step held() { return {Kind::Held, {}, 0}; }
    };

    enum class Family { IPv4, IPv6 };

    // Listens on 127.0.0.1 (IPv4) or ::1 (IPv6), on `port`, or on a free one for 0. Check
    // isListening() for ::1, which a machine may lack, and for a port of your choosing. Until
    // answer() or script() is called, every connection is closed right after its request has
    // been read.
    explicit FakeReceiver(Family family = Family::IPv4, quint16 port = 0);
    // Listens on `address` (127.0.0.2 is loopback on Linux too: a second host for a test) and
    // runs `steps` from the first connection on, so that no connection can come before them.
    FakeReceiver(const QHostAddress& address, quint16 port, const QList<Step>& steps);
    ~FakeReceiver();
    FakeReceiver(const FakeReceiver&) = delete;
    FakeReceiver& operator=(const FakeReceiver&) = delete;

    bool isListening() const { return m_listening; }
    quint16 port() const { return m_port; }
    // "8181"-style text of port().
    QString portText() const { return QString::number(m_port); }
    // "http://127.0.0.1", or "http://[::1]" for IPv6 (or the address given): what the user types
    // into the host box.
    QString hostText() const;

    // Every later connection gets these bytes and then a normal close.
    void answer(const QByteArray& reply);
    // Every later connection runs these steps (a connection already being served keeps its own).
    void script(const QList<Step>& steps);

    // The next connection runs these steps instead, once (a redirect to itself, then the
    // answer); queued ones go first, in order.
    void queue(const QList<Step>& steps);

    // Held steps, now and later, go on.
    void release() { m_released = true; }

    // The raw bytes of each request received so far, oldest first.
    QList<QByteArray> requests() const;
    // Connections accepted so far (also those that sent no complete request).
    int connectionCount() const;
    // Waits until at least n requests have been recorded or ms milliseconds have passed.
    bool waitForRequests(int n, int ms) const;

    // A loopback port where nothing listens, so a connection to 127.0.0.1 there is refused.
    // (The port is free when this returns; another program could take it later, which is
    // unlikely within one test.)
    static quint16 unusedPort();

    // Whether a Reset step reaches the client as a reset. Under Wine a closed socket always
    // ends with FIN, whatever its linger time: there the client sees a normal close.
    static bool canReset();

    // Why the script cannot be played here as written (a Reset step where no reset can be
    // sent), or an empty text.
    static QString cannotPlay(const QList<Step>& script);

    // Whether the script resets the connection after sending something: the case in which a
    // reset and a normal close lead to different outcomes.
    static bool resetsAfterSending(const QList<Step>& script);

private:
    // These run on the receiver's thread, which owns the server and every connection.
    void listenAndRun();
    void run(QTcpServer& server);
    void serve(QTcpSocket& socket, const QList<Step>& steps);
    QByteArray readRequest(QTcpSocket& socket);
    bool sendAll(QTcpSocket& socket, const QByteArray& bytes);
    void pause(int ms);
    void waitForPeerClose(QTcpSocket& socket);
    // Closes with RST. Qt has no call for it: one file per platform (FakeReceiver_posix.cpp).
    static void resetConnection(QTcpSocket& socket);

    QString m_address; // as QHostAddress::toString() gives it
    bool m_ipv6 = false;
    quint16 m_wantedPort = 0;
    bool m_listening = false;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed; // started listening (or failed); a request came
    bool m_started = false;
    QList<Step> m_steps;
    QList<QList<Step>> m_queued;
    QList<QByteArray> m_requests;
    int m_connections = 0;

    std::unique_ptr<QThread> m_thread;
};
