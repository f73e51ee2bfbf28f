// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/DestinationHub.h"
#include "driver/DeliveryDriver.h"
#include "driver/DriverShell.h"
#include "events/DeliveryCore.h"
#include "events/EventLog.h"
#include "events/HttpGet.h"
#include "events/TCurrentSong.h"
#include "settings/AdaptorSettings.h"
#include "settings/UC_XMLConfig.h"
#include "ui/ImageList.h"
#include "ui/StatusNotices.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>

#include <memory>

namespace Ui {
class TFormQuorvel;
}
class QAction;
class QMenu;
class QPainter;
class QSystemTrayIcon;
class QTimer;
class TFileNotification;
class DestinationsSummary;

// The main window: the adaptor's controls, its commands, the status line and the tray icon.
// Its handlers are spread over files by concern: UF_Quorvel.cpp (the form), UF_QuorvelStatus.cpp,
// UF_QuorvelSongs.cpp, UF_QuorvelController.cpp, UF_QuorvelDelivery.cpp, UF_QuorvelSettings.cpp,
// UF_QuorvelTray.cpp. The deliveries themselves are the driver's (src/driver); the window is its
// shell: the looks, the status line, focus, error boxes and the pump.
class TFormQuorvel : public QMainWindow, private DriverShell {
    Q_OBJECT
public:
    explicit TFormQuorvel(QWidget* parent = nullptr);
    ~TFormQuorvel() override;

    // Controls, by the names the whole program uses.
    std::unique_ptr<Ui::TFormQuorvel> ui;

    // Carries out the delivery core's outputs; owns the core, the watcher, the wake-ups, the log
    // and the other destinations, which the names below reach.
    DeliveryDriver FDriver{*this, EventLog::pathForSettings(TXMLConfig::DefaultFileName())};

    // The file watcher; freed when the window closes.
    TFileNotification* FNotifier = nullptr;

    // Status line. Skipped: a song not sent because its title had not changed (no failure). The
    // text is shown in the user's language; a reply as it came.
    void SetStatus(const ShownText& Text, qint32 Icon, bool Skipped = false);
    ShownText FStatusText; // the report shown, kept to be shown again in another language
    bool FStatusSkipped = false;
    void StatusBar1DrawPanel(QPainter& Canvas, int Panel, const QRect& Rect);
    qint32 StatusIcon = 0;
    TImageList ImageList1;

    // Songs: the song of the most recent read and the one before it.
    TCurrentSong NewSong;
    TCurrentSong OldSong;
    void ClearCurrentSong();
    // Reads the song file into NewSong and reports a missing or unreadable file.
    bool ReadCurrentSong();
    // The read of the file in the field, reporting nothing.
    DeliveryCore::ReadOutcome readSongFile();
    // The text of a read into NewSong and the memo (OldSong takes the one before).
    void ShowSongRead(const DeliveryCore::ReadOutcome& Read, const QString& Memo);

    // Adaptor controller. The commands hand over to the delivery core, which decides what goes
    // out and when; the driver carries it out, with the window as its shell
    // (UF_QuorvelDelivery.cpp).
    bool Running() const; // exactly while the watcher's timer is on
    void ButtonStartClick();
    void StartAdaptor1Click();
    void ButtonTestClick();
    void SpeedButtonSendClick();
    void SendDJMessage();
    void StartAutoUpdate(); // the running look
    void StopAutoUpdate();  // the idle look
    void FileChanged(QObject* Sender);

    // Who gives the command now being clicked: only the user's command ends the automatic
    // start's retrying, and the log says who it was.
    DeliveryCore::Origin FCommandOrigin = DeliveryCore::Origin::User;

    // What goes out and when. Tests shorten its retry schedule and the request time-outs here.
    DeliveryCore& FDelivery{FDriver.core()};
    HttpTimeouts& FRequestTimeouts{FDriver.timeouts()};
    using RetryKind = DeliveryCore::Retry;
    RetryKind Retrying() const { return FDelivery.retrying(); }

    // The log of the day, beside the settings file.
    EventLog& FEventLog{FDriver.eventLog()};

    // Settings.
    TAdaptorSettings FSettings;
    // The language of the window: a language's name ("de", "pt_BR"), empty for the system's.
    // Applied at once; kept by Save Settings (UF_QuorvelLanguage.cpp).
    void SetLanguage(const QString& Name);
    void LoadSettings();
    void Save1Click();
    // File > Metrics file...: applied at once, kept by Save Settings.
    void MetricsFile1Click();

    // The extra destinations (UF_QuorvelDestinations.cpp): each song the running adaptor sends
    // goes to them too, from their own thread, before the receiver's blocking request.
    DestinationHub& FDestinations{FDriver.destinations()};
    DestinationsSummary* FDestinationsSummary = nullptr;
    // The destinations in the settings file could not be read: saving then leaves them as they
    // are, unless the user has set up the list anew in the dialog.
    bool FDestinationsUnread = false;
    void Destinations1Click();
    void LoadDestinationSettings(const TXMLConfig& Config);
    // What it leaves to the keychain goes there once the file is saved: FDriver.keychain().store().
    PasswordChanges SaveDestinationSettings(TXMLConfig& Config);
    void ShowDestinationsSummary();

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
    // A tray notification went out, with this text; an empty text withdraws the one before.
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
    // The tray menu's captions, in the language spoken now; the one place that writes them.
    void SetTrayCaptions();
    void CreateLanguageMenu();
    // The texts that are not the form's own, after a change of language.
    void Retranslate();
    // Where a text is longer than its place in the form (another language), the form gives way:
    // a wider label column, a wider button, a shorter port field; never a cut text.
    void FitTexts();
    QHash<QWidget*, QRect> FFormGeometry; // the form's own places, before any fitting
    void SetEditColours(bool running);
    bool FShown = false; // the show handler runs once per run

    // The driver's shell (UF_QuorvelDelivery.cpp).
    void Deliver(DeliveryCore::Command command);
    DeliveryCore::Fields CurrentFields() const;
    void guard(const std::function<void()>& body) override;
    void showRunning() override;
    void showIdle(bool clearSong) override;
    void showStatus(const DeliveryCore::Output& status) override;
    void focusField(DeliveryCore::Field field) override;
    void showError(const QString& message) override;
    void pump() override;
    void songRead(const DeliveryCore::ReadOutcome& outcome, const QString& memo) override;
    bool userBusy() const override;
    bool FBrowsing = false;
    std::unique_ptr<QMenu> FTrayMenu;
};
