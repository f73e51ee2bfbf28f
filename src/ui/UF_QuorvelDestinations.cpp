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

#include <optional>

void TFormQuorvel::Destinations1Click() {
    DestinationsDialog dialog(
        FDestinations, ImageList1,
        [this] { return SongText::ownTitleFrom(ui->MemoCurrentSong->toPlainText()); }, this);
    // A list the user set up replaces the one the file held, also one that could not be read.
    connect(&dialog, &DestinationsDialog::edited, this, [this] { FDestinationsUnread = false; });
    dialog.exec();
}

// Loading goes through the driver, as in the service; what is the window's own is what it does
// when they cannot be read.
void TFormQuorvel::LoadDestinationSettings(const TXMLConfig& Config) {
    const std::optional<QString> error = FDriver.loadDestinations(Config);
    FDestinationsUnread = error.has_value();
    if (!error)
        return;
    // The receiver's settings stay in force and the auto start goes on: the destinations' own
    // trouble is shown once the window is up, and saving leaves their sections alone.
    const QString name = QDir::toNativeSeparators(Config.FileName());
    FEventLog.write(QStringLiteral("Destinations in \"%1\" not read:\r\n%2").arg(name, *error));
    const QString message = tr("Destinations in \"%1\" not read:\r\n%2").arg(name, *error);
    QTimer::singleShot(0, this, [this, message] { ShowErrorBox(message); });
}

PasswordChanges TFormQuorvel::SaveDestinationSettings(TXMLConfig& Config) {
    if (FDestinationsUnread)
        return {};
    return SaveDestinations(Config, FDestinations.destinations(), FDriver.keychain().presence());
}

void TFormQuorvel::ShowDestinationsSummary(int SwitchedOn, int Failing) {
    // "OK" only once each destination that is on has delivered the title it was given last, or
    // held it back by one of its skip rules.
    using State = DestinationResult::State;
    bool allDelivered = true;
    for (const Destination& d : FDestinations.destinations()) {
        const State state = FDestinations.result(d.id).state;
        allDelivered &= !d.enabled || state == State::Delivered || state == State::Skipped;
    }
    const QString speech = FDestinationsSummary->setCounts(SwitchedOn, Failing, allDelivered);
    if (!speech.isEmpty())
        ui->StatusBar1->speak(speech);
}
