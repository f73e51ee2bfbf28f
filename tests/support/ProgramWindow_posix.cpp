// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindow.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace ProgramWindow {

namespace {

// Runs xdotool; whether it succeeded (a search fails when no window matches), and its lines.
bool xdotool(const QStringList& arguments, QStringList* lines = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (lines)
        *lines = QString::fromLocal8Bit(process.readAllStandardOutput())
                     .split(u'\n', Qt::SkipEmptyParts);
    return true;
}

QString exactly(const QString& title) {
    return u'^' + QRegularExpression::escape(title) + u'$';
}

// The process's windows with that title; with onlyVisible, those on the screen.
QStringList windowsOf(qint64 processId, const QString& title, bool onlyVisible) {
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"),
                          QStringLiteral("--pid"),  QString::number(processId),
                          QStringLiteral("--name"), exactly(title)};
    if (onlyVisible)
        arguments.insert(1, QStringLiteral("--onlyvisible"));
    QStringList windows;
    xdotool(arguments, &windows);
    return windows;
}

} // namespace

QString cannotLook() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("needs an X display");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("needs xdotool");
    return QString();
}

State stateOf(qint64 processId, const QString& title) {
    State state;
    const QStringList visible = windowsOf(processId, title, true);
    state.visible = !visible.isEmpty();
    if (!state.visible)
        return state;
    // The search walks the root's children from the bottom of the stack to its top.
    QStringList stack;
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             exactly(title)},
            &stack);
    state.onTop = !stack.isEmpty() && visible.contains(stack.last());
    QStringList focus;
    xdotool({QStringLiteral("getwindowfocus")}, &focus);
    state.active = !focus.isEmpty() && visible.contains(focus.first());
    return state;
}

bool hide(qint64 processId, const QString& title) {
    const QStringList windows = windowsOf(processId, title, true);
    if (windows.isEmpty())
        return false;
    // Without a window manager the focus goes where it is put; the keys go to the focus.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()}) &&
           xdotool({QStringLiteral("key"), QStringLiteral("ctrl+h")});
}

} // namespace ProgramWindow
