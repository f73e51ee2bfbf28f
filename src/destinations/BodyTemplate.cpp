// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/BodyTemplate.h"

#include <QStringList>

#include <cstdlib>

namespace {

struct Name {
    QLatin1String text;
    Placeholder placeholder;
};

const Name Names[] = {
    {QLatin1String("title"), Placeholder::Title},
    {QLatin1String("artist"), Placeholder::Artist},
    {QLatin1String("song"), Placeholder::Song},
    {QLatin1String("time"), Placeholder::Time},
    {QLatin1String("password"), Placeholder::Password},
};

bool isLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isNameChar(QChar c) {
    const char16_t u = c.unicode();
    return isLetter(c) || (u >= '0' && u <= '9') || u == '_';
}

QString placesOf(TemplateUse use) {
    return use == TemplateUse::Body ? QStringLiteral("{title}, {artist}, {song} or {time}")
                                    : QStringLiteral("{title}, {artist}, {song}, {time} or "
                                                     "{password}");
}

TemplateProblem placed(qsizetype position, const ShownText& message) {
    return {position, ShownText::own(QT_TRANSLATE_NOOP("StatusText", "%1 (at character %2)"),
                                     {message, QString::number(position + 1)})};
}

// The fault without its place, which the caller adds as it counts.
ParsedTemplate failed(qsizetype position, const ShownText& message) {
    ParsedTemplate parsed;
    parsed.problem = TemplateProblem{position, message};
    return parsed;
}

// A header's name: a token of RFC 9110 (letters, digits and !#$%&'*+-.^_`|~).
bool isToken(const QString& name) {
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') ||
                        (u >= 'A' && u <= 'Z') ||
                        (u < 128 && QByteArrayView("!#$%&'*+-.^_`|~").contains(char(u)));
        if (!ok)
            return false;
    }
    return true;
}

// Headers the transport writes itself, or that would change how the request is framed or
// carried: a line of the user's must not make the server read two requests where one was sent.
bool isTransportHeader(const QString& name) {
    static const QStringList names{
        QStringLiteral("host"),
        QStringLiteral("content-length"),
        QStringLiteral("transfer-encoding"),
        QStringLiteral("connection"),
        QStringLiteral("keep-alive"),
        QStringLiteral("upgrade"),
        QStringLiteral("te"),
        QStringLiteral("trailer"),
        QStringLiteral("expect"),
        QStringLiteral("proxy-connection"),
    };
    return names.contains(name.toLower());
}

} // namespace

bool ParsedTemplate::holds(Placeholder placeholder) const {
    for (const Part& part : parts) {
        if (part.placeholder == placeholder)
            return true;
    }
    return false;
}

namespace {

ParsedTemplate parse(const QString& text, TemplateUse use) {
    ParsedTemplate parsed;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            parsed.parts.append({literal, std::nullopt});
        literal.clear();
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('{')) {
            literal += c;
            ++i;
            continue;
        }
        if (i + 2 < size && text.at(i + 1) == QLatin1Char('{') && isLetter(text.at(i + 2))) {
            literal += c; // "{{title}" is the text "{title}"
            i += 2;
            continue;
        }
        if (i + 1 >= size || !isLetter(text.at(i + 1))) {
            literal += c; // a JSON object's brace, or any other that opens no name
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && isNameChar(text.at(end)))
            ++end;
        if (end >= size || text.at(end) != QLatin1Char('}'))
            return failed(
                i, ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                    "The brace is not closed: a placeholder is %1"),
                                  {placesOf(use)}));
        const QStringView name = QStringView(text).mid(i + 1, end - i - 1);
        std::optional<Placeholder> known;
        for (const Name& n : Names) {
            if (name == n.text)
                known = n.placeholder;
        }
        if (!known)
            return failed(i, ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                              "{%1} is not a placeholder: use %2"),
                                            {name.toString(), placesOf(use)}));
        if (*known == Placeholder::Password && use == TemplateUse::Body)
            return failed(i, ShownText::own(QT_TRANSLATE_NOOP(
                                 "StatusText", "{password} cannot go into a body, only into a "
                                               "header line or the address")));
        flush();
        parsed.parts.append({QString(), known});
        i = end + 1;
    }
    flush();
    return parsed;
}

} // namespace

