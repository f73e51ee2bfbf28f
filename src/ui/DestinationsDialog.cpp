// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DestinationsDialog.h"

#include "destinations/DestinationHub.h"
#include "events/EventLog.h"
#include "ui/DestinationEditDialog.h"
#include "ui/ImageList.h"
#include "ui/StatusBar.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum Column { Name, Kind, Target, Result, Columns };
constexpr int IdRole = Qt::UserRole;

// The next free id: one more than the highest in use or reserved, so an id never names two
// destinations in one list.
QString newId(const QList<Destination>& destinations, const QStringList& reserved) {
    int highest = 0;
    for (const Destination& d : destinations)
        highest = qMax(highest, d.id.toInt());
    for (const QString& id : reserved)
        highest = qMax(highest, id.toInt());
    return QString::number(highest + 1);
}
} // namespace

DestinationsDialog::DestinationsDialog(DestinationHub& hub, const TImageList& lamps,
                                       std::function<QString()> currentTitle, QWidget* parent)
    : QDialog(parent), FHub(hub), FLamps(lamps), FCurrentTitle(std::move(currentTitle)) {
    setWindowTitle(tr("Destinations"));

    auto* label = new QLabel(tr("&Destinations beside the receiver of the main window:"), this);
    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("ListDestinations"));
    label->setBuddy(FList);
    // A list takes no name from its label by itself.
    FList->setAccessibleName(tr("Destinations"));
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    FList->setColumnCount(Columns);
    FList->setHeaderLabels({tr("Name"), tr("Kind"), tr("Target"), tr("Last result")});
    FList->header()->setStretchLastSection(true);
    FList->setMinimumWidth(560);
    FList->installEventFilter(this);

    FAdd = new QPushButton(tr("&Add..."), this);
    FAdd->setObjectName(QStringLiteral("ButtonAdd"));
    FEdit = new QPushButton(tr("&Edit..."), this);
    FEdit->setObjectName(QStringLiteral("ButtonEdit"));
    FRemove = new QPushButton(tr("&Remove"), this);
    FRemove->setObjectName(QStringLiteral("ButtonRemove"));
    FTest = new QPushButton(tr("&Test"), this);
    FTest->setObjectName(QStringLiteral("ButtonTest"));
    FTest->setToolTip(
        tr("Sends the current song through the selected destination's rules now (Ctrl+T)"));
    FTest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FAdd);
    buttons->addWidget(FEdit);
    buttons->addWidget(FRemove);
    buttons->addWidget(FTest);
    buttons->addStretch(1);
    buttons->addWidget(close);

    FStatus = new TStatusBar(this);
    FStatus->setObjectName(QStringLiteral("StatusTest"));
    FStatus->setPanels({TStatusBar::Panel{FList->minimumWidth(), false, false, QString(), {}}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(FList, 1);
    layout->addLayout(buttons);
    layout->addWidget(FStatus);

    // Enter in the list edits; the buttons never take Enter for themselves.
    for (QPushButton* button : {FAdd, FEdit, FRemove, FTest})
        button->setAutoDefault(false);

    connect(FAdd, &QPushButton::clicked, this, &DestinationsDialog::addDestination);
    connect(FEdit, &QPushButton::clicked, this, &DestinationsDialog::editDestination);
    connect(FRemove, &QPushButton::clicked, this, &DestinationsDialog::removeDestination);
    connect(FTest, &QPushButton::clicked, this, &DestinationsDialog::testDestination);
    connect(close, &QDialogButtonBox::rejected, this, &DestinationsDialog::reject);
    connect(FList, &QTreeWidget::itemActivated, this, [this] { editDestination(); });
    connect(FList, &QTreeWidget::currentItemChanged, this, [this] { enableButtons(); });
    connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // Space or a click on the box switches a destination on or off.
        if (FFilling || column != Name)
            return;
        const QString id = item->data(Name, IdRole).toString();
        const bool on = item->checkState(Name) == Qt::Checked;
        // Storing fills the list anew, which deletes this item while it is still in the middle
        // of its own change: that waits until the change is over.
        QMetaObject::invokeMethod(
            this,
            [this, id, on] {
                QList<Destination> destinations = FHub.destinations();
                for (Destination& d : destinations) {
                    if (d.id == id)
                        d.enabled = on;
                }
                store(destinations, id);
            },
            Qt::QueuedConnection);
    });
    connect(&FHub, &DestinationHub::resultChanged, this,
            [this](const QString& id, const DestinationResult& result) {
                for (int i = 0; i < FList->topLevelItemCount(); ++i) {
                    QTreeWidgetItem* item = FList->topLevelItem(i);
                    if (item->data(Name, IdRole).toString() == id)
                        showResult(item, result);
                }
                showTestResult(id, result);
            });

    fill();
    FList->setFocus();
}

QString DestinationsDialog::targetText(const Destination& d) {
    switch (d.kind) {
    case DestinationKind::EventReceiver:
        return EventLog::withoutCredentials(d.host) + u':' + d.port;
    case DestinationKind::HttpTemplate:
    case DestinationKind::WebHook:
    case DestinationKind::Shoutcast1:
    case DestinationKind::Shoutcast2:
        return EventLog::withoutCredentials(d.url);
    case DestinationKind::Icecast:
        return EventLog::withoutCredentials(d.url) + d.mount;
    case DestinationKind::TextFile:
    case DestinationKind::NowPlayingFile:
        return QDir::toNativeSeparators(d.filePath);
    }
    return QString();
}

