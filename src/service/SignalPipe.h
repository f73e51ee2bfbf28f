// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// Unix signals delivered as a Qt signal on the thread's event loop. The handler only writes the
// signal's number into a pipe; the loop reads it there, so nothing but a write runs inside the
// handler. A signal that comes while the thread is busy (a request blocks it for up to 20 s)
// waits in the pipe until the loop runs again. One instance per process.
class SignalPipe : public QObject {
    Q_OBJECT
public:
    explicit SignalPipe(std::initializer_list<int> caught, QObject* parent = nullptr);
    ~SignalPipe() override;
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Whether the pipe and the handlers are in place.
    bool isReady() const { return m_notifier != nullptr; }

signals:
    void received(int signal);

private:
    void readPending();

    QSocketNotifier* m_notifier = nullptr;
};
