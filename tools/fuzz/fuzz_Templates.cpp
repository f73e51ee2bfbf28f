// SPDX-License-Identifier: GPL-3.0-or-later
// The address, body and header templates against arbitrary texts, titles and passwords: a template
// is refused with a fault in its bounds or gives a request that is what it claims to be; a
// default body gives the title back; no title or password adds a header line.
//
// Input: a mode byte ('u' address, 'j' JSON body, 'f' form body, 'h' header lines, one a line),
// then the template, the title and the password, apart by 0x1F.
#include "destinations/BodyTemplate.h"
#include "destinations/DestinationRequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

bool hasControl(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f)
            return true;
    }
    return false;
}

bool hasControl(const QString& text) {
    return hasControl(text.toUtf8());
}

// Through UTF-8 and back, as a value goes out: a lone surrogate is not kept.
QString sent(const QString& text) {
    return QString::fromUtf8(text.toUtf8());
}

void checkProblem(const QString& text, TemplateUse use) {
    if (const std::optional<TemplateProblem> problem = templateProblem(text, use))
        check(problem->position >= 0 && problem->position <= text.size() &&
              !problem->message.isEmpty());
}

void address(const QString& text, const QString& title, const QString& password) {
    checkProblem(text, TemplateUse::Url);
    Destination d;
    d.kind = DestinationKind::HttpTemplate;
    d.url = text;
    d.password = password;
    const DestinationRequest request = buildDestinationRequest(d, title);
    if (request.kind == DestinationRequest::Kind::Invalid) {
        check(!request.error.isEmpty());
        return;
    }
    check(request.kind == DestinationRequest::Kind::HttpGet && request.error.isEmpty());
    check(!templateProblem(text.trimmed(), TemplateUse::Url));
    const QUrl url = QUrl::fromEncoded(request.url, QUrl::StrictMode);
    check(url.isValid() && !url.host().isEmpty());
    check(url.scheme().toLower() == QLatin1String("http") ||
          url.scheme().toLower() == QLatin1String("https"));
}

void body(BodyFormat format, const QString& text, const QString& title) {
    checkProblem(text, TemplateUse::Body);
    Destination d;
    d.kind = DestinationKind::WebHook;
    d.url = QStringLiteral("http://hook.example/");
    d.bodyFormat = format;
    d.bodyTemplate = text;
    const DestinationRequest request = buildDestinationRequest(d, title);
    const bool bad = templateProblem(text, TemplateUse::Body).has_value();
    check((request.kind == DestinationRequest::Kind::Invalid) == bad);
    if (bad)
        return;
    check(request.kind == DestinationRequest::Kind::HttpPost);
    // The default body of the same title gives the title back.
    d.bodyTemplate.clear();
    const QByteArray bytes = buildDestinationRequest(d, title).body;
    if (format == BodyFormat::Json) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(bytes, &error).object();
        check(error.error == QJsonParseError::NoError);
        check(object.value(QLatin1String("title")).toString() == sent(title));
    } else {
        const QByteArray first = bytes.left(bytes.indexOf('&'));
        check(first.startsWith("title="));
        check(QString::fromUtf8(QByteArray::fromPercentEncoding(first.mid(6))) == sent(title));
        check(bytes.count('&') == 3 && !bytes.contains(' '));
    }
}

void headers(const QString& text, const QString& title, const QString& password) {
    Destination d;
    d.kind = DestinationKind::WebHook;
    d.url = QStringLiteral("http://hook.example/");
    d.password = password;
    d.headerLines = text.split(QLatin1Char('\n'));
    bool lines = true;
    for (const QString& line : d.headerLines) {
        if (const std::optional<TemplateProblem> problem = headerLineProblem(line)) {
            check(problem->position >= 0 && problem->position <= line.size());
            lines = false;
        }
    }
    const DestinationRequest request = buildDestinationRequest(d, title);
    if (!lines) {
        check(request.kind == DestinationRequest::Kind::Invalid);
        return;
    }
    // Good lines fail only where a value brings a control character in.
    if (request.kind == DestinationRequest::Kind::Invalid) {
        check(hasControl(title) || hasControl(password));
        return;
    }
    check(request.kind == DestinationRequest::Kind::HttpPost);
    check(request.headers.size() == d.headerLines.size());
    for (const DestinationRequest::Header& header : request.headers) {
        check(!header.name.isEmpty() && !hasControl(header.value));
        check(!header.name.contains(':') && !header.name.contains(' '));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char mode = char(data[0]);
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QStringList parts = input.split(QChar(0x1f));
    const QString text = parts.value(0);
    const QString title = parts.value(1);
    const QString password = parts.value(2);
    switch (mode) {
    case 'u':
        address(text, title, password);
        break;
    case 'j':
        body(BodyFormat::Json, text, title);
        break;
    case 'f':
        body(BodyFormat::Form, text, title);
        break;
    case 'h':
        headers(text, title, password);
        break;
    default:
        break;
    }
    return 0;
}
