// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayKeySelect.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cwchar>
#include <iterator>

#include <windows.h>

#include <shellapi.h>

// What this takes from Qt's Windows tray (Qt 6.4, qwindowssystemtrayicon.cpp), none of it
// documented by Qt:
// - each shown icon has a hidden top-level window of its own, made on the GUI thread while the
//   icon is shown and titled "QTrayIconMessageWindow", which gets the shell's notifications;
// - the icon is registered with the callback message WM_APP + 101 and NOTIFYICON_VERSION_4, so
//   the event is in LOWORD(lParam) and the point in wParam;
// - that window answers the WM_CONTEXTMENU event by opening the icon's context menu at the point
//   in wParam, as it does for the context-menu key and a right click.
// Should a later Qt change any of this, the window is not found or the event not recognised, and
// Enter on the icon goes back to what Qt does with it (a single click); nothing else changes.
//
// The window is subclassed rather than watched with a native event filter: a filter sees only
// messages posted to the thread's queue, and the shell may send its notifications instead (Wine's
// does, with SendNotifyMessage; Windows does not document which); a subclass sees both.

namespace {

constexpr UINT TrayCallbackMessage = WM_APP + 101;
constexpr wchar_t TrayWindowTitle[] = L"QTrayIconMessageWindow";
constexpr wchar_t SubclassProperty[] = L"Velumar.TrayKeySelect";

// Kept as a property of the window it subclasses, and freed with that window.
struct Subclass {
    WNDPROC qtProc;
    QPointer<QSystemTrayIcon> icon;
};

LRESULT CALLBACK KeySelectProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* subclass = static_cast<Subclass*>(::GetPropW(hwnd, SubclassProperty));
    if (!subclass)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC qtProc = subclass->qtProc;
    if (message == TrayCallbackMessage && LOWORD(lParam) == NIN_KEYSELECT) {
        // For a choice made with the keyboard the shell puts the icon's upper-left corner in
        // wParam: the menu opens there. Another choice while the menu is open leaves it be.
        const QPointer<QMenu> menu = subclass->icon ? subclass->icon->contextMenu() : nullptr;
        if (menu && menu->isVisible())
            return 0;
        const LRESULT result = ::CallWindowProcW(qtProc, hwnd, message, wParam,
                                                 MAKELPARAM(WM_CONTEXTMENU, HIWORD(lParam)));
        // Qt shows the menu without taking the foreground, which the taskbar holds after Win+B:
        // the arrow keys would go on moving through the tray. A program that opens a menu from
        // its tray icon is to make it the foreground window (TrackPopupMenu's remarks).
        if (menu && menu->isVisible())
            ::SetForegroundWindow(reinterpret_cast<HWND>(menu->winId()));
        return result;
    }
    if (message == WM_NCDESTROY) {
        ::RemovePropW(hwnd, SubclassProperty);
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(qtProc));
        delete subclass;
    }
    return ::CallWindowProcW(qtProc, hwnd, message, wParam, lParam);
}

BOOL CALLBACK SubclassTrayWindow(HWND hwnd, LPARAM icon) {
    wchar_t title[std::size(TrayWindowTitle) + 1] = {};
    ::GetWindowTextW(hwnd, title, static_cast<int>(std::size(title)));
    if (std::wcscmp(title, TrayWindowTitle) != 0 || ::GetPropW(hwnd, SubclassProperty))
        return TRUE;
    auto* subclass =
        new Subclass{reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC)),
                     reinterpret_cast<QSystemTrayIcon*>(icon)};
    if (!::SetPropW(hwnd, SubclassProperty, subclass)) {
        delete subclass;
        return TRUE;
    }
    ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeySelectProc));
    return TRUE;
}

} // namespace

void OpenContextMenuOnKeySelect(QSystemTrayIcon& icon) {
    // The program has one tray icon: the tray window of this thread not yet taken is its own.
    ::EnumThreadWindows(::GetCurrentThreadId(), &SubclassTrayWindow,
                        reinterpret_cast<LPARAM>(&icon));
}
