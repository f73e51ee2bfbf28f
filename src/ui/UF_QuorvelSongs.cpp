// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the current song file into NewSong.
#include "ui/UF_Quorvel.h"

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
    const DeliveryCore::ReadOutcome read = readSongFile();
    if (const auto report = DeliveryCore::readerReport(read))
        SetStatus(report->first,
                  report->second == DeliveryCore::KeepIcon ? StatusIcon : report->second);
    return read.kind == DeliveryCore::ReadOutcome::Kind::Read;
}

DeliveryCore::ReadOutcome TFormQuorvel::readSongFile() {
    const DeliveryDriver::SongRead read = DeliveryDriver::readSong(ui->EditTextFile->text());
    ShowSongRead(read.outcome, read.memo);
    return read.outcome;
}

void TFormQuorvel::ShowSongRead(const DeliveryCore::ReadOutcome& Read, const QString& Memo) {
    using Kind = DeliveryCore::ReadOutcome::Kind;
    OldSong = NewSong;
    ClearCurrentSong();
    if (Read.kind == Kind::NotFound)
        return;
    ui->MemoCurrentSong->clear();
    if (Read.kind != Kind::Read)
        return;
    ui->MemoCurrentSong->setPlainText(shownInMemo(Memo));
    NewSong.Title = Read.title;
    NewSong.Duration = QStringLiteral("10000");
    NewSong.SongType = QStringLiteral("S");
}
