// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

// One destination's settings: its name, on or off, its kind, and the fields that kind uses. Only
// the rows of the chosen kind are shown; each field is named by its label.
class DestinationEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit DestinationEditDialog(const Destination& destination, QWidget* parent = nullptr);

    // The destination as the fields now say.
    Destination destination() const;

    // What is missing or wrong for a destination of this kind, with the field to go to; empty when
    // it can be saved.
    struct Problem {
        QString text;
        QWidget* field = nullptr;
    };
    Problem check() const;

    void accept() override;

private:
    void showRowsOfKind();
    void browseFile();
    QLineEdit* lineEdit(const QString& objectName);

    Destination FDestination; // what the dialog was opened with: the id and what no row shows
    QFormLayout* FForm;
    QLineEdit* FName;
    QCheckBox* FEnabled;
    QComboBox* FKind;
    QLineEdit* FHost;
    QLineEdit* FPort;
    QLineEdit* FUrl;
    QLineEdit* FMount;
    QSpinBox* FStreamId;
    QLineEdit* FUser;
    QLineEdit* FPassword;
    QComboBox* FCharset;
    QLineEdit* FSeparator;
    QLineEdit* FFile;
    QLineEdit* FCaFile;
    QWidget* FFileRow;
};
