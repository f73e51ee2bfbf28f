// SPDX-License-Identifier: GPL-3.0-or-later
// The extra destinations in the main window: their dialog, their place in the settings file and
// their summary in the status bar.
#include "ui/UF_Quorvel.h"

#include "destinations/DestinationSettings.h"
#include "events/SongText.h"
#include "ui/DestinationsDialog.h"
#include "ui/DestinationsSummary.h"
#include "ui/ErrorGuard.h"
#include "ui_UF_Quorvel.h"

#include <QDir>
#include <QTimer>

#include <exception>

void TFormQuorvel::Destinations1Click() {
    DestinationsDialog dialog(
        FDestinations, ImageList1,
        [this] { return SongText::titleFrom(ui->MemoCurrentSong->toPlainText()); }, this);
    // A list the user set up replaces the one the file held, also one that could not be read.
    connect(&dialog, &DestinationsDialog::edited, this, [this] { FDestinationsUnread = false; });
    dialog.exec();
}

void TFormQuorvel::LoadDestinationSettings(const TXMLConfig& Config) {
    try {
        const QList<Destination> loaded = LoadDestinations(Config);
        FDestinations.setDestinations(loaded);
        FDestinationsUnread = false;
        FKeychain.fetch(Config.FileName(), loaded);
    } catch (const std::exception& error) {
        // The receiver's settings stay in force and the auto start goes on: the destinations'
        // own trouble is shown once the window is up, and saving leaves their sections alone.
        FDestinationsUnread = true;
        const QString message =
            QStringLiteral("Destinations in \"%1\" not read:\r\n%2")
                .arg(QDir::toNativeSeparators(Config.FileName()), QString::fromUtf8(error.what()));
        FEventLog.write(message);
        QTimer::singleShot(0, this, [this, message] { ShowErrorBox(message); });
        return;
    }
    const int count = int(FDestinations.destinations().size());
    if (count > 0)
        FEventLog.write(QStringLiteral("Destinations loaded: %1, %2 on")
                            .arg(count)
                            .arg(FDestinations.switchedOn()));
}

PasswordChanges TFormQuorvel::SaveDestinationSettings(TXMLConfig& Config) {
    if (FDestinationsUnread)
        return {};
    return SaveDestinations(Config, FDestinations.destinations(), FKeychain.presence());
}

void TFormQuorvel::ShowDestinationsSummary(int SwitchedOn, int Failing) {
    bool delivered = false;
    for (const Destination& d : FDestinations.destinations())
        delivered |=
            d.enabled && FDestinations.result(d.id).state == DestinationResult::State::Delivered;
    const QString speech = FDestinationsSummary->setCounts(SwitchedOn, Failing, delivered);
    if (!speech.isEmpty())
        ui->StatusBar1->speak(speech);
}
