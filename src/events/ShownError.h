// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ShownText.h"

#include <exception>
#include <stdexcept>

// An error thrown with its text for a person: what() is the English, for the log, the service's
// journal and whoever catches a plain std::exception; shown() is what a window or the service's
// status translates.
class ShownError : public std::runtime_error {
public:
    explicit ShownError(const ShownText& shown)
        : std::runtime_error(shown.text.toStdString()), m_shown(shown) {}
    const ShownText& shown() const { return m_shown; }

private:
    ShownText m_shown;
};

// The text of any error: a ShownError's own, else its what() as it came (a library's words).
inline ShownText shownError(const std::exception& error) {
    if (const auto* shown = dynamic_cast<const ShownError*>(&error))
        return shown->shown();
    return ShownText(QString::fromUtf8(error.what()));
}
