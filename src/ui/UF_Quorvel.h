#pragma once

#include "events/TCurrentSong.h"
#include "settings/AdaptorSettings.h"
#include "ui/ImageList.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TFormQuorvel;
}
class QAction;
class QMenu;
class QPainter;
class QSystemTrayIcon;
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
    QString SendCurrentSong();
    // ReadCurrentSong with the way it ended: a refused read is worth trying again while the
    // file stays as it is, a missing file is not.
    enum class SongFileRead { Read, NotFound, AccessDenied };
    SongFileRead readSongFile();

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
    std::unique_ptr<QMenu> FTrayMenu;
};
