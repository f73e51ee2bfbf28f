// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers for the tests that drive the real main window.

#include "settings/UC_XMLConfig.h"
#include "support/TestFiles.h"
#include "ui/ProgramStyle.h"
#include "ui/StatusBar.h"
#include "ui/UF_Quorvel.h"
#include "ui_UF_Quorvel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <utility>

namespace WindowTest {

// The tests see the window in the program's own style. QApplication takes it from this variable
// while it is being made, as the program's setStyle right after would; one set by hand wins.
inline void useProgramStyle() {
    if (!qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) {
        qputenv("QT_STYLE_OVERRIDE", ProgramStyleName().toLocal8Bit());
    }
}
Q_COREAPP_STARTUP_FUNCTION(useProgramStyle)

// The settings file the window reads and writes: beside the test executable.
inline QString settingsPath() {
    return TXMLConfig::DefaultFileName();
}

inline void removeSettings() {
    QFile::remove(settingsPath());
    QFile::remove(settingsPath() + QStringLiteral(".bak"));
}

inline void writeSettings(const QByteArray& bytes) {
    TestFiles::writeFile(settingsPath(), bytes);
}

inline QString statusText(const TFormQuorvel& form) {
    return form.ui->StatusBar1->panelText(1);
}

// The focused widget's name; none while the focus is on its way.
inline QString focusName() {
    const QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

// Runs `step` inside the next modal dialog's own loop, as a user would act in it.
inline void inNextDialog(std::function<void(QWidget*)> step) {
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            inNextDialog(step);
            return;
        }
        step(dialog);
    });
}

// Watches for the standard error box while a handler runs, records its text and presses OK.
// The box runs its own modal loop, so the watching is done by a timer that fires inside it.
class ErrorBoxCloser {
public:
    ErrorBoxCloser() {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == QLatin1String("ErrorBox")) {
                m_texts.append(box->text());
                m_titles.append(box->windowTitle());
                m_icons.append(box->icon());
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start();
    }
    QStringList texts() const { return m_texts; }
    QStringList titles() const { return m_titles; }
    QList<QMessageBox::Icon> icons() const { return m_icons; }

private:
    QTimer m_timer;
    QStringList m_texts;
    QStringList m_titles;
    QList<QMessageBox::Icon> m_icons;
};

} // namespace WindowTest
