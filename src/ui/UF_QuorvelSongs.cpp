// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the current song file into NewSong, and sending it.
#include "ui/UF_Quorvel.h"

#include "events/SongFile.h"
#include "events/SongSender.h"
#include "events/SongText.h"
#include "events/WireBytes.h"
#include "ui_UF_Quorvel.h"

#include <QDir>

namespace {

// The one-line box shows the beginning of the text. Laying out a line of a million characters
// (a file's first MiB) would hold the window for seconds; the title is taken from the whole text.
constexpr qsizetype MemoShownChars = 64 * 1024;

QString shownInMemo(const QString& memo) {
    if (memo.size() <= MemoShownChars)
        return memo;
    qsizetype length = MemoShownChars;
    // Never split a surrogate pair or a CR LF pair.
    if (memo.at(length - 1).isHighSurrogate() || memo.at(length - 1) == u'\r')
        --length;
    return memo.left(length);
}

} // namespace

void TFormQuorvel::ClearCurrentSong() {
    NewSong = TCurrentSong{};
}

bool TFormQuorvel::ReadCurrentSong() {
    return readSongFile() == SongFileRead::Read;
}

TFormQuorvel::SongFileRead TFormQuorvel::readSongFile() {
    OldSong = NewSong;
    ClearCurrentSong();
    const QString path = ui->EditTextFile->text();
    const QString name = SongText::fileNameOf(path);
    if (!songFileExists(path)) {
        SetStatus(name + QStringLiteral(" not found!"), 3);
        logSongFileRead(SongFileRead::NotFound, path);
        return SongFileRead::NotFound;
    }
    ui->MemoCurrentSong->clear();
    const std::optional<QByteArray> bytes = readSongFileBytes(path);
    if (!bytes) {
        SetStatus(name + QStringLiteral(" acess denied!"), StatusIcon);
        logSongFileRead(SongFileRead::AccessDenied, path);
        return SongFileRead::AccessDenied;
    }
    logSongFileRead(SongFileRead::Read, path);
    const QString memo = SongText::memoText(*bytes);
    ui->MemoCurrentSong->setPlainText(shownInMemo(memo));
    NewSong.Title = SongText::titleFrom(memo);
    NewSong.Duration = QStringLiteral("10000");
    NewSong.SongType = QStringLiteral("S");
    return SongFileRead::Read;
}

void TFormQuorvel::logSongFileRead(SongFileRead read, const QString& path) {
    // A refused read is tried again every second: the log tells when the trouble begins and when
    // it ends, not each time.
    if (read == FSongFileLogged)
        return;
    const QString file = QDir::toNativeSeparators(path);
    switch (read) {
    case SongFileRead::Read:
        FEventLog.write(QStringLiteral("Song file read again: ") + file);
        break;
    case SongFileRead::NotFound:
        FEventLog.write(QStringLiteral("Song file not found: ") + file);
        break;
    case SongFileRead::AccessDenied:
        FEventLog.write(QStringLiteral("Song file cannot be read (access denied): ") + file);
        break;
    }
    FSongFileLogged = read;
}

std::optional<HttpResult> TFormQuorvel::sendNewSong() {
    if (!IsNewSong(NewSong, OldSong))
        return std::nullopt;
    return sendSong(NewSong);
}

HttpResult TFormQuorvel::sendSong(const TCurrentSong& song, int retry) {
    const HttpResult result =
        SendSongEvent(ui->EditHost->text(), ui->EditPort->text(), song, FRequestTimeouts);
    logRequest(QStringLiteral("Song"), song.Title, result, retry);
    return result;
}

void TFormQuorvel::logRequest(const QString& what, const QString& text, const HttpResult& result,
                              int retry) {
    // The text as the receiver got it: one byte per character.
    QString line = QStringLiteral("%1 \"%2\"").arg(what, QString::fromLatin1(toWireBytes(text)));
    if (retry > 0)
        line += QStringLiteral(", retry %1").arg(retry);
    line += QStringLiteral(": ") +
            (result.text.isEmpty() ? QStringLiteral("(empty reply)") : result.text);
    if (result.failure != HttpFailure::None) {
        line += QStringLiteral(" (") + describeFailure(result.failure);
        if (result.status != 0)
            line += QStringLiteral(", status %1").arg(result.status);
        line += u')';
    }
    FEventLog.write(line);
}
