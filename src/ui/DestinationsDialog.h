// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QDialog>

#include <QStringList>

#include <functional>

class DestinationHub;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TImageList;
class TStatusBar;

// The extra destinations: a list with each one's name, kind, target, on or off, lamp and last
// result, and the buttons to add, edit, remove and test one. Changes are in force at once; "Save
// Settings" in the main window keeps them. Everything works from the keyboard: Enter edits, Space
// switches the destination on or off, Delete removes, Ctrl+T tests. What a Test came to is shown on
// the line below the list and spoken, as the main window's status line speaks the answers to the
// user's own commands.
class DestinationsDialog : public QDialog {
    Q_OBJECT
public:
    DestinationsDialog(DestinationHub& hub, const TImageList& lamps,
                       std::function<QString()> currentTitle, QWidget* parent = nullptr);

    QTreeWidget* list() const { return FList; }
    // The line below the list: what the last Test came to, also spoken unasked.
    TStatusBar* statusLine() const { return FStatus; }

    // Ids a new destination must not take: those the settings file keeps for destinations it
    // could not read.
    void reserveIds(const QStringList& ids) { FReservedIds = ids; }

    void addDestination();
    void editDestination();
    void removeDestination();
    void testDestination();

    // What the list's target column shows for a destination, without a password.
    static QString targetText(const Destination& destination);
    // The lamp of a result: 1 green (delivered, or held back by a skip rule as it should be), 2
    // red, 0 grey (nothing yet, on its way, waiting).
    static int lampOf(const DestinationResult& result);
    // The words for a result, as the list and the Test's line show it.
    static QString resultWords(const DestinationResult& result);

signals:
    // The list changed: the main window's settings are no longer what the file holds.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void showResult(QTreeWidgetItem* item, const DestinationResult& result);
    void showTestResult(const QString& id, const DestinationResult& result);
    void enableButtons();
    void store(const QList<Destination>& destinations, const QString& select);
    QString currentId() const;

    DestinationHub& FHub;
    const TImageList& FLamps;
    std::function<QString()> FCurrentTitle;
    QTreeWidget* FList;
    QPushButton* FAdd;
    QPushButton* FEdit;
    QPushButton* FRemove;
    QPushButton* FTest;
    TStatusBar* FStatus;
    QStringList FReservedIds;
    QString FTestId; // the destination whose Test has yet to come to an end
    bool FFilling = false;
};
