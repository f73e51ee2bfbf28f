// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a form: creation, show and close, menus, the port field's key filter.
#include "ui/UF_Quorvel.h"

#include "ui/DestinationsSummary.h"
#include "ui/ErrorGuard.h"
#include "ui/FileNameEdit.h"
#include "ui/ProgramIcon.h"
#include "ui_UF_Quorvel.h"
#include "watch/UP_NotifyFile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
constexpr int ClientWidth = 288;
constexpr int ClientHeight = 367; // below the menu bar
constexpr int MaxTypedPortLength = 4;

// Tahoma where the machine has it, else the nearest in width: the layout is sized for it.
QFont windowFont() {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}
} // namespace

TFormQuorvel::TFormQuorvel(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFormQuorvel>()),
      ImageList1({QStringLiteral(":/lamps/lamp0.png"), QStringLiteral(":/lamps/lamp1.png"),
                  QStringLiteral(":/lamps/lamp2.png"), QStringLiteral(":/lamps/lamp3.png")}) {
    setFont(windowFont());
    ui->setupUi(this);
    FormCreate();
}

TFormQuorvel::~TFormQuorvel() {
    // The tray icon refers to the menu: it goes first.
    delete JvTrayIcon1;
}

void TFormQuorvel::FormCreate() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ProgramIcon());
    // Menus are windows of their own and do not take the window's font by themselves.
    ui->File1->setFont(font());
    ui->Language1->setFont(font());
    ui->Help1->setFont(font());
    // The height the window's layout gives the menu bar at this width; its size hint can be a
    // pixel off on some platforms.
    setFixedSize(ClientWidth, ui->MainMenuQuorvel->heightForWidth(ClientWidth) + ClientHeight);

    ui->StatusBar1->setPanels({{18, true, false, QString(), StatusLampWords(StatusIcon)},
                               {500, false, true, QString(), QString()}});
    ui->StatusBar1->OnDrawPanel = [this](QPainter& canvas, int panel, const QRect& rect) {
        StatusBar1DrawPanel(canvas, panel, rect);
    };

    FDestinationsSummary = new DestinationsSummary(ImageList1, ui->StatusBar1);
    connect(&FDestinations, &DestinationHub::summaryChanged, this,
            [this] { ShowDestinationsSummary(); });
    // A first delivery turns the grey lamp green without changing the counts.
    connect(&FDestinations, &DestinationHub::resultChanged, this,
            [this] { ShowDestinationsSummary(); });

    ui->EditTextFile->setFilter(tr("Text Files (*.txt);;All Files (*)"));

    // Only typed digits reach the port field: no paste by menu, middle button or drop.
    ui->EditPort->installEventFilter(this);
    ui->EditPort->setContextMenuPolicy(Qt::NoContextMenu);
    ui->EditPort->setAcceptDrops(false);

    FNotifier = FDriver.notifier();
    connect(FNotifier, &TFileNotification::OnChanged, this,
            [this](QObject* sender) { Guarded([&] { FileChanged(sender); }); });

    // A change of the receiver or the song file by the user ends an automatic start's retrying:
    // it never starts the adaptor on a path the user is changing.
    for (QLineEdit* edit : {ui->EditHost, ui->EditPort, static_cast<QLineEdit*>(ui->EditTextFile)})
        connect(edit, &QLineEdit::textEdited, this,
                [this] { Guarded([this] { FDriver.fieldsEdited(); }); });
    connect(ui->EditTextFile, &TFileNameEdit::browsing, this, [this](bool open) {
        FBrowsing = open;
        Guarded([this, open] { FDriver.setUserBusy(open); });
    });

    connect(ui->ButtonStart, &QPushButton::clicked, this,
            [this] { Guarded([this] { ButtonStartClick(); }); });
    connect(ui->ButtonTest, &QPushButton::clicked, this,
            [this] { Guarded([this] { ButtonTestClick(); }); });
    connect(ui->SpeedButtonSend, &QPushButton::clicked, this,
            [this] { Guarded([this] { SpeedButtonSendClick(); }); });
    // Send never takes the focus: Enter in the message field clicks it, once per press (a held
    // Enter would otherwise put the message on the air again and again).
    connect(ui->EditMessage, &QLineEdit::returnPressed, ui->SpeedButtonSend, &QPushButton::click);
    ui->EditMessage->installEventFilter(this);
    connect(ui->Save1, &QAction::triggered, this, [this] { Guarded([this] { Save1Click(); }); });
    connect(ui->Destinations1, &QAction::triggered, this,
            [this] { Guarded([this] { Destinations1Click(); }); });
    connect(ui->MetricsFile1, &QAction::triggered, this,
            [this] { Guarded([this] { MetricsFile1Click(); }); });
    connect(ui->Hidewindow1, &QAction::triggered, this,
            [this] { Guarded([this] { Hidewindow1Click(); }); });
    connect(ui->Exit1, &QAction::triggered, this, [this] { Guarded([this] { Exit1Click(); }); });
    connect(ui->Avbout1, &QAction::triggered, this,
            [this] { Guarded([this] { Avbout1Click(); }); });

    CreateTrayIcon();
    CreateLanguageMenu();
    FitTexts();
}

void TFormQuorvel::FormShow() {
    LoadSettings();
    ui->ButtonStart->setFocus(Qt::OtherFocusReason);
    if (FSettings.FAutoStart) {
        FCommandOrigin = DeliveryCore::Origin::AutoStart;
        ui->ButtonStart->click();
        FCommandOrigin = DeliveryCore::Origin::User;
    }
}

void TFormQuorvel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FShown) {
        return;
    }
    FShown = true;
    Guarded([this] { FormShow(); });
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFormQuorvel::FormClose() {
    // The watcher goes first, so nothing is polled or sent any more. Nothing is saved.
    FDriver.closed();
    FNotifier = nullptr;
    if (JvTrayIcon1) {
        JvTrayIcon1->hide();
    }
}

void TFormQuorvel::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
    emit Closed();
}

void TFormQuorvel::Exit1Click() {
    close();
}

void TFormQuorvel::Exit2Click() {
    close();
}

bool TFormQuorvel::EditPortKeyPress(QChar& Key) {
    const ushort code = Key.unicode();
    if (code == 8 || (code >= '0' && code <= '9')) {
        return true;
    }
    Key = QChar(0);
    return false;
}

bool TFormQuorvel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->EditMessage && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    }
    if (watched != ui->EditPort) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        return true; // the X11 selection would be pasted
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut)) {
        return true; // Shift+Insert and Shift+Delete carry no character but edit all the same
    }
    // Keys that type no character (arrows, Home, End, Delete) and focus moves are not filtered.
    const int k = key->key();
    if (key->text().isEmpty() || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Delete) {
        return false;
    }
    QChar typed = key->text().front();
    if (!EditPortKeyPress(typed)) {
        return true;
    }
    const bool digit = typed != QChar(8);
    const QLineEdit* edit = ui->EditPort;
    if (digit && edit->text().size() - edit->selectedText().size() >= MaxTypedPortLength) {
        return true;
    }
    return false;
}

void TFormQuorvel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && StartAdaptor1) {
        Retranslate();
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Minimize means hide to the tray; leave the state change to finish first.
        QTimer::singleShot(0, this, [this] { HideToTray(); });
    }
}
