// SPDX-License-Identifier: GPL-3.0-or-later
// File > Metrics file... from the keyboard: the menu, the dialog's field, a file written at once,
// Save Settings keeping it, an empty field turning it off, Escape changing nothing.
#include "WindowTestSupport.h"

#include "metrics/MetricsFile.h"
#include "ui/FileNameEdit.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace WindowTest;

class MetricsFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fromTheKeyboard();

private:
    // Alt+F, then M: the dialog opens, and `step` acts in it.
    void openDialog(std::function<void(QWidget*)> step);

    std::unique_ptr<TFormQuorvel> m_form;
};

void MetricsFileWindowTest::init() {
    removeSettings();
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), 20000));
}

void MetricsFileWindowTest::cleanup() {
    m_form.reset();
    removeSettings();
}

void MetricsFileWindowTest::openDialog(std::function<void(QWidget*)> step) {
    bool done = false;
    inNextDialog([&done, step = std::move(step)](QWidget* dialog) {
        step(dialog);
        done = true;
    });
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_M);
    QTRY_VERIFY_WITH_TIMEOUT(done && !QApplication::activeModalWidget(), 20000);
    // Back in the window, where its shortcuts work (the test's display has no window manager to
    // give it the focus back).
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), 20000));
}

void MetricsFileWindowTest::fromTheKeyboard() {
    QTemporaryDir dir;
    const QString prom = QDir::toNativeSeparators(dir.filePath(QStringLiteral("velumar.prom")));
    QVERIFY(m_form->FDriver.metricsFile() == nullptr);

    // The field has the focus, is named, and takes the path; Enter applies it at once.
    openDialog([&](QWidget* dialog) {
        QTRY_COMPARE(focusName(), QStringLiteral("EditMetricsFile"));
        auto* edit = qobject_cast<TFileNameEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        QCOMPARE(edit->accessibleName(), QStringLiteral("Metrics file"));
        QVERIFY(edit->text().isEmpty());
        QTest::keyClicks(edit, prom);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QVERIFY(m_form->FDriver.metricsFile() != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readFile(prom).contains("velumar_adaptor_running 0"),
                             10000);

    // Save Settings keeps it.
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = TestFiles::readFile(settingsPath());
    QVERIFY2(saved.contains("<Metrics File=\"" + prom.toUtf8() + "\"/>"), saved.constData());

    // Escape changes nothing.
    openDialog([&](QWidget* dialog) {
        QTRY_COMPARE(focusName(), QStringLiteral("EditMetricsFile"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(m_form->FDriver.metricsFile() != nullptr);

    // An emptied field turns it off, and a save leaves no trace of it.
    openDialog([&](QWidget* dialog) {
        QTRY_COMPARE(focusName(), QStringLiteral("EditMetricsFile"));
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), prom);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QVERIFY(m_form->FDriver.metricsFile() == nullptr);
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!TestFiles::readFile(settingsPath()).contains("Metrics"));
}

QTEST_MAIN(MetricsFileWindowTest)
#include "tst_MetricsFileWindow.moc"
