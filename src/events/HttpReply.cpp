// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HttpReply.h"

#include <QList>

namespace {

bool isDigits(QByteArrayView text) {
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A decimal number without sign; nullopt when the text is not one (or absurdly long).
std::optional<qint64> decimal(QByteArrayView text) {
    if (!isDigits(text) || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

bool charsetIsUtf8(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2).trimmed();
        value = value.toLower();
        return value == "utf-8" || value == "utf8";
    }
    return false;
}

} // namespace

HttpReply::State HttpReply::feed(QByteArrayView bytes) {
    if (m_state != State::NeedMore)
        return m_state;
    m_buffer.append(bytes);
    process();
    return m_state;
}

HttpReply::State HttpReply::peerClosed() {
    if (m_state != State::NeedMore)
        return m_state;
    switch (m_phase) {
    case Phase::StatusLine:
    case Phase::Headers:
        fail(); // the reply never told us what it is
        break;
    default:
        // A body cut short by the peer still counts: the body ends where the bytes end.
        finish();
        break;
    }
    return m_state;
}

QString HttpReply::text() const {
    if (m_state != State::Done)
        return {};
    if (charsetIsUtf8(m_contentType))
        return QString::fromUtf8(m_body);
    return QString::fromLatin1(m_body);
}

std::optional<QString> HttpReply::parse(QByteArrayView wholeReply) {
    HttpReply reply;
    reply.feed(wholeReply);
    if (reply.peerClosed() != State::Done)
        return std::nullopt;
    return reply.text();
}

HttpReply::LineResult HttpReply::takeLine(QByteArray& line) {
    const qsizetype end = m_buffer.indexOf('\n', m_scanFrom);
    if (end < 0) {
        m_scanFrom = m_buffer.size();
        // One byte more than the limit may be the CR of the line end still to come.
        return m_buffer.size() > MaxLineBytes + 1 ? LineResult::TooLong : LineResult::NeedMore;
    }
    qsizetype length = end;
    if (length > 0 && m_buffer.at(length - 1) == '\r')
        --length;
    if (length > MaxLineBytes)
        return LineResult::TooLong;
    line = m_buffer.left(length);
    m_buffer.remove(0, end + 1);
    m_scanFrom = 0;
    return LineResult::Line;
}

void HttpReply::process() {
    while (m_state == State::NeedMore) {
        switch (m_phase) {
        case Phase::StatusLine:
        case Phase::Headers:
        case Phase::ChunkSize:
        case Phase::ChunkDataEnd:
        case Phase::Trailer: {
            QByteArray line;
            const LineResult result = takeLine(line);
            if (result == LineResult::NeedMore)
                return;
            if (result == LineResult::TooLong) {
                fail();
                return;
            }
            if (m_phase == Phase::StatusLine || m_phase == Phase::Headers) {
                m_headerBytes += line.size() + 2;
                if (m_headerBytes > MaxHeaderBytes) {
                    fail();
                    return;
                }
            }
            bool ok = true;
            switch (m_phase) {
            case Phase::StatusLine:
                ok = handleStatusLine(line);
                break;
            case Phase::Headers:
                ok = handleHeaderLine(line);
                break;
            case Phase::ChunkSize: {
                const qsizetype semicolon = line.indexOf(';');
                const QByteArray sizeText = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
                bool isNumber = false;
                const qlonglong size = sizeText.toLongLong(&isNumber, 16);
                if (!isNumber || size < 0 || sizeText.startsWith('+') || sizeText.startsWith('-') ||
                    sizeText.startsWith("0x") || sizeText.startsWith("0X")) {
                    ok = false;
                } else if (size > MaxBodyBytes - m_body.size()) {
                    ok = false;
                } else if (size == 0) {
                    m_phase = Phase::Trailer;
                } else {
                    m_remaining = size;
                    m_phase = Phase::ChunkData;
                }
                break;
            }
            case Phase::ChunkDataEnd:
                ok = line.isEmpty();
                m_phase = Phase::ChunkSize;
                break;
            case Phase::Trailer:
                finish();
                break;
            default:
                break;
            }
            if (!ok) {
                fail();
                return;
            }
            break;
        }
        case Phase::Body:
        case Phase::ChunkData: {
            if (m_buffer.isEmpty())
                return;
            const qsizetype take = qMin<qint64>(m_remaining, m_buffer.size());
            if (!appendBody(QByteArrayView(m_buffer).first(take)))
                return;
            m_buffer.remove(0, take);
            m_remaining -= take;
            if (m_remaining == 0) {
                if (m_phase == Phase::Body)
                    finish();
                else
                    m_phase = Phase::ChunkDataEnd;
            }
            break;
        }
        case Phase::UntilClose:
            if (!m_buffer.isEmpty()) {
                if (!appendBody(m_buffer))
                    return;
                m_buffer.clear();
            }
            return;
        case Phase::End:
            return;
        }
    }
}

bool HttpReply::handleStatusLine(const QByteArray& line) {
    // The code is the number behind the first space; a reason phrase is optional.
    const qsizetype firstSpace = line.indexOf(' ');
    if (firstSpace < 0)
        return false;
    qsizetype codeEnd = line.indexOf(' ', firstSpace + 1);
    if (codeEnd < 0)
        codeEnd = line.size();
    const std::optional<qint64> code =
        decimal(QByteArrayView(line).sliced(firstSpace + 1, codeEnd - firstSpace - 1));
    if (!code || *code > 999)
        return false;
    m_status = static_cast<int>(*code);
    m_interim = m_status == 100;
    m_contentType.clear();
    m_contentLength.clear();
    m_transferEncoding.clear();
    m_hasContentLength = false;
    m_hasLocation = false;
    m_lastHeaderName.clear();
    m_phase = Phase::Headers;
    return true;
}

bool HttpReply::handleHeaderLine(const QByteArray& line) {
    if (line.isEmpty()) {
        if (m_interim) {
            m_status = 0;
            m_phase = Phase::StatusLine;
            return true;
        }
        return startBody();
    }
    if (m_interim)
        return true;

    if (line.front() == ' ' || line.front() == '\t') {
        // A folded line continues the value of the header before it.
        const QByteArray more = ' ' + line.trimmed();
        if (m_lastHeaderName == "content-type")
            m_contentType += more;
        else if (m_lastHeaderName == "transfer-encoding")
            m_transferEncoding += more;
        else if (m_lastHeaderName == "content-length")
            m_contentLength += more;
        return true;
    }

    const qsizetype colon = line.indexOf(':');
    if (colon < 0) {
        m_lastHeaderName.clear();
        return true; // not a header; nothing we need
    }
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    m_lastHeaderName = name;
    if (name == "location") {
        m_hasLocation = true;
    } else if (name == "content-type") {
        if (m_contentType.isEmpty())
            m_contentType = value;
    } else if (name == "content-length") {
        if (!m_hasContentLength) {
            m_hasContentLength = true;
            m_contentLength = value;
        }
    } else if (name == "transfer-encoding") {
        if (!m_transferEncoding.isEmpty())
            m_transferEncoding += ", ";
        m_transferEncoding += value;
    }
    return true;
}

bool HttpReply::startBody() {
    if (m_hasLocation)
        return false; // redirects are never followed, whatever the status
    if (m_status < 200 || m_status > 299)
        return false;
    if (m_status == 204) {
        finish();
        return true;
    }
    if (m_transferEncoding.toLower().contains("chunked")) {
        m_phase = Phase::ChunkSize;
        return true;
    }
    std::optional<qint64> length;
    if (m_hasContentLength)
        length = decimal(m_contentLength.trimmed());
    if (!length) {
        m_phase = Phase::UntilClose;
        return true;
    }
    // A length beyond the body bound is not a failure by itself: a peer that closes early
    // ends the body, and a body that really grows past the bound fails as it arrives.
    if (*length == 0) {
        finish();
        return true;
    }
    m_remaining = *length;
    m_phase = Phase::Body;
    return true;
}

bool HttpReply::appendBody(QByteArrayView bytes) {
    if (bytes.size() > MaxBodyBytes - m_body.size()) {
        fail();
        return false;
    }
    m_body.append(bytes);
    return true;
}

void HttpReply::finish() {
    m_phase = Phase::End;
    m_state = State::Done;
    m_buffer.clear();
}

void HttpReply::fail() {
    m_phase = Phase::End;
    m_state = State::Failed;
    m_buffer.clear();
    m_body.clear();
}
