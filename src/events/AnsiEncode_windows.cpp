// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/AnsiEncode.h"

#include <windows.h>

namespace SongText {

QByteArray encodeAnsi(QStringView text) {
    if (text.isEmpty())
        return {};
    // Without WC_NO_BEST_FIT_CHARS the system fits what the code page lacks, else "?".
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    const int size = ::WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return QByteArray(text.size(), '?');
    QByteArray bytes(size, Qt::Uninitialized);
    ::WideCharToMultiByte(CP_ACP, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

} // namespace SongText
