// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class TImageList;

// The extra destinations in one lamp and a few words, at the right of the status bar: grey until
// one has delivered, green while none fails, red with the count of failing ones. Hidden while no
// extra destination is on, so the window then looks as it always did.
class DestinationsSummary : public QWidget {
    Q_OBJECT
public:
    DestinationsSummary(const TImageList& lamps, QWidget* statusBar);

    // Shows the counts; returns what a screen reader should say unasked of the change (empty:
    // nothing worth saying, as for routine success).
    QString setCounts(int switchedOn, int failing, bool delivered);

    // The words for the counts, as shown and as a screen reader names the panel.
    static QString words(int switchedOn, int failing, bool delivered);

    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    const TImageList& FLamps;
    QLabel* FLamp;
    QLabel* FText;
    int FFailing = 0;
};
