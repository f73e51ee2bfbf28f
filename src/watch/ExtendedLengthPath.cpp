// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ExtendedLengthPath.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isDriveLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool hasDrive(QStringView path) {
    return path.size() >= 2 && isDriveLetter(path[0]) && path[1] == u':';
}

// An absolute path taken apart: its root ("C:", or the server and share) and the segments below.
struct AbsolutePath {
    bool unc = false;
    QString root; // "C:" or "server\share"
    QStringList segments;
    bool trailingSeparator = false;
};

// The segments of a path after its root, without empty ones.
QStringList segmentsOf(QStringView rest) {
    QStringList segments;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || isSeparator(rest[i])) {
            if (i > start)
                segments.append(rest.mid(start, i - start).toString());
            start = i + 1;
        }
    }
    return segments;
}

// Resolves "." and "..", then trims periods and spaces where Windows does.
void tidy(AbsolutePath& path) {
    QStringList kept;
    for (const QString& segment : std::as_const(path.segments)) {
        if (segment == u"..") {
            if (!kept.isEmpty())
                kept.removeLast();
        } else if (segment != u".") {
            kept.append(segment);
        }
    }
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QString& segment = kept[i];
        if (i == kept.size() - 1 && !path.trailingSeparator) {
            while (!segment.isEmpty() && (segment.back() == u'.' || segment.back() == u' '))
                segment.chop(1);
        } else if (segment.endsWith(u'.') && segment.count(u'.') != segment.size()) {
            segment.chop(1); // "..." and longer are names of their own
        }
    }
    if (!kept.isEmpty() && kept.back().isEmpty()) {
        // "C:\a\. ." is "C:\a\": the separator before the vanished name stays.
        kept.removeLast();
        path.trailingSeparator = true;
    }
    path.segments = kept;
}

// "\\server\share\rest" or "C:\rest", in either separator; nullopt for any other form.
std::optional<AbsolutePath> parseAbsolute(QStringView path) {
    AbsolutePath parsed;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // The server and the share are the root: ".." stops there.
        parsed.unc = true;
        QStringList names = segmentsOf(path.mid(2));
        QStringList root;
        while (root.size() < 2 && !names.isEmpty())
            root.append(names.takeFirst());
        parsed.root = root.join(u'\\');
        parsed.segments = names;
    } else if (hasDrive(path) && path.size() >= 3 && isSeparator(path[2])) {
        parsed.root = path.left(2).toString();
        parsed.segments = segmentsOf(path.mid(3));
    } else {
        return std::nullopt;
    }
    parsed.trailingSeparator = isSeparator(path.back());
    return parsed;
}

// Two separators, then "?" or ".", then a separator; or the object manager's "\??\".
bool isDevicePath(QStringView path) {
    if (path.startsWith(u"\\??\\"))
        return true;
    return path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]) &&
           (path[2] == u'?' || path[2] == u'.') && (path.size() == 3 || isSeparator(path[3]));
}

// The current folder as an absolute path, also when it comes with the prefix already.
std::optional<AbsolutePath> parseFolder(const QString& folder) {
    if (folder.startsWith(u"\\\\?\\UNC\\", Qt::CaseInsensitive))
        return parseAbsolute(QString(QStringLiteral("\\\\") + folder.mid(8)));
    if (folder.startsWith(u"\\\\?\\"))
        return parseAbsolute(QStringView(folder).mid(4));
    return parseAbsolute(folder);
}

std::optional<AbsolutePath> makeAbsolute(const QString& path, const QString& currentFolder) {
    if (std::optional<AbsolutePath> absolute = parseAbsolute(path))
        return absolute;

    const std::optional<AbsolutePath> folder = parseFolder(currentFolder);
    if (!folder)
        return std::nullopt;
    AbsolutePath resolved = *folder;
    resolved.trailingSeparator = isSeparator(path.back());
    if (isSeparator(path[0])) {
        // Rooted: the root of the current folder's drive or share.
        resolved.segments = segmentsOf(path);
    } else if (hasDrive(path)) {
        const bool sameDrive = !folder->unc && folder->root.front().toUpper() == path[0].toUpper();
        if (!sameDrive) {
            resolved.unc = false;
            resolved.root = path.left(2);
            resolved.segments.clear();
        }
        resolved.segments += segmentsOf(QStringView(path).mid(2));
    } else {
        resolved.segments += segmentsOf(path);
    }
    return resolved;
}

} // namespace

QString toExtendedLengthPath(const QString& path, const QString& currentFolder) {
    if (path.isEmpty() || isDevicePath(path))
        return path;
    std::optional<AbsolutePath> absolute = makeAbsolute(path, currentFolder);
    if (!absolute)
        return path;
    tidy(*absolute);

    QString result = absolute->unc ? QStringLiteral("\\\\?\\UNC\\") : QStringLiteral("\\\\?\\");
    result += absolute->root;
    // A drive's root keeps its separator: "\\?\C:" is the volume, not its top folder.
    if (!absolute->unc || !absolute->segments.isEmpty() || absolute->trailingSeparator)
        result += u'\\';
    if (!absolute->segments.isEmpty()) {
        result += absolute->segments.join(u'\\');
        if (absolute->trailingSeparator)
            result += u'\\';
    }
    return result;
}
