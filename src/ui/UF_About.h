// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class AboutBox;
}

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box: product, version, credits, and two pictures that open the maker's web
// site and the donation page. Modal, fixed size; Enter closes it, Escape does not.
// Created afresh for every showing and destroyed when closed.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // The addresses the two pictures open.
    static QUrl WebSiteUrl();
    static QUrl DonationUrl();

    // Click handlers of the logo (Image1) and the donation button (Image2): each hands its
    // address to the desktop's default handler and leaves the box open.
    void Image1Click();
    void Image2Click();

    // The form's controls, named as in UF_About.ui.
    QPushButton* OKButton;
    QFrame* Panel2;
    QPlainTextEdit* Memo1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Image2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::AboutBox> FUi;
    QObject* FPressedImage = nullptr; // the picture the left button went down on
};
