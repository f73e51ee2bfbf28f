// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The templates a destination fills in for each title: a web hook's body and header lines, and a
// GET's address. A placeholder is a name in braces: {title}, {artist}, {song}, {time} (when the
// song went out, ISO 8601 with its offset) and, outside a body, {password}. A "{" followed by a
// letter opens a placeholder, which must be a known one and closed by "}"; any other "{" is
// text, so a JSON body's own braces need no escape. "{{" writes a "{" where a letter follows it.

enum class TemplateUse {
    Url,    // {title} {artist} {song} {time} {password}
    Body,   // {title} {artist} {song} {time}: the password never goes into a body
    Header, // the value of a header line: all five
};

enum class Placeholder { Title, Artist, Song, Time, Password };

// Where a template is wrong: `position` is the index in the text (0-based, in UTF-16 units as a
// QLineEdit's cursor counts them); `message` names the fault and its place, for a person.
struct TemplateProblem {
    qsizetype position = 0;
    ShownText message;

    bool operator==(const TemplateProblem&) const = default;
};

// A template taken apart: text and placeholders, in order.
struct ParsedTemplate {
    struct Part {
        QString text; // where `placeholder` is empty
        std::optional<Placeholder> placeholder;
    };
    QList<Part> parts;
    std::optional<TemplateProblem> problem; // set: `parts` is empty and nothing may be sent

    bool holds(Placeholder placeholder) const;
};

ParsedTemplate parseTemplate(const QString& text, TemplateUse use);
// Only the fault, for a dialog that refuses a template before it is saved.
std::optional<TemplateProblem> templateProblem(const QString& text, TemplateUse use);

// A header line "Name: value": the name a token of HTTP's, not one the transport sets itself
// (Host, Content-Length, Transfer-Encoding, Connection…), and the value a template
// (TemplateUse::Header). The position counts from the start of the line.
std::optional<TemplateProblem> headerLineProblem(const QString& line);

// The values for one title, as text; each use encodes them as it needs.
struct TemplateValues {
    QString title;
    QString artist;
    QString song;
    QString time; // "2026-12-18T14:03:27+01:00"
    QString password;

    QString value(Placeholder placeholder) const;
};

// The body a format takes when its template is empty.
QString defaultBodyTemplate(BodyFormat format);
// "application/json" or "application/x-www-form-urlencoded".
QByteArray bodyContentType(BodyFormat format);

// UTF-8 bytes of a parsed body (no problem in it): the text as written, each value escaped for a
// JSON string (Json) or percent-encoded as a form's value (Form).
QByteArray expandBody(const ParsedTemplate& body, BodyFormat format, const TemplateValues& values);

// UTF-8 bytes of a parsed header value, the values as they are. The caller refuses a result
// holding a control character (a title must not add a header line of its own).
QByteArray expandHeaderValue(const ParsedTemplate& value, const TemplateValues& values);

// A value escaped for the inside of a JSON string: quote, backslash and control characters, and
// U+2028/U+2029 (which end a line in a script that takes the JSON as code).
QString jsonEscaped(const QString& value);

// A time as {time} and the now-playing file write it: ISO 8601, seconds, the local offset
// ("+01:00", "Z" never: a web page shows the station's own time).
QString isoTime(const QDateTime& time);
