// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/WireBytes.h"

#include <windows.h>

namespace {
constexpr UINT UsAsciiCodePage = 20127;
}

QByteArray toWireBytes(const QString& text) {
    if (text.isEmpty())
        return {};
    // Without WC_NO_BEST_FIT_CHARS the conversion uses the code page's best fit where it has
    // one and its default character "?" otherwise: the replacement receivers know from Windows.
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(UsAsciiCodePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return QByteArray(text.size(), '?');
    QByteArray bytes(size, Qt::Uninitialized);
    ::WideCharToMultiByte(UsAsciiCodePage, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}
