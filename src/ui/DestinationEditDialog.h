// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "destinations/Destination.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// One destination's settings: its name, on or off, its kind, the fields that kind uses, and what
// goes out when (skip rules, delay, least interval). Only the rows of the chosen kind are shown;
// each field is named by its label, and Tab leaves the fields of several lines as it leaves the
// others.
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
        int position = -1; // where in the field's text the fault is, when it is known
    };
    Problem check() const;

    void accept() override;

private:
    void showRowsOfKind();
    void browseFile();
    QLineEdit* lineEdit(const QString& objectName);
    QPlainTextEdit* linesEdit(const QString& objectName, int lines);
    QSpinBox* spinBox(const QString& objectName, int minimum, int maximum, int value,
                      const QString& suffix);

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
    QComboBox* FBodyFormat;
    QPlainTextEdit* FBodyTemplate;
    QPlainTextEdit* FHeaderLines;
    QSpinBox* FHistory;
    QPlainTextEdit* FSkipRules;
    QComboBox* FSkipAction;
    QLineEdit* FReplacement;
    QSpinBox* FDelay;
    QSpinBox* FMinInterval;
};
