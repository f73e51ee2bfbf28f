// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiaNotification.h"

#include <QString>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {
// NotificationKind_Other and NotificationProcessing_All of Windows' uiautomationcore.h (SDK
// 10.0.16299), which MinGW's headers lack. All: every notification is spoken, when the screen
// reader has finished what it is saying.
constexpr int NotificationKindOther = 4;
constexpr int NotificationProcessingAll = 2;

using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

struct UiaCalls {
    RaiseNotificationEvent raise = nullptr;
    HostProviderFromHwnd hostProvider = nullptr;
};

template <typename Function> Function resolve(HMODULE library, const char* name) {
    // Through void(*)(), which any function pointer may be cast to and back.
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

const UiaCalls& uiaCalls() {
    static const UiaCalls calls = [] {
        UiaCalls found;
        // Loaded for good: the pointers stay valid as long as the program runs.
        if (HMODULE library =
                ::LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.raise = resolve<RaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
            found.hostProvider = resolve<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
        }
        return found;
    }();
    return calls;
}
} // namespace

UiaNotificationResult RaiseUiaNotification(QWidget& window, const QString& text) {
    const UiaCalls& uia = uiaCalls();
    if (!uia.raise || !uia.hostProvider) {
        return UiaNotificationResult::NotAvailable;
    }
    // A window never shown has no element yet, and no screen reader knows it.
    const auto hwnd = reinterpret_cast<HWND>(window.internalWinId());
    if (!hwnd) {
        return UiaNotificationResult::NotAvailable;
    }
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(uia.hostProvider(hwnd, &provider)) || !provider) {
        return UiaNotificationResult::Failed;
    }
    BSTR displayString = ::SysAllocString(reinterpret_cast<const wchar_t*>(text.utf16()));
    BSTR activityId = ::SysAllocString(L"Velumar.Status");
    const HRESULT hr = uia.raise(provider, NotificationKindOther, NotificationProcessingAll,
                                 displayString, activityId);
    ::SysFreeString(activityId);
    ::SysFreeString(displayString);
    provider->Release();
    return SUCCEEDED(hr) ? UiaNotificationResult::Raised : UiaNotificationResult::Failed;
}
