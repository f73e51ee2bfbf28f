// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UF_About.h"

#include "ui/Resources.h"
#include "ui_UF_About.h"

#include <QDesktopServices>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The box is laid out in pixels for an 8 point "MS Sans Serif" (11 pixels high); where that
// font is missing, the nearest sans serif takes its place at the same pixel size.
QFont dialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FUi(std::make_unique<Ui::AboutBox>()) {
    InitResources();
    setFont(dialogFont());
    FUi->setupUi(this);

    OKButton = FUi->OKButton;
    Panel2 = FUi->Panel2;
    Memo1 = FUi->Memo1;
    ProductName = FUi->ProductName;
    Version = FUi->Version;
    Copyright = FUi->Copyright;
    Label1 = FUi->Label1;
    Image1 = FUi->Image1;
    Image2 = FUi->Image2;

    setFixedSize(344, 235);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    Panel2->setAutoFillBackground(true);
    Panel2->setBackgroundRole(QPalette::Button);

    // The notices sit flat on the panel: no frame, the panel's colour, no inner margin
    // beyond a pixel so that three lines fit.
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    Memo1->setPalette(memoPalette);
    Memo1->document()->setDocumentMargin(1);

    // Labels and pictures size themselves to their contents.
    for (QLabel* label : {ProductName, Version, Copyright, Label1})
        label->adjustSize();
    for (QLabel* image : {Image1, Image2}) {
        image->resize(image->pixmap().size());
        image->installEventFilter(this);
    }

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();
}

TAboutBox::~TAboutBox() = default;

QUrl TAboutBox::WebSiteUrl() {
    return QUrl(QStringLiteral("http://www.velumar.example/"));
}

QUrl TAboutBox::DonationUrl() {
    return QUrl(QStringLiteral(
        "https://www.velumar.example/donate?recipient=velumar-software&currency=BRL"));
}

void TAboutBox::Image1Click() {
    // A desktop without a browser just ignores the click.
    QDesktopServices::openUrl(WebSiteUrl());
}

void TAboutBox::Image2Click() {
    QDesktopServices::openUrl(DonationUrl());
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Image1 && watched != Image2)
        return QDialog::eventFilter(watched, event);

    // A click is a press and a release of the left button on the same picture.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            FPressedImage = watched;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool click =
                FPressedImage == watched &&
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            FPressedImage = nullptr;
            if (click) {
                if (watched == Image1)
                    Image1Click();
                else
                    Image2Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Escape does nothing; the close button still closes.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
