// Reading the current song file into NewSong, and sending it.
#include "ui/UF_Quorvel.h"

#include "events/SongFile.h"
#include "events/SongSender.h"
#include "events/SongText.h"
#include "ui_UF_Quorvel.h"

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
        return SongFileRead::NotFound;
    }
    ui->MemoCurrentSong->clear();
    const std::optional<QByteArray> bytes = readSongFileBytes(path);
    if (!bytes) {
        SetStatus(name + QStringLiteral(" acess denied!"), StatusIcon);
        return SongFileRead::AccessDenied;
    }
    const QString memo = SongText::memoText(*bytes);
    ui->MemoCurrentSong->setPlainText(shownInMemo(memo));
    NewSong.Title = SongText::titleFrom(memo);
    NewSong.Duration = QStringLiteral("10000");
    NewSong.SongType = QStringLiteral("S");
    return SongFileRead::Read;
}

QString TFormQuorvel::SendCurrentSong() {
    return ::SendCurrentSong(ui->EditHost->text(), ui->EditPort->text(), NewSong, OldSong);
}
