// SPDX-License-Identifier: GPL-3.0-or-later
// The reply parser against arbitrary receiver bytes. The first input byte picks how the rest is
// cut into pieces: however the bytes arrive, the outcome must be the same as all at once.
#include "events/HttpReply.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    HttpReply whole;
    whole.feed(bytes);
    const HttpReply::State wholeState = whole.peerClosed();

    HttpReply pieces;
    for (qsizetype at = 0; at < bytes.size() && pieces.state() == HttpReply::State::NeedMore;
         at += piece)
        pieces.feed(bytes.sliced(at, qMin(piece, bytes.size() - at)));
    const HttpReply::State piecesState = pieces.peerClosed();

    if (wholeState == HttpReply::State::NeedMore || wholeState != piecesState)
        std::abort();
    const QString text = whole.text();
    if (text != pieces.text() || whole.statusCode() != pieces.statusCode())
        std::abort();
    // The body held is bounded, and only an accepted reply has one.
    if (text.size() > HttpReply::MaxBodyBytes ||
        (wholeState != HttpReply::State::Done && !text.isEmpty()))
        std::abort();
    if (wholeState == HttpReply::State::Done &&
        (whole.statusCode() < 200 || whole.statusCode() > 299))
        std::abort();
    return 0;
}
