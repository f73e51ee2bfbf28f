// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DestinationEditDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr DestinationKind Kinds[] = {
    DestinationKind::EventReceiver, DestinationKind::HttpTemplate, DestinationKind::Icecast,
    DestinationKind::Shoutcast1,    DestinationKind::Shoutcast2,   DestinationKind::TextFile,
};

bool isWebAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
} // namespace

DestinationEditDialog::DestinationEditDialog(const Destination& destination, QWidget* parent)
    : QDialog(parent), FDestination(destination) {
    setWindowTitle(destination.name.isEmpty() ? tr("New destination")
                                              : tr("Destination: %1").arg(destination.name));

    FForm = new QFormLayout;
    FName = lineEdit(QStringLiteral("EditName"));
    FName->setText(destination.name);
    FForm->addRow(tr("&Name:"), FName);

    FEnabled = new QCheckBox(tr("&On: songs go to this destination"), this);
    FEnabled->setObjectName(QStringLiteral("CheckEnabled"));
    FEnabled->setChecked(destination.enabled);
    FForm->addRow(QString(), FEnabled);

    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("ComboKind"));
    for (DestinationKind kind : Kinds)
        FKind->addItem(kindName(kind), int(kind));
    FKind->setCurrentIndex(FKind->findData(int(destination.kind)));
    FForm->addRow(tr("&Kind:"), FKind);

    FHost = lineEdit(QStringLiteral("EditHost"));
    FHost->setText(destination.host);
    FHost->setPlaceholderText(QStringLiteral("http://localhost"));
    FForm->addRow(tr("&Host:"), FHost);
    FPort = lineEdit(QStringLiteral("EditPort"));
    FPort->setText(destination.port);
    FPort->setPlaceholderText(QStringLiteral("8181"));
    FForm->addRow(tr("&Port:"), FPort);

    FUrl = lineEdit(QStringLiteral("EditUrl"));
    FUrl->setText(destination.url);
    FForm->addRow(tr("&Address:"), FUrl);
    FMount = lineEdit(QStringLiteral("EditMount"));
    FMount->setText(destination.mount);
    FMount->setPlaceholderText(QStringLiteral("/live"));
    FForm->addRow(tr("&Mount:"), FMount);
    FStreamId = new QSpinBox(this);
    FStreamId->setObjectName(QStringLiteral("SpinStreamId"));
    FStreamId->setRange(1, 999);
    FStreamId->setValue(qBound(1, destination.streamId, 999));
    FForm->addRow(tr("&Stream id:"), FStreamId);
    FUser = lineEdit(QStringLiteral("EditUser"));
    FUser->setText(destination.user);
    FForm->addRow(tr("&User:"), FUser);
    FPassword = lineEdit(QStringLiteral("EditPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    FPassword->setText(destination.password);
    FForm->addRow(tr("Pass&word:"), FPassword);
    FCharset = new QComboBox(this);
    FCharset->setObjectName(QStringLiteral("ComboCharset"));
    FCharset->addItem(tr("UTF-8"), int(DestinationCharset::Utf8));
    FCharset->addItem(tr("Windows-1252 (ANSI)"), int(DestinationCharset::Ansi));
    FCharset->setCurrentIndex(FCharset->findData(int(destination.charset)));
    FForm->addRow(tr("&Characters:"), FCharset);
    FSeparator = lineEdit(QStringLiteral("EditSeparator"));
    FSeparator->setText(destination.separator);
    FForm->addRow(tr("A&rtist/song separator:"), FSeparator);

    FCaFile = lineEdit(QStringLiteral("EditCaFile"));
    FCaFile->setText(destination.caFile);
    FCaFile->setPlaceholderText(tr("the system's certificates alone"));
    FCaFile->setToolTip(tr("A PEM file with the authority that signed the server's certificate, "
                           "trusted beside the system's"));
    FForm->addRow(tr("Certificate authorit&y file:"), FCaFile);

    FFileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(FFileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    FFile = lineEdit(QStringLiteral("EditFile"));
    FFile->setText(destination.filePath);
    auto* browse = new QPushButton(tr("&Browse..."), FFileRow);
    browse->setObjectName(QStringLiteral("ButtonBrowse"));
    browse->setAccessibleName(tr("Browse for the file"));
    fileLayout->addWidget(FFile, 1);
    fileLayout->addWidget(browse);
    FForm->addRow(tr("&File:"), FFileRow);
    // The label names the field, not the row's box around it.
    if (auto* label = qobject_cast<QLabel*>(FForm->labelForField(FFileRow)))
        label->setBuddy(FFile);
    connect(browse, &QPushButton::clicked, this, &DestinationEditDialog::browseFile);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DestinationEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DestinationEditDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FForm);
    layout->addWidget(buttons);

    // Screen readers name each field by its label, without the colon, as in the main window; a
    // combo box would otherwise be named by its current item.
    for (int row = 0; row < FForm->rowCount(); ++row) {
        QLayoutItem* item = FForm->itemAt(row, QFormLayout::LabelRole);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        if (label && label->buddy()) {
            QString name = label->text().remove(u'&');
            if (name.endsWith(u':'))
                name.chop(1);
            label->buddy()->setAccessibleName(name);
        }
    }

    connect(FKind, &QComboBox::currentIndexChanged, this, &DestinationEditDialog::showRowsOfKind);
    connect(FUrl, &QLineEdit::textChanged, this, &DestinationEditDialog::showRowsOfKind);
    showRowsOfKind();
    FName->setFocus();
}

QLineEdit* DestinationEditDialog::lineEdit(const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    return edit;
}

void DestinationEditDialog::showRowsOfKind() {
    const auto kind = DestinationKind(FKind->currentData().toInt());
    using K = DestinationKind;
    const bool receiver = kind == K::EventReceiver;
    const bool server = kind == K::Icecast || kind == K::Shoutcast1 || kind == K::Shoutcast2;
    const bool web = kind == K::HttpTemplate || server;
    const bool file = kind == K::TextFile;
    FForm->setRowVisible(FHost, receiver);
    FForm->setRowVisible(FPort, receiver);
    FForm->setRowVisible(FUrl, web);
    FForm->setRowVisible(FMount, kind == K::Icecast);
    FForm->setRowVisible(FStreamId, kind == K::Shoutcast2);
    FForm->setRowVisible(FUser, kind == K::HttpTemplate || kind == K::Icecast);
    FForm->setRowVisible(FPassword, web);
    FForm->setRowVisible(FCharset, kind == K::HttpTemplate || file);
    FForm->setRowVisible(FSeparator, kind == K::HttpTemplate);
    FForm->setRowVisible(FFileRow, file);
    FForm->setRowVisible(FCaFile,
                         web && FUrl->text().trimmed().startsWith(u"https:", Qt::CaseInsensitive));

    if (kind == K::HttpTemplate)
        FUrl->setPlaceholderText(
            QStringLiteral("https://example.org/nowplaying?artist={artist}&song={song}"));
    else if (server)
        FUrl->setPlaceholderText(QStringLiteral("http://localhost:8000"));
    if (kind == K::Icecast && FUser->text().isEmpty())
        FUser->setPlaceholderText(QStringLiteral("admin"));
    adjustSize();
}

void DestinationEditDialog::browseFile() {
    // The file is ours to write, so it need not exist yet; replacing it is what it is for.
    const QString path = QFileDialog::getSaveFileName(this, tr("File for the title"), FFile->text(),
                                                      tr("Text Files (*.txt);;All Files (*)"),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        FFile->setText(QDir::toNativeSeparators(path));
    FFile->setFocus();
}

Destination DestinationEditDialog::destination() const {
    Destination d = FDestination;
    d.name = FName->text().trimmed();
    d.enabled = FEnabled->isChecked();
    d.kind = DestinationKind(FKind->currentData().toInt());
    d.host = FHost->text().trimmed();
    d.port = FPort->text().trimmed();
    d.url = FUrl->text().trimmed();
    d.mount = FMount->text().trimmed();
    d.streamId = FStreamId->value();
    d.user = FUser->text();
    if (d.kind == DestinationKind::Icecast && d.user.isEmpty())
        d.user = QStringLiteral("admin"); // Icecast's administrator, as the placeholder says
    d.password = FPassword->text();
    d.charset = DestinationCharset(FCharset->currentData().toInt());
    d.separator = FSeparator->text();
    d.filePath = FFile->text().trimmed();
    d.caFile = FCaFile->text().trimmed();
    return d;
}

DestinationEditDialog::Problem DestinationEditDialog::check() const {
    const Destination d = destination();
    using K = DestinationKind;
    if (d.name.isEmpty())
        return {tr("Give the destination a name."), FName};
    switch (d.kind) {
    case K::EventReceiver: {
        if (d.host.isEmpty())
            return {tr("Enter the receiver's host, for example http://localhost."), FHost};
        bool ok = false;
        const int port = d.port.toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return {tr("Enter a port from 1 to 65535."), FPort};
        break;
    }
    case K::HttpTemplate:
        if (!isWebAddress(d.url))
            return {tr("Enter an address that begins with http:// or https://, with a host."),
                    FUrl};
        if (!d.url.contains(u"{title}") && !d.url.contains(u"{song}") &&
            !d.url.contains(u"{artist}"))
            return {tr("The address needs {title}, {artist} or {song} where the song goes."), FUrl};
        break;
    case K::Icecast:
    case K::Shoutcast1:
    case K::Shoutcast2:
        if (!isWebAddress(d.url))
            return {tr("Enter the server's address, for example http://localhost:8000."), FUrl};
        if (d.kind == K::Icecast && !d.mount.startsWith(u'/'))
            return {tr("Enter the mount point, beginning with /, for example /live."), FMount};
        if (d.password.isEmpty())
            return {tr("Enter the server's password."), FPassword};
        break;
    case K::TextFile:
        if (d.filePath.isEmpty())
            return {tr("Enter the file the title is written to."), FFile};
        break;
    case K::WebHook:
    case K::NowPlayingFile:
        break;
    }
    return {};
}

void DestinationEditDialog::accept() {
    const Problem problem = check();
    if (!problem.text.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem.text);
        problem.field->setFocus();
        return;
    }
    QDialog::accept();
}
