// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileNameEdit.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>
#include <QPolygon>

namespace {

// An open folder, drawn here: looking it up in the desktop's icon theme cost a noticeable part
// of the program's start-up.
QIcon folderGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x60, 0x10));
    painter.setBrush(QColor(0xE0, 0xB0, 0x40));
    painter.drawRect(1, 2, 5, 2);  // tab
    painter.drawRect(1, 4, 12, 9); // back
    painter.setBrush(QColor(0xF8, 0xDC, 0x80));
    painter.drawPolygon(QPolygon({QPoint(4, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
    return QIcon(pixmap);
}

} // namespace

TFileNameEdit::TFileNameEdit(QWidget* parent) : QLineEdit(parent) {
    FBrowse = addAction(folderGlyph(), QLineEdit::TrailingPosition);
    FBrowse->setObjectName(QStringLiteral("BrowseButton"));
    nameBrowseButton();
    // The button never takes the focus: from the keyboard the dialog opens from the field.
    FBrowse->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    FBrowse->setShortcutContext(Qt::WidgetShortcut);
    connect(FBrowse, &QAction::triggered, this, &TFileNameEdit::Browse);
}

void TFileNameEdit::nameBrowseButton() {
    // The text names the button for a screen reader; the button shows only its glyph.
    FBrowse->setText(tr("Browse"));
    FBrowse->setToolTip(tr("Browse"));
}

void TFileNameEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameBrowseButton();
}

void TFileNameEdit::Browse() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("BrowseDialog"));
    dialog.setFileMode(FForWriting ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(FForWriting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The program replaces the file again and again: asking once is no help.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, FForWriting);
    dialog.setNameFilters(FFilter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));

    // Start in the field's folder when it exists, with the field's file preselected.
    const QFileInfo current(text());
    QString startDir = FInitialDir;
    if (!text().isEmpty() && current.absoluteDir().exists()) {
        startDir = current.absolutePath();
    }
    if (!startDir.isEmpty()) {
        dialog.setDirectory(startDir);
    }
    if (!text().isEmpty()) {
        dialog.selectFile(current.fileName());
    }

    emit browsing(true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    emit browsing(false);
    if (accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
        setText(chosen);
        FInitialDir = QFileInfo(chosen).absolutePath();
        emit textEdited(chosen); // the user's own change, as typing it would be
    }
    setFocus(Qt::OtherFocusReason);
}
