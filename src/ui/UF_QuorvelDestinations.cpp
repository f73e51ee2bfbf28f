// SPDX-License-Identifier: GPL-3.0-or-later
// The extra destinations in the main window: their dialog, their place in the settings file and
// their summary in the status bar.
#include "ui/UF_Quorvel.h"

#include "destinations/DestinationSettings.h"
#include "destinations/DestinationsOverview.h"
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
    // A new destination never takes the id of one left off, whose section the file keeps.
    QStringList kept;
    for (const RefusedDestination& refused : FDriver.refusedDestinations())
        kept << refused.id;
    dialog.reserveIds(kept);
    dialog.exec();
}

// Loading goes through the driver, as in the service; what is the window's own is what it does
// when they cannot be read.
void TFormQuorvel::LoadDestinationSettings(const TXMLConfig& Config) {
    const std::optional<ShownText> error = FDriver.loadDestinations(Config);
    FDestinationsUnread = error.has_value();
    // The receiver's settings stay in force and the auto start goes on: the destinations' own
    // trouble is shown once the window is up, and saving leaves the sections it concerns alone.
    QList<ShownText> faults;
    if (error)
        faults << *error;
    for (const RefusedDestination& refused : FDriver.refusedDestinations())
        faults << refused.shown(); // the driver's log has them already
    if (faults.isEmpty())
        return;
    const QString name = QDir::toNativeSeparators(Config.FileName());
    QStringList english;
    QStringList shown;
    for (const ShownText& fault : std::as_const(faults)) {
        english << fault.text;
        shown << fault.translated();
    }
    if (error)
        FEventLog.write(QStringLiteral("Destinations in \"%1\" not read:\r\n%2")
                            .arg(name, english.join(QStringLiteral("\r\n"))));
    const QString message =
        tr("Destinations in \"%1\" not read:\r\n%2").arg(name, shown.join(QStringLiteral("\r\n")));
    QTimer::singleShot(0, this, [this, message] { ShowErrorBox(message); });
}

PasswordChanges TFormQuorvel::SaveDestinationSettings(TXMLConfig& Config) {
    if (FDestinationsUnread)
        return {};
    return SaveDestinations(Config, FDestinations.destinations(), FDriver.keychain().presence(),
                            FDriver.refusedDestinations());
}

void TFormQuorvel::ShowDestinationsSummary() {
    const DestinationsOverview overview = DestinationsOverview::of(FDestinations);
    const QString speech = FDestinationsSummary->setCounts(overview.switchedOn, overview.failing,
                                                           overview.allDelivered);
    if (!speech.isEmpty())
        ui->StatusBar1->speak(speech);
}
