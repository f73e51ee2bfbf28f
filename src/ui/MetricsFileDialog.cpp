// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MetricsFileDialog.h"

#include "ui/FileNameEdit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MetricsFileDialog::MetricsFileDialog(const QString& fileName, QWidget* parent)
    : QDialog(parent), m_edit(new TFileNameEdit(this)) {
    setObjectName(QStringLiteral("MetricsFileDialog"));
    setWindowTitle(tr("Metrics file"));
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(tr("&Metrics file:"), this);
    label->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("EditMetricsFile"));
    m_edit->setAccessibleName(tr("Metrics file"));
    m_edit->setForWriting(true);
    m_edit->setFilter(tr("Metrics files (*.prom);;All files (*)"));
    m_edit->setText(fileName);
    m_edit->setMinimumWidth(360);

    auto* hint = new QLabel(tr("Empty: none. The exporters' textfile collectors read the files "
                               "ending in .prom in their folder. Save Settings keeps it."),
                            this);
    hint->setWordWrap(true);
    m_edit->setAccessibleDescription(hint->text());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    m_edit->setFocus();
}

QString MetricsFileDialog::fileName() const {
    return m_edit->text().trimmed();
}
