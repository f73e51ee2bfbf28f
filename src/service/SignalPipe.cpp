// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/SignalPipe.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's ends; the handler reaches them through these alone.
int pipeEnds[2] = {-1, -1};

extern "C" void writeSignal(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe drops the byte: the same signal already waits there many times over.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalPipe::SignalPipe(std::initializer_list<int> caught, QObject* parent) : QObject(parent) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    for (const int signal : caught) {
        struct sigaction action {};
        action.sa_handler = writeSignal;
        ::sigemptyset(&action.sa_mask);
        // System calls under way go on after the handler: a request's waits are not cut short.
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readPending(); });
}

SignalPipe::~SignalPipe() {
    // The handlers stay: a late signal then writes into a closed descriptor, which does nothing.
    for (int& end : pipeEnds) {
        const int descriptor = end;
        end = -1;
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

void SignalPipe::readPending() {
    unsigned char bytes[64];
    ssize_t count = 0;
    while ((count = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
    }
}
