// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SongText.h"

#include <windows.h>

namespace SongText {

QString decodeAnsi(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    // CP_ACP is the code page of GetACP(). Without MB_ERR_INVALID_CHARS bytes the code page
    // leaves undefined are mapped by the system instead of failing the conversion.
    const int length = int(bytes.size());
    const int size = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return QString(bytes.size(), QChar::ReplacementCharacter);
    QString text(size, Qt::Uninitialized);
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text.data()),
                          size);
    return text;
}

} // namespace SongText
