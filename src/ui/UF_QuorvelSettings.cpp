// Loading the adaptor's settings into the window, and "Save Settings".
#include "ui/UF_Quorvel.h"

#include "settings/UC_XMLConfig.h"
#include "ui_UF_Quorvel.h"

void TFormQuorvel::LoadSettings() {
    {
        const TXMLConfig Config;
        LoadAdaptorSettings(Config, FSettings);
    }
    ui->EditHost->setText(FSettings.FHost);
    ui->EditPort->setText(QString::number(FSettings.FPort));
    ui->EditTextFile->setText(FSettings.FTextFile);
    ui->EditMessage->setText(FSettings.FAdvertisement);
    ui->CheckBoxAutoStart->setChecked(FSettings.FAutoStart);
}

void TFormQuorvel::Save1Click() {
    FSettings.FAdaptorType = 1;
    FSettings.FAutoStart = ui->CheckBoxAutoStart->isChecked();
    FSettings.FHost = ui->EditHost->text();
    FSettings.FPort = PortFromText(ui->EditPort->text());
    FSettings.FTextFile = ui->EditTextFile->text();
    FSettings.FAdvertisement = ui->EditMessage->text();
    TXMLConfig Config;
    SaveAdaptorSettings(Config, FSettings);
    Config.Save();
    SetStatus(QStringLiteral("Configuration data saved!"), 0);
}
