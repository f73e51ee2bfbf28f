// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindow.h"

#include <QList>

#include <string>

#include <windows.h>

namespace ProgramWindow {

namespace {

bool hasTitle(HWND window, const std::wstring& title) {
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, int(std::size(text)));
    return title == text;
}

struct Search {
    std::wstring title;
    QList<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    if (hasTitle(window, search->title))
        search->found.append(window);
    return TRUE;
}

QList<HWND> windowsTitled(const QString& title) {
    Search search{title.toStdWString(), {}};
    ::EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND windowOf(qint64 processId, const QList<HWND>& windows) {
    for (HWND window : windows) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == DWORD(processId))
            return window;
    }
    return nullptr;
}

} // namespace

QString cannotLook() {
    return QString();
}

State stateOf(qint64 processId, const QString& title) {
    State state;
    const QList<HWND> windows = windowsTitled(title);
    const HWND window = windowOf(processId, windows);
    if (!window || !::IsWindowVisible(window))
        return state;
    state.visible = true;
    // Up the z-order: no window on the screen with the same title above this one.
    state.onTop = true;
    const std::wstring wanted = title.toStdWString();
    HWND above = ::GetWindow(window, GW_HWNDPREV);
    for (int step = 0; above && step < 10000; ++step) {
        if (::IsWindowVisible(above) && hasTitle(above, wanted))
            state.onTop = false;
        above = ::GetWindow(above, GW_HWNDPREV);
    }
    state.active = ::GetForegroundWindow() == window;
    return state;
}

bool hide(qint64 processId, const QString& title) {
    const HWND window = windowOf(processId, windowsTitled(title));
    return window && ::PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

} // namespace ProgramWindow
