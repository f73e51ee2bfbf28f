// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/EventLog.h"
#include "events/HttpGet.h"
#include "events/RetrySchedule.h"
#include "events/TCurrentSong.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"
#include "ui/ImageList.h"
#include "ui/StatusNotices.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace Ui {
class TFormQuorvel;
}
class QAction;
class QMenu;
class QPainter;
class QSystemTrayIcon;
class QTimer;
class TFileNotification;

// The main window: the adaptor's controls, its commands, the status line and the tray icon.
// Its handlers are spread over files by concern: UF_Quorvel.cpp (the form), UF_QuorvelStatus.cpp,
// UF_QuorvelSongs.cpp, UF_QuorvelController.cpp, UF_QuorvelSettings.cpp, UF_QuorvelTray.cpp.
class TFormQuorvel : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormQuorvel(QWidget* parent = nullptr);
    ~TFormQuorvel() override;

    // Controls, by the names the whole program uses.
    std::unique_ptr<Ui::TFormQuorvel> ui;

    // The file watcher; freed when the window closes.
    TFileNotification* FNotifier = nullptr;

    // Status line.
    void SetStatus(const QString& Text, qint32 Icon);
    void StatusBar1DrawPanel(QPainter& Canvas, int Panel, const QRect& Rect);
    qint32 StatusIcon = 0;
    TImageList ImageList1;

    // Songs: the song of the most recent read and the one before it.
    TCurrentSong NewSong;
    TCurrentSong OldSong;
    void ClearCurrentSong();
    bool ReadCurrentSong();
    // ReadCurrentSong with the way it ended: a refused read is worth trying again while the
    // file stays as it is, a missing file is not.
    enum class SongFileRead { Read, NotFound, AccessDenied };
    SongFileRead readSongFile();
    // The song event for NewSong, or nullopt when its title is the one read before.
    std::optional<HttpResult> sendNewSong();
    // Every song event goes out here, and into the log.
    HttpResult sendSong(const TCurrentSong& song, int retry = 0);

    // Adaptor controller.
    bool Running() const; // exactly while the watcher's timer is on
    void ButtonStartClick();
    void StartAdaptor1Click();
    void ButtonTestClick();
    void SpeedButtonSendClick();
    void SendDJMessage();
    bool RunTest();
    void StartAutoUpdate();
    void StopAutoUpdate();
    void FileChanged(QObject* Sender);

    // Who gave the command now running: the log says so, and only the user's command ends the
    // automatic start's retrying. A command takes it and puts back User at once, so a command
    // nested in its message pump is the user's.
    enum class CommandOrigin { User, Tray, AutoStart };
    CommandOrigin FCommandOrigin = CommandOrigin::User;

    // Trying again what found no receiver (UF_QuorvelRetry.cpp): a running adaptor's song, or
    // the automatic start at window show. Tests shorten the waits and time-outs here.
    enum class RetryKind { None, Song, AutoStart };
    RetrySchedule FRetrySchedule;
    HttpTimeouts FRequestTimeouts;
    RetryKind Retrying() const { return FRetryKind; }

    // The log of the day, beside the settings file.
    EventLog FEventLog{EventLog::pathForSettings(TXMLConfig::DefaultFileName())};

    // Settings.
    TAdaptorSettings FSettings;
    void LoadSettings();
    void Save1Click();

    // Form.
    void FormCreate();
    void FormShow();
    void FormClose();
    void Exit1Click();
    void Exit2Click();
    static bool EditPortKeyPress(QChar& Key);
    void ShowAboutBox();
    void Avbout1Click();
    void About1Click();

    // Tray.
    QSystemTrayIcon* JvTrayIcon1 = nullptr;
    QMenu* PopupMenuTray = nullptr;
    QAction* StartAdaptor1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Restore1 = nullptr;
    QAction* Minimize1 = nullptr;
    QAction* Exit2 = nullptr;
    void HideToTray();
    void ShowFromTray();
    void Hidewindow1Click();
    void Minimize1Click();
    void Restore1Click();

    // The status lamp in words, by what it means rather than its colour: the lamp's tooltip, and
    // what a screen reader says of it.
    static QString StatusLampWords(qint32 Icon);

    // Status news for those who cannot see the status line (UF_QuorvelStatus.cpp): what a screen
    // reader speaks unasked, and the tray icon's lamp, tooltip and notification.
    StatusNotices FStatusNotices;
    qint32 TrayLamp = -1; // the lamp the tray icon carries; -1: the plain icon
    void ShowStatusInTray(const StatusNotice& Notice);
    // A tray notification went out, with this text.
    Q_SIGNAL void TrayMessageShown(const QString& Text);

signals:
    // The window has closed: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateTrayIcon();
    void SetEditColours(bool running);
    bool FShown = false; // the show handler runs once per run

    void beginRetry(RetryKind kind);
    void scheduleRetry();
    void endRetry(const QString& how);
    void endAutoStartRetry(CommandOrigin origin);
    void RetryTimerTick();
    void retrySong();
    void retryAutoStart();
    void afterAutoStart(bool started, bool worthRetrying, quint64 generation);
    void afterSongRequest(const HttpResult& result);
    void logRequest(const QString& what, const QString& text, const HttpResult& result, int retry);
    // Logs the start of a song file's read failures and their end, once each.
    void logSongFileRead(SongFileRead read, const QString& path);
    static QString originText(CommandOrigin origin);

    QTimer* FRetryTimer = nullptr;
    RetryKind FRetryKind = RetryKind::None;
    int FRetries = 0;                // retries made in this schedule
    quint64 FRetryGeneration = 0;    // counts schedules begun and ended, and the user's commands
    TCurrentSong FRetrySong;         // the song that is tried again
    bool FTestWorthRetrying = false; // the last RunTest failed for want of a file or receiver
    SongFileRead FSongFileLogged = SongFileRead::Read;
    std::unique_ptr<QMenu> FTrayMenu;
};
