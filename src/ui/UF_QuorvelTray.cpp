// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon and the window's visibility: hide to the tray, show from it, the tray menu.
#include "ui/UF_Quorvel.h"

#include "ui/ErrorGuard.h"
#include "ui/TrayKeySelect.h"
#include "ui/UF_About.h"
#include "ui_UF_Quorvel.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindow>

#include <memory>

void TFormQuorvel::CreateTrayIcon() {
    // The tray menu has no parent window, so a box that blocks the main window leaves it working.
    FTrayMenu = std::make_unique<QMenu>();
    PopupMenuTray = FTrayMenu.get();
    PopupMenuTray->setFont(font());
    PopupMenuTray->setObjectName(QStringLiteral("PopupMenuTray"));
    const auto entry = [this](const char* name, void (TFormQuorvel::*handler)()) {
        QAction* action = PopupMenuTray->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    StartAdaptor1 = entry("StartAdaptor1", &TFormQuorvel::StartAdaptor1Click);
    PopupMenuTray->addSeparator()->setObjectName(QStringLiteral("N5"));
    About1 = entry("About1", &TFormQuorvel::About1Click);
    Restore1 = entry("Restore1", &TFormQuorvel::Restore1Click);
    Minimize1 = entry("Minimize1", &TFormQuorvel::Minimize1Click);
    PopupMenuTray->addSeparator()->setObjectName(QStringLiteral("N6"));
    Exit2 = entry("Exit2", &TFormQuorvel::Exit2Click);
    SetTrayCaptions();

    JvTrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    JvTrayIcon1->setObjectName(QStringLiteral("JvTrayIcon1"));
    JvTrayIcon1->setToolTip(StatusNotices::ProductName);
    JvTrayIcon1->setContextMenu(PopupMenuTray);
    connect(
        JvTrayIcon1, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::DoubleClick) {
                return; // a single click does nothing; the menu opens by itself on a right click
            }
            if (isVisible()) {
                HideToTray();
            } else {
                ShowFromTray();
            }
        });
    // A click on a notification of a failure brings the window that tells more.
    connect(JvTrayIcon1, &QSystemTrayIcon::messageClicked, this, [this] { ShowFromTray(); });
    // Without a tray the program runs on; the icon is put in when a tray host appears.
    JvTrayIcon1->show();
    // Enter or Space on the icon opens the menu too, as a right click does.
    OpenContextMenuOnKeySelect(*JvTrayIcon1);
}

void TFormQuorvel::SetTrayCaptions() {
    // Start or stop, as the window's own button offers.
    StartAdaptor1->setText(ui->ButtonTest->isEnabled() ? tr("Start Adaptor") : tr("Stop Adaptor"));
    About1->setText(tr("About"));
    Restore1->setText(tr("Show"));
    Minimize1->setText(tr("Hide"));
    Exit2->setText(tr("Exit"));
}

void TFormQuorvel::HideToTray() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    hide();
}

void TFormQuorvel::ShowFromTray() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TFormQuorvel::Hidewindow1Click() {
    HideToTray();
}

void TFormQuorvel::Minimize1Click() {
    HideToTray();
}

void TFormQuorvel::Restore1Click() {
    ShowFromTray();
}

void TFormQuorvel::ShowAboutBox() {
    // A fresh box every time, not owned by the main window; destroyed on every way out.
    // It blocks the main window only, so the tray icon and its menu keep answering.
    auto AboutBox = std::make_unique<TAboutBox>(nullptr);
    AboutBox->setWindowModality(Qt::WindowModal);
    AboutBox->winId();
    AboutBox->windowHandle()->setTransientParent(windowHandle());
    AboutBox->exec();
}

void TFormQuorvel::Avbout1Click() {
    ShowAboutBox();
}

void TFormQuorvel::About1Click() {
    ShowAboutBox();
}
