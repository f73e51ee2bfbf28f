// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The reply to one GET, parsed from the bytes as they arrive. No socket here: the caller feeds
// what it read and says when the peer closed, so every reply can be tested from raw bytes.
//
// Accepted: a 2xx status without a "Location" header; 204 has no body, other replies are read
// by their framing (chunked, Content-Length, or until the peer closes). Everything else fails:
// any other status (redirects are never followed), a line or a header block or a body over its
// bound, malformed chunking, a close before the headers are complete.
class HttpReply {
public:
    enum class State {
        NeedMore, // feed more bytes, or call peerClosed()
        Done,     // accepted: text() holds the decoded body
        Failed,   // the request failed
    };

    // Longest status, header or chunk-size line, without its line end.
    static constexpr qsizetype MaxLineBytes = 16384;
    // All status and header lines of a reply, interim 100 replies included.
    static constexpr qsizetype MaxHeaderBytes = 1024 * 1024;
    // Longest body held; a receiver that sends more makes the request fail.
    static constexpr qsizetype MaxBodyBytes = 1024 * 1024;

    // Takes the next bytes of the reply. Bytes after the end of the reply are ignored.
    State feed(QByteArrayView bytes);
    // The peer closed the connection (or reset it).
    State peerClosed();

    State state() const { return m_state; }
    // The status code of the final reply; 0 until its status line has been read.
    int statusCode() const { return m_status; }
    // The body decoded by the charset of "Content-Type": UTF-8 (malformed sequences become
    // U+FFFD) or else Latin-1, one character per byte. Empty unless the state is Done.
    QString text() const;

    // The whole reply at once, then the close: the decoded body, or nullopt when it failed.
    static std::optional<QString> parse(QByteArrayView wholeReply);

private:
    enum class Phase {
        StatusLine,
        Headers,
        Body,       // Content-Length bytes
        UntilClose, // everything until the peer closes
        ChunkSize,
        ChunkData,
        ChunkDataEnd, // the line end behind a chunk's data
        Trailer,
        End,
    };

    enum class LineResult { Line, NeedMore, TooLong };
    LineResult takeLine(QByteArray& line);
    void process();
    bool handleStatusLine(const QByteArray& line);
    bool handleHeaderLine(const QByteArray& line);
    bool startBody();
    bool appendBody(QByteArrayView bytes);
    void finish();
    void fail();

    State m_state = State::NeedMore;
    Phase m_phase = Phase::StatusLine;
    QByteArray m_buffer;
    qsizetype m_scanFrom = 0; // no line end before this offset of m_buffer
    qsizetype m_headerBytes = 0;
    int m_status = 0;
    QByteArray m_contentType;
    QByteArray m_contentLength;
    QByteArray m_transferEncoding;
    bool m_hasContentLength = false;
    bool m_hasLocation = false;
    bool m_interim = false;      // reading the headers of a 100 reply, which are skipped
    QByteArray m_lastHeaderName; // for folded continuation lines
    qint64 m_remaining = 0;      // bytes left of the Content-Length body or of the chunk
    QByteArray m_body;
};
