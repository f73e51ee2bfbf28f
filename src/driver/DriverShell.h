// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/DeliveryCore.h"

#include <QString>

#include <functional>

// What the delivery driver asks of the program around it: what only a window shows, or only the
// service does. Everything else (reads, requests, the watcher, wake-ups, the log, the other
// destinations) is the driver's own. A program without a window leaves the looks empty.
class DriverShell {
public:
    virtual ~DriverShell() = default;

    // Runs the body of a handler the driver's own timers and watcher call; an error escaping it
    // is the shell's to report (an error box, or the service's exit). Exceptions must never
    // unwind through Qt's event dispatch.
    virtual void guard(const std::function<void()>& body) = 0;

    // The running look (fields and Test off, Stop captions) and the idle look; clearSong: the
    // current song's text is emptied too.
    virtual void showRunning() {}
    virtual void showIdle(bool /*clearSong*/) {}
    // The core's Status output as it came, with everything it carries.
    virtual void showStatus(const DeliveryCore::Output& /*status*/) {}
    // A field check failed: the focus goes to this field.
    virtual void focusField(DeliveryCore::Field /*field*/) {}
    // The standard error box.
    virtual void showError(const QString& /*message*/) {}
    // The messages already waiting are handled, once: the window's pump.
    virtual void pump() {}
    // The song file was read (kind Read or AccessDenied; memo: its text when read) or not found.
    virtual void songRead(const DeliveryCore::ReadOutcome& /*outcome*/, const QString& /*memo*/) {}
    // Whether a dialog of the user's is open: automatic attempts wait until it closes.
    virtual bool userBusy() const { return false; }
    // A line has gone to the log of the day (the driver's own or a destination's).
    virtual void logged(const QString& /*line*/) {}
    // The outputs of one event have all been carried out.
    virtual void settled() {}
    // A request to the receiver begins: this thread waits for it, up to its whole time-out.
    virtual void requestBegins() {}
};
