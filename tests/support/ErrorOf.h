// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// The message of the error that body throws, or "<no error>".
inline QString errorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("<no error>");
}
