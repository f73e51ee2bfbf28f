// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventLog.h"

#include "events/EventLogFile.h"

namespace {

#ifdef Q_OS_WIN
constexpr char LineEnd[] = "\r\n"; // for the system's own text editor
#else
constexpr char LineEnd[] = "\n";
#endif

// Starts a new log when this line would take the present one past the bound. A rename that the
// system refuses (on Windows while a viewer holds either file without delete sharing) leaves
// both files as they are: the line goes to the present log, and the next line past the bound
// tries again, so the log is kept whole and starts anew as soon as the viewer lets go.
void rotateIfFull(const QString& path, const EventLogFile::Status& status, qint64 lineBytes) {
    if (status.kind == EventLogFile::Status::Kind::File && status.size > 0 &&
        status.size + lineBytes > EventLog::MaxBytes)
        EventLogFile::replace(path, path + QStringLiteral(".1"));
}

} // namespace

EventLog::EventLog(const QString& path) : m_path(path) {}

void EventLog::write(const QString& event) const {
    write(QDateTime::currentDateTime(), event);
}

void EventLog::write(const QDateTime& localTime, const QString& event) const {
    if (m_path.isEmpty())
        return;
    try {
        const QByteArray line = (timestamp(localTime) + u' ' + lineText(event)).toUtf8() + LineEnd;
        // Only a regular file is a log: a FIFO, a device or a folder in its place gets nothing.
        const EventLogFile::Status status = EventLogFile::status(m_path);
        if (status.kind == EventLogFile::Status::Kind::Other)
            return;
        rotateIfFull(m_path, status, line.size());
        EventLogFile::append(m_path, line);
    } catch (...) {
        // Not even a lack of memory may stop a request for the sake of its log line.
    }
}

QString EventLog::pathForSettings(const QString& settingsFile) {
    if (settingsFile.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return settingsFile.chopped(4) + QStringLiteral(".log");
    return settingsFile + QStringLiteral(".log");
}

QString EventLog::timestamp(const QDateTime& localTime) {
    const int offset = localTime.offsetFromUtc() / 60;
    const int minutes = offset < 0 ? -offset : offset;
    return localTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString EventLog::lineText(const QString& event) {
    QString text = event.left(MaxEventChars);
    if (event.size() > MaxEventChars) {
        if (text.back().isHighSurrogate())
            text.chop(1);
        text += QStringLiteral("...");
    }
    for (QChar& c : text) {
        if (c.unicode() < 32 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            c = u' ';
    }
    // "http://user:password@host" becomes "http://host", wherever an address turns up: in the
    // host, in a settings file's line quoted by its error. The user part runs up to the last "@"
    // before a "/", "?", "#" or space (the control characters are spaces by now). Scanned by hand:
    // a regular expression here would load and compile the expression engine at every start.
    for (qsizetype scheme = text.indexOf(QLatin1String("://")); scheme >= 0;
         scheme = text.indexOf(QLatin1String("://"), scheme + 1)) {
        const qsizetype begin = scheme + 3;
        qsizetype at = -1;
        for (qsizetype i = begin; i < text.size() && !QStringView(u"/?# ").contains(text.at(i));
             ++i) {
            if (text.at(i) == u'@')
                at = i;
        }
        if (at >= 0)
            text.remove(begin, at + 1 - begin);
    }
    return text;
}

QString EventLog::withoutCredentials(const QString& address) {
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    const qsizetype begin = scheme < 0 ? 0 : scheme + 3;
    qsizetype end = begin;
    while (end < address.size() && !QStringView(u"/?#").contains(address.at(end)))
        ++end;
    const qsizetype at = end > begin ? address.lastIndexOf(u'@', end - 1) : -1;
    if (at < begin)
        return address;
    return address.left(begin) + address.mid(at + 1);
}
