// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the adaptor's settings into the window, and "Save Settings".
#include "ui/UF_Quorvel.h"

#include "events/ShownError.h"
#include "settings/UC_XMLConfig.h"
#include "ui/MetricsFileDialog.h"
#include "ui_UF_Quorvel.h"

#include <QDir>

#include <memory>
#include <stdexcept>

void TFormQuorvel::LoadSettings() {
    const QString fileName = TXMLConfig::DefaultFileName();
    std::unique_ptr<const TXMLConfig> Config;
    try {
        Config = std::make_unique<const TXMLConfig>(fileName);
        LoadAdaptorSettings(*Config, FSettings);
    } catch (const std::exception& error) {
        FEventLog.write(
            QStringLiteral("Settings refused: %1: %2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromUtf8(error.what())));
        throw;
    }
    FDriver.logSettingsLoaded(
        fileName, {FSettings.FHost, QString::number(FSettings.FPort), FSettings.FTextFile},
        FSettings.FAutoStart ? QStringLiteral("auto start on") : QStringLiteral("auto start off"));
    // Their own trouble is reported by themselves and leaves the receiver's settings in force.
    LoadDestinationSettings(*Config);
    ui->EditHost->setText(FSettings.FHost);
    ui->EditPort->setText(QString::number(FSettings.FPort));
    ui->EditTextFile->setText(FSettings.FTextFile);
    ui->EditMessage->setText(FSettings.FAdvertisement);
    ui->CheckBoxAutoStart->setChecked(FSettings.FAutoStart);
    SetLanguage(FSettings.FLanguage);
    FDriver.setMetricsFile(FSettings.FMetricsFile);
}

void TFormQuorvel::MetricsFile1Click() {
    MetricsFileDialog dialog(FSettings.FMetricsFile, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FSettings.FMetricsFile = dialog.fileName();
    FDriver.setMetricsFile(FSettings.FMetricsFile);
}

void TFormQuorvel::Save1Click() {
    FSettings.FAdaptorType = 1;
    FSettings.FAutoStart = ui->CheckBoxAutoStart->isChecked();
    FSettings.FHost = ui->EditHost->text();
    FSettings.FPort = PortFromText(ui->EditPort->text());
    FSettings.FTextFile = ui->EditTextFile->text();
    FSettings.FAdvertisement = ui->EditMessage->text();
    // The file is beside the program or in the user's folder, so the error box names it; the
    // writer's own errors carry the name already.
    const QString fileName = TXMLConfig::DefaultFileName();
    std::unique_ptr<TXMLConfig> Config;
    PasswordChanges passwords;
    try {
        Config = std::make_unique<TXMLConfig>(fileName);
        SaveAdaptorSettings(*Config, FSettings);
        passwords = SaveDestinationSettings(*Config);
    } catch (const std::exception& error) {
        const QString name = QDir::toNativeSeparators(fileName);
        const ShownText reason = shownError(error);
        FEventLog.write(QStringLiteral("Settings not saved: Settings file \"%1\":\r\n%2")
                            .arg(name, reason.text));
        throw std::runtime_error(
            tr("Settings file \"%1\":\r\n%2").arg(name, reason.translated()).toStdString());
    }
    try {
        Config->Save();
    } catch (const std::exception& error) {
        FEventLog.write(QStringLiteral("Settings not saved: ") + QString::fromUtf8(error.what()));
        throw;
    }
    // The keychain changes only once the file is in place: a failed save changes neither.
    FDriver.keychain().store(passwords);
    FEventLog.write(QStringLiteral("Settings saved: ") + QDir::toNativeSeparators(fileName));
    SetStatus(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Configuration data saved!")), 0);
}
