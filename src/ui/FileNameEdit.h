// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

class QAction;

// A path field with a browse button inside it that opens the file-open dialog.
class TFileNameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFileNameEdit(QWidget* parent = nullptr);

    // The dialog's filter, one entry per ";;"-separated part.
    void setFilter(const QString& filter) { FFilter = filter; }
    // The dialog picks a file to write, which need not exist yet, instead of one to read.
    void setForWriting(bool forWriting) { FForWriting = forWriting; }

    QAction* browseAction() const { return FBrowse; }

    // Opens the dialog; the chosen path replaces the text as it is, the focus comes back here.
    void Browse();

signals:
    // The dialog opens (true) and closes (false): automatic work waits meanwhile.
    void browsing(bool open);

protected:
    void changeEvent(QEvent* event) override;

private:
    void nameBrowseButton();

    QAction* FBrowse;
    QString FFilter;
    bool FForWriting = false;
    QString FInitialDir; // where the dialog starts after a file was chosen
};
