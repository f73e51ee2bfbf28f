// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ShownError.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <utility>

// The title of the standard error box, and the application's title.
inline const QString ApplicationTitle = QStringLiteral("Quorvel");

// The standard error box: modal, error icon, OK, titled with the application's title.
// A "." is appended when the message is not empty and its last character's code is above 46.
void ShowErrorBox(const QString& message);

// The message as the error box shows it.
QString ErrorBoxText(const QString& message);

// Runs a handler's body; an error escaping it is shown in the standard error box and the
// program goes on. C++ exceptions must never unwind through Qt's event dispatch.
template <typename Body> void Guarded(Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ShowErrorBox(shownError(error).translated()); // the log has its English
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("ErrorGuard", "Unexpected error"));
    }
}