ParsedTemplate parseTemplate(const QString& text, TemplateUse use) {
    ParsedTemplate parsed = parse(text, use);
    if (parsed.problem)
        parsed.problem = placed(parsed.problem->position, parsed.problem->message);
    return parsed;
}

std::optional<TemplateProblem> templateProblem(const QString& text, TemplateUse use) {
    return parseTemplate(text, use).problem;
}

std::optional<TemplateProblem> headerLineProblem(const QString& line) {
    const auto problem = [](qsizetype position, const char* message,
                            const std::vector<ShownText>& args = {}) {
        return placed(position, ShownText::own(message, args));
    };
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return problem(
            line.size(),
            QT_TRANSLATE_NOOP("StatusText", "A header line is \"Name: value\": no \":\""));
    const QString name = line.left(colon);
    if (!isToken(name)) {
        qsizetype at = 0;
        while (at < name.size() && isToken(name.at(at)))
            ++at;
        return problem(
            at, name.isEmpty()
                    ? QT_TRANSLATE_NOOP("StatusText", "The header line has no name before \":\"")
                    : QT_TRANSLATE_NOOP("StatusText", "A header's name is letters, digits and "
                                                      "-!#$%&'*+.^_`|~ alone"));
    }
    if (isTransportHeader(name))
        return problem(0, QT_TRANSLATE_NOOP("StatusText", "%1 is set by the request itself"),
                       {name});
    const qsizetype start = colon + 1;
    for (qsizetype i = start; i < line.size(); ++i) {
        const char16_t u = line.at(i).unicode();
        if ((u < 0x20 && u != '\t') || u == 0x7f)
            return problem(
                i, QT_TRANSLATE_NOOP("StatusText", "A header's value holds no control character"));
    }
    if (const ParsedTemplate value = parse(line.mid(start), TemplateUse::Header); value.problem)
        return placed(start + value.problem->position, value.problem->message);
    return std::nullopt;
}

QString TemplateValues::value(Placeholder placeholder) const {
    switch (placeholder) {
    case Placeholder::Title:
        return title;
    case Placeholder::Artist:
        return artist;
    case Placeholder::Song:
        return song;
    case Placeholder::Time:
        return time;
    case Placeholder::Password:
        return password;
    }
    return QString();
}

QString defaultBodyTemplate(BodyFormat format) {
    if (format == BodyFormat::Form)
        return QStringLiteral("title={title}&artist={artist}&song={song}&time={time}");
    return QStringLiteral(
        R"({"title": "{title}", "artist": "{artist}", "song": "{song}", "time": "{time}"})");
}

QByteArray bodyContentType(BodyFormat format) {
    return format == BodyFormat::Form ? QByteArray("application/x-www-form-urlencoded")
                                      : QByteArray("application/json");
}

QString jsonEscaped(const QString& value) {
    QString out;
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        default:
            if (u < 0x20 || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QByteArray expandBody(const ParsedTemplate& body, BodyFormat format, const TemplateValues& values) {
    QByteArray out;
    for (const ParsedTemplate::Part& part : body.parts) {
        if (!part.placeholder) {
            out += part.text.toUtf8();
            continue;
        }
        const QString value = values.value(*part.placeholder);
        out += format == BodyFormat::Json ? jsonEscaped(value).toUtf8()
                                          : value.toUtf8().toPercentEncoding();
    }
    return out;
}

QByteArray expandHeaderValue(const ParsedTemplate& value, const TemplateValues& values) {
    QByteArray out;
    for (const ParsedTemplate::Part& part : value.parts)
        out += (part.placeholder ? values.value(*part.placeholder) : part.text).toUtf8();
    return out;
}

QString isoTime(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
