// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"
#include "events/RetrySchedule.h"

#include <QString>

#include <deque>
#include <optional>

// What one destination sends and when, without a thread, a timer or a socket: titles, replies and
// wake-ups come in, sends, results, log lines and the next wake-up go out through next().
//
// One request at a time. A new title replaces one still waiting (for its retry, or behind the
// request under way); a title the destination already took is not sent again. A request that
// failed for want of a peer is tried again on the schedule; one refused for its setup (a bad
// template, a wrong password, a certificate error) waits for the next title.
class DestinationState {
public:
    struct Outcome {
        enum class Kind { Delivered, Retry, Fail };
        Kind kind = Kind::Delivered;
        QString text; // how it ended, for the result and the log
    };
    struct Output {
        enum class Kind {
            Send,   // send `text`; answer with replied()
            Result, // the destination's result changed: `result`
            Log,    // a line `text` for the log of the day (the caller adds the name)
            Wake,   // call wake() in `number` ms; -1: no wake-up is wanted any more
        };
        Kind kind;
        QString text;
        int number = 0;
        DestinationResult result;
    };

    DestinationState() = default;
    explicit DestinationState(const RetrySchedule& schedule) : m_schedule(schedule) {}

    // A song on the air. `force`: send even when the destination took this title already
    // (the user's Test).
    void title(const QString& text, bool force = false);
    void replied(const Outcome& outcome);
    void wake();
    // The adaptor stopped or the destination went off: a waiting title is dropped.
    void stop();

    std::optional<Output> next();
    const DestinationResult& result() const { return m_result; }
};