int DestinationsDialog::lampOf(const DestinationResult& result) {
    switch (result.state) {
    case DestinationResult::State::Delivered:
    case DestinationResult::State::Skipped: // its rules at work: nothing failed
        return 1;
    case DestinationResult::State::Failing:
    case DestinationResult::State::Error:
        return 2;
    case DestinationResult::State::Idle:
    case DestinationResult::State::Sending:
    case DestinationResult::State::Waiting: // nothing has come of it yet
        break;
    }
    return 0;
}

QString DestinationsDialog::resultWords(const DestinationResult& result) {
    if (!result.shown.isEmpty())
        return result.shown.translated();
    switch (result.state) {
    case DestinationResult::State::Idle:
        return tr("Nothing sent yet");
    case DestinationResult::State::Sending:
        return tr("Sending");
    case DestinationResult::State::Delivered:
        return tr("Delivered");
    case DestinationResult::State::Failing:
    case DestinationResult::State::Error:
        return tr("Failed");
    case DestinationResult::State::Skipped:
        return tr("Skipped by a rule");
    case DestinationResult::State::Waiting:
        return tr("Waiting");
    }
    return QString();
}

void DestinationsDialog::fill() {
    FFilling = true;
    const QString selected = currentId();
    FList->clear();
    for (const Destination& d : FHub.destinations()) {
        auto* item = new QTreeWidgetItem(FList);
        item->setData(Name, IdRole, d.id);
        item->setText(Name, d.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Name, d.enabled ? Qt::Checked : Qt::Unchecked);
        item->setText(Kind, QCoreApplication::translate("Destination", kindSource(d.kind)));
        item->setText(Target, targetText(d));
        showResult(item, FHub.result(d.id));
        if (d.id == selected)
            FList->setCurrentItem(item);
    }
    if (!FList->currentItem() && FList->topLevelItemCount() > 0)
        FList->setCurrentItem(FList->topLevelItem(0));
    for (int c = 0; c < Result; ++c)
        FList->resizeColumnToContents(c);
    FFilling = false;
    enableButtons();
}

void DestinationsDialog::showResult(QTreeWidgetItem* item, const DestinationResult& result) {
    const bool filling = std::exchange(FFilling, true);
    const bool on = item->checkState(Name) == Qt::Checked;
    const QString words = on ? resultWords(result) : tr("Off");
    item->setText(Result, words);
    item->setIcon(Result, QIcon(FLamps.Image(on ? lampOf(result) : 0)));
    // A screen reader hears the lamp as words in the row.
    item->setData(Result, Qt::AccessibleTextRole, words);
    FFilling = filling;
}

void DestinationsDialog::enableButtons() {
    const bool selected = FList->currentItem() != nullptr;
    FEdit->setEnabled(selected);
    FRemove->setEnabled(selected);
    FTest->setEnabled(selected);
}

QString DestinationsDialog::currentId() const {
    const QTreeWidgetItem* item = FList->currentItem();
    return item ? item->data(Name, IdRole).toString() : QString();
}

void DestinationsDialog::store(const QList<Destination>& destinations, const QString& select) {
    FHub.setDestinations(destinations);
    fill();
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        if (FList->topLevelItem(i)->data(Name, IdRole).toString() == select)
            FList->setCurrentItem(FList->topLevelItem(i));
    }
    emit edited();
}

void DestinationsDialog::addDestination() {
    QList<Destination> destinations = FHub.destinations();
    Destination fresh;
    fresh.id = newId(destinations, FReservedIds);
    DestinationEditDialog edit(fresh, this);
    if (edit.exec() != QDialog::Accepted)
        return;
    destinations.append(edit.destination());
    store(destinations, fresh.id);
}

void DestinationsDialog::editDestination() {
    const QString id = currentId();
    QList<Destination> destinations = FHub.destinations();
    for (Destination& d : destinations) {
        if (d.id != id)
            continue;
        DestinationEditDialog edit(d, this);
        if (edit.exec() != QDialog::Accepted)
            return;
        d = edit.destination();
        store(destinations, id);
        return;
    }
}

void DestinationsDialog::removeDestination() {
    const QString id = currentId();
    QList<Destination> destinations = FHub.destinations();
    for (qsizetype i = 0; i < destinations.size(); ++i) {
        if (destinations[i].id != id)
            continue;
        const auto answer = QMessageBox::question(
            this, windowTitle(), tr("Remove the destination \"%1\"?").arg(destinations[i].name));
        if (answer != QMessageBox::Yes)
            return;
        const QString next = i + 1 < destinations.size() ? destinations[i + 1].id
                             : i > 0                     ? destinations[i - 1].id
                                                         : QString();
        destinations.removeAt(i);
        store(destinations, next);
        return;
    }
}

void DestinationsDialog::testDestination() {
    const QString id = currentId();
    if (id.isEmpty())
        return;
    QString title = FCurrentTitle ? FCurrentTitle() : QString();
    if (title.isEmpty())
        title = QStringLiteral("Velumar test"); // on the wire, so in English
    FTestId = id;
    FStatus->setPanelText(0, QString());
    FHub.test(id, title);
}

void DestinationsDialog::showTestResult(const QString& id, const DestinationResult& result) {
    using State = DestinationResult::State;
    if (id != FTestId || result.state == State::Idle || result.state == State::Sending)
        return;
    // A title held for later is not the end of the Test: what comes of it is said too.
    if (result.state != State::Waiting)
        FTestId.clear();
    QString name;
    for (const Destination& d : FHub.destinations()) {
        if (d.id == id)
            name = d.name;
    }
    const QString words = tr("%1: %2").arg(name, resultWords(result));
    FStatus->setPanelText(0, words);
    FStatus->announce();
    FStatus->speak(words);
}

bool DestinationsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeDestination();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && FList->currentItem()) {
            editDestination();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
