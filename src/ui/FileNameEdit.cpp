#include "ui/FileNameEdit.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

TFileNameEdit::TFileNameEdit(QWidget* parent) : QLineEdit(parent) {
    FBrowse = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    FBrowse->setObjectName(QStringLiteral("BrowseButton"));
    FBrowse->setToolTip(tr("Browse"));
    connect(FBrowse, &QAction::triggered, this, &TFileNameEdit::Browse);
}

void TFileNameEdit::Browse() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("BrowseDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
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

    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
        setText(chosen);
        FInitialDir = QFileInfo(chosen).absolutePath();
    }
    setFocus(Qt::OtherFocusReason);
}
