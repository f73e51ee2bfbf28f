// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DestinationsSummary.h"

#include "destinations/DestinationsOverview.h"
#include "ui/ImageList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int Margin = 2;
}

DestinationsSummary::DestinationsSummary(const TImageList& lamps, QWidget* statusBar)
    : QWidget(statusBar), FLamps(lamps) {
    setObjectName(QStringLiteral("DestinationsSummary"));
    setAutoFillBackground(true);
    FLamp = new QLabel(this);
    FText = new QLabel(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, 0, Margin, 0);
    layout->setSpacing(3);
    layout->addWidget(FLamp);
    layout->addWidget(FText);
    statusBar->installEventFilter(this);
    hide();
}

QString DestinationsSummary::text() const {
    return FText->text();
}

QString DestinationsSummary::setCounts(int switchedOn, int failing, bool allDelivered) {
    const int before = std::exchange(FFailing, switchedOn > 0 ? failing : 0);
    if (switchedOn <= 0) {
        hide();
        return QString();
    }
    const QString said = DestinationsOverview::words(switchedOn, failing, allDelivered);
    FText->setText(said);
    FLampIndex = failing > 0 ? 2 : allDelivered ? 1 : 0;
    FLamp->setPixmap(FLamps.Image(FLampIndex));
    setAccessibleName(tr("Destinations: %1").arg(said));
    setToolTip(accessibleName());
    place();
    QWidget::show();
    raise();
    // Each change in the count of failing destinations is news; all delivering after a failure
    // is too. Destinations going on or off while all deliver is not.
    if (FFailing > 0 && FFailing != before)
        return accessibleName();
    if (FFailing == 0 && before > 0)
        return tr("Destinations: all delivering again");
    return QString();
}

void DestinationsSummary::place() {
    const QWidget* bar = parentWidget();
    const QSize size = sizeHint();
    const int height = qMax(0, bar->height() - 2 * Margin);
    setGeometry(bar->width() - size.width() - Margin, Margin, size.width(), height);
}

bool DestinationsSummary::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}
