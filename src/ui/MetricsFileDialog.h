// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class TFileNameEdit;

// File > Metrics file...: where the figures for a station's monitoring go. An empty field means
// none.
class MetricsFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit MetricsFileDialog(const QString& fileName, QWidget* parent = nullptr);

    // The field's text without the spaces around it.
    QString fileName() const;

private:
    TFileNameEdit* m_edit;
};
