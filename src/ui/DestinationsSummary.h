// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class TImageList;

// The extra destinations in one lamp and a few words, at the right of the status bar: red with the
// count of failing ones, green while every one that is on has delivered its last title, grey
// meanwhile (nothing sent yet, or a title still on its way). Hidden while no extra destination is
// on, so the window then looks as it always did.
class DestinationsSummary : public QWidget {
    Q_OBJECT
public:
    DestinationsSummary(const TImageList& lamps, QWidget* statusBar);

    // Shows the counts; returns what a screen reader should say unasked of the change (empty:
    // nothing worth saying, as for routine success).
    QString setCounts(int switchedOn, int failing, bool allDelivered);

    QString text() const;
    // The lamp shown: 0 grey, 1 green, 2 red.
    int lamp() const { return FLampIndex; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    const TImageList& FLamps;
    QLabel* FLamp;
    QLabel* FText;
    int FFailing = 0;
    int FLampIndex = 0;
};
