// SPDX-License-Identifier: GPL-3.0-or-later
// The extra destinations in the main window: the menu entry and its dialog from the keyboard, the
// summary in the status bar, and songs that reach them without waiting for the receiver.
#include "WindowTestSupport.h"

#include "destinations/DestinationSettings.h"
#include "support/FakeReceiver.h"
#include "ui/DestinationEditDialog.h"
#include "ui/DestinationsDialog.h"
#include "ui/DestinationsSummary.h"
#include "ui/StatusBar.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

Q_DECLARE_METATYPE(Destination)
Q_DECLARE_METATYPE(DestinationResult)

using namespace WindowTest;
using Step = FakeReceiver::Step;

namespace {

const QByteArray okReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";

Destination receiverDestination(const QString& id, const QString& name, quint16 port) {
    Destination d;
    d.id = id;
    d.name = name;
    d.kind = DestinationKind::EventReceiver;
    d.host = QStringLiteral("http://127.0.0.1");
    d.port = QString::number(port);
    return d;
}

// The labels of the form's rows that are shown: those of the destination's kind.
QList<QLabel*> shownLabels(const QFormLayout& form) {
    QList<QLabel*> labels;
    for (int row = 0; row < form.rowCount(); ++row) {
        QLayoutItem* item = form.itemAt(row, QFormLayout::LabelRole);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        if (label && label->isVisible())
            labels << label;
    }
    return labels;
}

// Runs `step` once the next message box is up, inside its own loop.
void inNextMessageBox(std::function<void(QMessageBox*)> step) {
    QTimer::singleShot(0, [step = std::move(step)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            inNextMessageBox(step);
            return;
        }
        step(box);
    });
}

// Tab until the field has the focus, as a user goes through the dialog; false if a round of it
// never gets there.
bool tabTo(const QString& objectName) {
    for (int i = 0; i < 40; ++i) {
        if (focusName() == objectName)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
}

// Types into the field with the focus; each line break is an Enter, as a user makes a new line.
void typeText(const QString& text) {
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), lines[i]);
    }
}

QString nameOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class DestinationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutDestinationsTheWindowIsUnchanged();
    void editDialogNamesEveryFieldByItsLabel_data();
    void editDialogNamesEveryFieldByItsLabel();
    void editDialogRefusesWhatCannotBeSent_data();
    void editDialogRefusesWhatCannotBeSent();
    void editDialogShowsWhereAPatternOrTemplateIsWrong_data();
    void editDialogShowsWhereAPatternOrTemplateIsWrong();
    void listFromTheKeyboard();
    void newDestinationFromTheKeyboard_data();
    void newDestinationFromTheKeyboard();
    void testSaysWhatTheDestinationDid_data();
    void testSaysWhatTheDestinationDid();
    void songReachesDestinationsWhileTheReceiverHangs();
    void summaryCountsFailingDestinations();
    void summaryIsOKOnlyWhileAllHaveDelivered();
    void unreadableDestinationsAreKeptBySave();
    void oneRefusedDestinationLeavesTheOthersOn();

private:
    void makeForm();
    void startRunning(const QString& host, quint16 port);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TFormQuorvel> m_form;
    QString m_songPath;
};

void DestinationsTest::init() {
    removeSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_songPath = m_dir->filePath(QStringLiteral("CurrentSong.txt"));
}

void DestinationsTest::cleanup() {
    m_form.reset();
    removeSettings();
}

void DestinationsTest::makeForm() {
    m_form = std::make_unique<TFormQuorvel>();
    m_form->FDelivery.setSchedule(RetrySchedule({200, 400, 800}));
    m_form->FRequestTimeouts = HttpTimeouts{1000, 1500, 3000};
    m_form->FDestinations.setSchedule(RetrySchedule({200, 400, 800}));
    m_form->FEventLog = EventLog(m_dir->filePath(QStringLiteral("Quorvel.log")));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void DestinationsTest::startRunning(const QString& host, quint16 port) {
    m_form->ui->EditHost->setText(host);
    m_form->ui->EditPort->setText(QString::number(port));
    m_form->ui->EditTextFile->setText(m_songPath);
    TestFiles::writeFile(m_songPath, "First Song\r\n");
    m_form->ui->ButtonStart->click();
    QVERIFY(m_form->Running());
}

void DestinationsTest::withoutDestinationsTheWindowIsUnchanged() {
    makeForm();
    QVERIFY(!m_form->FDestinationsSummary->isVisible());
}

void DestinationsTest::editDialogNamesEveryFieldByItsLabel_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("skipAction");
    QTest::addColumn<QStringList>("names");
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    // What goes out and when: every kind has it, below its own fields.
    const QStringList rules{S("Skip rules"), S("Matching titles"), S("Delay"), S("Least interval")};
    const int keep = int(SkipAction::KeepLast);
    QTest::newRow("event receiver")
        << int(DestinationKind::EventReceiver) << keep
        << QStringList{S("Name"), S("Kind"), S("Host"), S("Port")} + rules;
    QTest::newRow("HTTP GET") << int(DestinationKind::HttpTemplate) << keep
                              << QStringList{S("Name"),
                                             S("Kind"),
                                             S("Address"),
                                             S("User"),
                                             S("Password"),
                                             S("Characters"),
                                             S("Artist/song separator")} +
                                     rules;
    QTest::newRow("Icecast") << int(DestinationKind::Icecast) << keep
                             << QStringList{S("Name"),  S("Kind"), S("Address"),
                                            S("Mount"), S("User"), S("Password")} +
                                    rules;
    QTest::newRow("Shoutcast 2") << int(DestinationKind::Shoutcast2) << keep
                                 << QStringList{S("Name"), S("Kind"), S("Address"), S("Stream id"),
                                                S("Password")} +
                                        rules;
    QTest::newRow("text file") << int(DestinationKind::TextFile) << keep
                               << QStringList{S("Name"), S("Kind"), S("Characters"), S("File")} +
                                      rules;
    // The replacement's row is there while matching titles are replaced.
    QTest::newRow("web hook, replacing")
        << int(DestinationKind::WebHook) << int(SkipAction::Replace)
        << QStringList{S("Name"),
                       S("Kind"),
                       S("Address"),
                       S("Password"),
                       S("Artist/song separator"),
                       S("Body format"),
                       S("Body template"),
                       S("Header lines"),
                       S("Skip rules"),
                       S("Matching titles"),
                       S("Replacement"),
                       S("Delay"),
                       S("Least interval")};
    QTest::newRow("now-playing file")
        << int(DestinationKind::NowPlayingFile) << keep
        << QStringList{S("Name"), S("Kind"), S("Artist/song separator"), S("File"), S("History")} +
               rules;
}

// A screen reader names each field of the kind by its label, and Tab reaches every one of them.
void DestinationsTest::editDialogNamesEveryFieldByItsLabel() {
    QFETCH(int, kind);
    QFETCH(int, skipAction);
    QFETCH(QStringList, names);
    Destination d;
    d.kind = DestinationKind(kind);
    d.skipAction = SkipAction(skipAction);
    DestinationEditDialog dialog(d);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, 20000)); // a busy machine under Wine is slow

    auto* form = dialog.findChild<QFormLayout*>();
    QVERIFY(form);
    QStringList named;
    for (QLabel* label : shownLabels(*form)) {
        QVERIFY(label->buddy());
        const QString expected = label->text().remove(u'&').chopped(1); // without the colon
        // A combo box's name is its current item: its label reaches a screen reader as the
        // relation "labelled by".
        if (qobject_cast<QComboBox*>(label->buddy())) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label->buddy());
            const auto labels = face->relations(QAccessible::Label);
            QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                                [&](const auto& r) { return r.first->object() == label; }));
        } else {
            QCOMPARE(nameOf(label->buddy()), expected);
        }
        named << expected;
    }
    QCOMPARE(named, names);

    // Tab from the name field visits every visible field before coming back.
    QList<QWidget*> visited;
    QWidget* start = QApplication::focusWidget();
    QCOMPARE(start->objectName(), QStringLiteral("EditName"));
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        visited << QApplication::focusWidget();
    }
    for (QLabel* label : shownLabels(*form)) {
        if (label->buddy() != start)
            QVERIFY2(visited.contains(label->buddy()), qPrintable(label->text()));
    }
    QVERIFY(visited.contains(dialog.findChild<QCheckBox*>(QStringLiteral("CheckEnabled"))));

    // Alt and a letter reach one field each: no two shown labels or buttons share a letter.
    QMap<QChar, QString> letters;
    QList<QPair<QString, bool>> texts; // the text and whether it is shown
    for (QLabel* label : shownLabels(*form))
        texts.append({label->text(), true});
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts.append({button->text(), button->isVisible()});
    for (const auto& [text, shown] : texts) {
        const qsizetype amp = text.indexOf(u'&');
        if (!shown || amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar letter = text[amp + 1].toLower();
        QVERIFY2(!letters.contains(letter),
                 qPrintable(letters.value(letter) + QStringLiteral(" and ") + text));
        letters.insert(letter, text);
    }
}

void DestinationsTest::editDialogRefusesWhatCannotBeSent_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("field");
    QTest::newRow("no name") << int(DestinationKind::HttpTemplate) << ""
                             << "http://x/{title}"
                             << ""
                             << "EditName";
    QTest::newRow("template without placeholder") << int(DestinationKind::HttpTemplate) << "Web"
                                                  << "http://example.org/now"
                                                  << ""
                                                  << "EditUrl";
    QTest::newRow("template not a web address") << int(DestinationKind::HttpTemplate) << "Web"
                                                << "ftp://example.org/{title}"
                                                << ""
                                                << "EditUrl";
    QTest::newRow("port out of range") << int(DestinationKind::EventReceiver) << "RDS"
                                       << ""
                                       << "65536"
                                       << "EditPort";
    QTest::newRow("Icecast without mount") << int(DestinationKind::Icecast) << "Stream"
                                           << "http://localhost:8000"
                                           << ""
                                           << "EditMount";
    QTest::newRow("text file without path") << int(DestinationKind::TextFile) << "Overlay"
                                            << ""
                                            << ""
                                            << "EditFile";
}

void DestinationsTest::editDialogRefusesWhatCannotBeSent() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, port);
    QFETCH(QString, field);
    Destination d;
    d.kind = DestinationKind(kind);
    d.name = name;
    d.url = url;
    d.host = QStringLiteral("http://localhost");
    d.port = port;
    DestinationEditDialog dialog(d);
    const DestinationEditDialog::Problem problem = dialog.check();
    QVERIFY(!problem.text.isEmpty());
    QCOMPARE(problem.field->objectName(), field);
}

void DestinationsTest::editDialogShowsWhereAPatternOrTemplateIsWrong_data() {
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("position"); // the cursor's place in the field; -1: the field alone
    QTest::addColumn<QString>("said");

    Destination hook;
    hook.name = QStringLiteral("Chat");
    hook.kind = DestinationKind::WebHook;
    hook.url = QStringLiteral("https://chat.example.org/hooks/studio");
    Destination page;
    page.name = QStringLiteral("Web page");
    page.kind = DestinationKind::NowPlayingFile;
    page.filePath = QStringLiteral("/srv/www/nowplaying.json");

    Destination d = hook;
    d.url = QStringLiteral("ftp://chat.example.org/hook");
    QTest::newRow("web hook not to a web address") << d << "EditUrl" << -1 << "http://";
    d = page;
    d.filePath.clear();
    QTest::newRow("now-playing file without path") << d << "EditFile" << -1 << "file";
    d = page;
    d.skipPatterns = {QStringLiteral("*jingle*")};
    d.skipAction = SkipAction::Replace;
    QTest::newRow("replaced by nothing") << d << "EditReplacement" << -1 << "instead";

    // Line 2's "(" is never closed: the fault is at the end of the expression, in that line.
    d = hook;
    d.skipPatterns = {QStringLiteral("*jingle*"), QStringLiteral("/ID (\\d+/")};
    QTest::newRow("pattern") << d << "EditSkipRules" << 9 + 8 << "Rule 2";
    // An empty expression is wrong as a whole: the cursor goes to its line's start.
    d.skipPatterns = {QStringLiteral("*jingle*"), QStringLiteral("//")};
    QTest::newRow("empty expression") << d << "EditSkipRules" << 9 << "Rule 2";
    // As many as the settings file takes back, and not one more: the cursor at the first too many.
    d = page;
    for (int i = 0; i < 1001; ++i)
        d.skipPatterns << QStringLiteral("AD %1*").arg(i, 4, 10, QLatin1Char('0'));
    QTest::newRow("one skip rule too many") << d << "EditSkipRules" << 1000 * 9 << "1000 at most";
    d = hook;
    for (int i = 0; i < 101; ++i)
        d.headerLines << QStringLiteral("X-%1: 1").arg(i, 3, 10, QLatin1Char('0'));
    QTest::newRow("one header line too many") << d << "EditHeaderLines" << 100 * 9 << "100 at most";
    d = hook;
    d.skipPatterns = {QString(257, u'x')};
    QTest::newRow("pattern too long") << d << "EditSkipRules" << 256 << "longer than 256";
    d = hook;
    d.bodyTemplate = QStringLiteral("{\"text\": \"{titel}\"}");
    QTest::newRow("body") << d << "EditBodyTemplate" << 10 << "{titel}";
    d = hook;
    d.headerLines = {QStringLiteral("Authorization: Bearer {password}"),
                     QStringLiteral("X-Song: {sogn}")};
    QTest::newRow("second header line") << d << "EditHeaderLines" << 33 + 8 << "Header line 2";
    d = hook;
    d.headerLines = {QStringLiteral("Host: example.org")};
    QTest::newRow("header the request sets") << d << "EditHeaderLines" << 0 << "Host";
    d = hook;
    d.kind = DestinationKind::HttpTemplate;
    d.url = QStringLiteral("http://example.org/?t={title}&a={artst}");
    QTest::newRow("GET address") << d << "EditUrl" << 32 << "{artst}";
}

// What cannot be sent is refused with the field, and for a pattern or a template with the place of
// the fault, where the dialog puts the cursor.
void DestinationsTest::editDialogShowsWhereAPatternOrTemplateIsWrong() {
    QFETCH(Destination, destination);
    QFETCH(QString, field);
    QFETCH(int, position);
    QFETCH(QString, said);
    DestinationEditDialog dialog(destination);
    const DestinationEditDialog::Problem problem = dialog.check();
    QVERIFY2(problem.text.contains(said), qPrintable(problem.text));
    QCOMPARE(problem.field->objectName(), field);
    QCOMPARE(problem.position, position);

    // The fields give back what they were given.
    Destination fine = destination;
    fine.url = destination.kind == DestinationKind::HttpTemplate
                   ? QStringLiteral("https://example.org/?t={title}")
                   : QStringLiteral("https://chat.example.org/hooks/studio");
    fine.filePath = QStringLiteral("/srv/www/nowplaying.json");
    fine.skipPatterns = {QStringLiteral("*jingle*")};
    fine.replacement = QStringLiteral("Radio Nord");
    fine.bodyTemplate.clear();
    fine.headerLines.clear();
    QCOMPARE(DestinationEditDialog(fine).destination(), fine);
    const QString fineText = DestinationEditDialog(fine).check().text;
    QVERIFY2(fineText.isEmpty(), qPrintable(fineText));
}

// Add, switch off, edit and remove, from the keyboard alone; each change is in force at once.
void DestinationsTest::listFromTheKeyboard() {
    makeForm();
    bool edited = false;
    DestinationsDialog dialog(m_form->FDestinations, m_form->ImageList1,
                              [] { return QStringLiteral("A Song"); });
    connect(&dialog, &DestinationsDialog::edited, [&] { edited = true; });
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, 20000)); // a busy machine under Wine is slow
    QCOMPARE(nameOf(dialog.list()), QStringLiteral("Destinations"));

    // Alt+A adds: the edit dialog opens with the focus in its name field.
    inNextDialog([](QWidget* edit) {
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EditName"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Overlay"));
        auto* kind = edit->findChild<QComboBox*>(QStringLiteral("ComboKind"));
        kind->setCurrentIndex(kind->findData(int(DestinationKind::TextFile)));
        edit->findChild<QLineEdit*>(QStringLiteral("EditFile"))
            ->setText(QStringLiteral("/tmp/x.txt"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(m_form->FDestinations.destinations().size(), 1);
    QVERIFY(edited);
    QCOMPARE(m_form->FDestinations.destinations().first().name, QStringLiteral("Overlay"));
    QCOMPARE(m_form->FDestinations.switchedOn(), 1);

    // Space switches the selected destination off.
    dialog.list()->setFocus();
    QTest::keyClick(dialog.list(), Qt::Key_Space);
    QTRY_COMPARE(m_form->FDestinations.switchedOn(), 0);
    QCOMPARE(dialog.list()->topLevelItem(0)->text(3), QStringLiteral("Off"));

    // Enter edits it.
    inNextDialog([](QWidget* edit) {
        auto* name = edit->findChild<QLineEdit*>(QStringLiteral("EditName"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("RDS"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(dialog.list(), Qt::Key_Return);
    QTRY_COMPARE(m_form->FDestinations.destinations().first().name, QStringLiteral("RDS"));

    // Delete asks, and Yes removes it.
    inNextDialog([](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        message->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(dialog.list(), Qt::Key_Delete);
    QTRY_COMPARE(m_form->FDestinations.destinations().size(), 0);
}

void DestinationsTest::newDestinationFromTheKeyboard_data() {
    QTest::addColumn<QStringList>("typed"); // "field=text", in the order Tab reaches the fields
    QTest::addColumn<QString>("badRules");  // typed first into the skip rules, to be refused
    QTest::addColumn<Destination>("saved");

    Destination hook;
    hook.id = QStringLiteral("1");
    hook.name = QStringLiteral("Chat");
    hook.kind = DestinationKind::WebHook;
    hook.url = QStringLiteral("https://chat.example.org/hooks/studio");
    hook.bodyFormat = BodyFormat::Form;
    hook.bodyTemplate = QStringLiteral("content=On air: {title}");
    hook.headerLines = {QStringLiteral("Authorization: Bearer {password}"),
                        QStringLiteral("X-Station: Nord")};
    hook.skipPatterns = {QStringLiteral("*jingle*"), QStringLiteral("ID - *")};
    hook.minIntervalSeconds = 30;
    QTest::newRow("web hook") << QStringList{QStringLiteral("ComboKind=Web"),
                                             QStringLiteral("EditUrl=") + hook.url,
                                             QStringLiteral("ComboBodyFormat=Form"),
                                             QStringLiteral("EditBodyTemplate=") +
                                                 hook.bodyTemplate,
                                             QStringLiteral("EditHeaderLines=") +
                                                 hook.headerLines.join(u'\n'),
                                             QStringLiteral("EditSkipRules=*jingle*\n\nID - *"),
                                             QStringLiteral("SpinMinInterval=30")}
                              << QStringLiteral("*jingle*\n/ID (\\d+/") << hook;

    Destination page;
    page.id = QStringLiteral("1");
    page.name = QStringLiteral("Web page");
    page.kind = DestinationKind::NowPlayingFile;
    page.filePath = QStringLiteral("/srv/www/nowplaying.json");
    page.historyLength = 5;
    page.skipPatterns = {QStringLiteral("/^(ad|promo)\\b/")};
    page.skipAction = SkipAction::Replace;
    page.replacement = QStringLiteral("Radio Nord - the best of the north");
    page.delaySeconds = 12;
    QTest::newRow("now-playing file")
        << QStringList{QStringLiteral("ComboKind=Now"),
                       QStringLiteral("EditFile=") + page.filePath,
                       QStringLiteral("SpinHistory=5"),
                       QStringLiteral("EditSkipRules=") + page.skipPatterns.first(),
                       QStringLiteral("ComboSkipAction=<Down>"),
                       QStringLiteral("EditReplacement=") + page.replacement,
                       QStringLiteral("SpinDelay=12")}
        << QString() << page;
}

// A new destination set up with the keyboard alone: Tab reaches each field, a pattern that does
// not parse is refused with the cursor at its line, and Enter saves what was typed.
void DestinationsTest::newDestinationFromTheKeyboard() {
    QFETCH(QStringList, typed);
    QFETCH(QString, badRules);
    QFETCH(Destination, saved);
    makeForm();
    DestinationsDialog dialog(m_form->FDestinations, m_form->ImageList1,
                              [] { return QStringLiteral("A Song"); });
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, 20000)); // a busy machine under Wine is slow

    bool done = false;
    inNextDialog([&](QWidget* edit) {
        // A step that fails leaves the dialog, so that the test goes on to its end.
        const auto finish = qScopeGuard([&] {
            done = true;
            if (edit->isVisible())
                qobject_cast<QDialog*>(edit)->reject();
        });
        QTRY_COMPARE(focusName(), QStringLiteral("EditName"));
        typeText(saved.name);
        for (const QString& step : typed) {
            const QString field = step.section(u'=', 0, 0);
            QVERIFY2(tabTo(field), qPrintable(field));
            if (field.startsWith(u"Spin"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            const QString text = step.section(u'=', 1);
            if (text == u"<Down>")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            else
                typeText(text);
        }
        if (!badRules.isEmpty()) {
            auto* rules = edit->findChild<QPlainTextEdit*>(QStringLiteral("EditSkipRules"));
            const QString good = rules->toPlainText();
            rules->clear();
            QVERIFY(tabTo(QStringLiteral("EditSkipRules")));
            typeText(badRules);
            QString said;
            inNextMessageBox([&](QMessageBox* box) {
                said = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(said.contains(QStringLiteral("Rule 2")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("position")), qPrintable(said));
            QVERIFY(edit->isVisible());
            // The cursor is in the faulty rule's line, for the user to mend it there.
            QCOMPARE(focusName(), QStringLiteral("EditSkipRules"));
            QCOMPARE(rules->textCursor().blockNumber(), badRules.count(u'\n'));
            QTest::keyClick(rules, Qt::Key_A, Qt::ControlModifier);
            typeText(good);
        }
        // Enter in a field of one line saves.
        QVERIFY(tabTo(QStringLiteral("SpinDelay")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(done);
    QTRY_COMPARE(m_form->FDestinations.destinations().size(), 1);
    QCOMPARE(m_form->FDestinations.destinations().first(), saved);
}

void DestinationsTest::testSaysWhatTheDestinationDid_data() {
    QTest::addColumn<DestinationResult>("result"); // Idle: the receiver's own answer
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("lamp");
    QTest::addColumn<QString>("saidAfterDelivered"); // once a result comes after it
    using State = DestinationResult::State;
    const auto result = [](State state, const char* text) {
        return DestinationResult{state, QString::fromUtf8(text), QStringLiteral("A Song")};
    };
    QTest::newRow("delivered") << DestinationResult{} << "RDS: Delivered" << 1 << "RDS: Delivered";
    // Held back by a rule is what the destination is told to do: no failure, no red lamp. The
    // Test is over: a later result is the next song's, not the Test's.
    QTest::newRow("skipped") << result(State::Skipped, "Skipped by rule 2")
                             << "RDS: Skipped by rule 2" << 1 << "RDS: Skipped by rule 2";
    QTest::newRow("replaced") << result(State::Skipped, "Replaced by rule 1")
                              << "RDS: Replaced by rule 1" << 1 << "RDS: Replaced by rule 1";
    QTest::newRow("failing") << result(State::Failing, "Connection refused, next try in 20 s")
                             << "RDS: Connection refused, next try in 20 s" << 2
                             << "RDS: Connection refused, next try in 20 s";
    // Waiting is not the end of it: what comes of the title once it goes out is said too.
    QTest::newRow("waiting") << result(State::Waiting, "Waiting until 14:03:27")
                             << "RDS: Waiting until 14:03:27" << 0 << "RDS: Delivered";
}

// Test says what the destination did with the title, on the line below the list and unasked to a
// screen reader, and the row's lamp agrees.
void DestinationsTest::testSaysWhatTheDestinationDid() {
    QFETCH(DestinationResult, result);
    QFETCH(QString, said);
    QFETCH(int, lamp);
    QFETCH(QString, saidAfterDelivered);
    const bool real = result.state == DestinationResult::State::Idle;
    FakeReceiver extra;
    if (real)
        extra.answer(okReply);
    else
        extra.script({Step::silent()}); // the Test's own request stays on its way
    makeForm();
    m_form->FDestinations.setDestinations(
        {receiverDestination(QStringLiteral("1"), QStringLiteral("RDS"), extra.port())});
    DestinationsDialog dialog(m_form->FDestinations, m_form->ImageList1,
                              [] { return QStringLiteral("A Song"); });
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, 20000)); // a busy machine under Wine is slow
    TStatusBar* line = dialog.statusLine();

    // Ctrl+T clicks Test after a moment, as a button's shortcut does: the loop must run meanwhile.
    QTest::keyClick(dialog.list(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(extra.requests().size() >= 1, 5000);
    DestinationHub& hub = m_form->FDestinations;
    if (!real)
        emit hub.resultChanged(QStringLiteral("1"), result);
    QTRY_COMPARE_WITH_TIMEOUT(line->panelText(0), said, 5000);
    QCOMPARE(line->spokenText(), said);
    QCOMPARE(nameOf(line), said);
    QCOMPARE(dialog.list()->topLevelItem(0)->data(3, Qt::AccessibleTextRole).toString(),
             said.section(QStringLiteral(": "), 1));
    QCOMPARE(DestinationsDialog::lampOf(real ? hub.result(QStringLiteral("1")) : result), lamp);

    emit hub.resultChanged(QStringLiteral("1"),
                           {DestinationResult::State::Delivered, QStringLiteral("Delivered"),
                            QStringLiteral("Next Song")});
    QCOMPARE(line->spokenText(), saidAfterDelivered);
}

// The receiver hangs on each request; an extra destination gets the same bytes at once.
void DestinationsTest::songReachesDestinationsWhileTheReceiverHangs() {
    FakeReceiver receiver;
    receiver.answer(okReply);
    FakeReceiver extra;
    extra.answer(okReply);
    makeForm();
    m_form->FDestinations.setDestinations(
        {receiverDestination(QStringLiteral("1"), QStringLiteral("Second"), extra.port())});
    startRunning(receiver.hostText(), receiver.port());
    QVERIFY(extra.waitForRequests(1, 5000));

    receiver.script({Step::waitMs(2500), Step::send(okReply), Step::close()});
    // When each peer got the song, seen from threads of their own: the window's is blocked in its
    // request meanwhile.
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> receiverAt{-1};
    std::atomic<qint64> extraAt{-1};
    std::thread receiverWatch([&] {
        if (receiver.waitForRequests(2, 10000))
            receiverAt = clock.elapsed();
    });
    std::thread extraWatch([&] {
        if (extra.waitForRequests(2, 10000))
            extraAt = clock.elapsed();
    });
    TestFiles::writeFile(m_songPath, "Cora\xC3\xA7\xC3\xA3o & Co\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(receiver.requests().size() >= 2 && extra.requests().size() >= 2,
                             10000);
    receiverWatch.join();
    extraWatch.join();
    QVERIFY(receiverAt >= 0 && extraAt >= 0);
    // The receiver answers 2.5 s after its request came: the destination did not wait for that.
    QVERIFY2(extraAt < receiverAt + 2000,
             qPrintable(QStringLiteral("receiver %1 ms, destination %2 ms")
                            .arg(receiverAt.load())
                            .arg(extraAt.load())));
    // Byte for byte the receiver's request, but for the port in the Host header.
    QCOMPARE(extra.requests().at(1), QByteArray(receiver.requests().at(1))
                                         .replace(":" + receiver.portText().toUtf8() + "\r\n",
                                                  ":" + extra.portText().toUtf8() + "\r\n"));
    QVERIFY(receiver.requests().at(1).startsWith("GET /?title=Coracao e Co&"));
}

void DestinationsTest::summaryCountsFailingDestinations() {
    FakeReceiver receiver;
    receiver.answer(okReply);
    FakeReceiver extra;
    extra.answer(okReply);
    makeForm();
    m_form->FDestinations.setDestinations(
        {receiverDestination(QStringLiteral("1"), QStringLiteral("Good"), extra.port()),
         receiverDestination(QStringLiteral("2"), QStringLiteral("Gone"),
                             FakeReceiver::unusedPort())});
    QVERIFY(m_form->FDestinationsSummary->isVisible());
    // Nothing has gone out yet: a grey lamp, no "OK".
    QCOMPARE(m_form->FDestinationsSummary->text(), QStringLiteral("2 destinations on"));
    startRunning(receiver.hostText(), receiver.port());

    QTRY_COMPARE_WITH_TIMEOUT(m_form->FDestinationsSummary->text(),
                              QStringLiteral("1 of 2 failing"), 5000);
    QCOMPARE(nameOf(m_form->FDestinationsSummary), QStringLiteral("Destinations: 1 of 2 failing"));
    QCOMPARE(m_form->ui->StatusBar1->spokenText(), QStringLiteral("Destinations: 1 of 2 failing"));
    // The window receiver's own line is untouched.
    QCOMPARE(statusText(*m_form), QStringLiteral("Waiting for current song change"));

    // The failing one switched off: the rest all deliver.
    QList<Destination> list = m_form->FDestinations.destinations();
    list[1].enabled = false;
    m_form->FDestinations.setDestinations(list);
    QTRY_COMPARE(m_form->FDestinationsSummary->text(), QStringLiteral("1 destination OK"));
    QCOMPARE(m_form->ui->StatusBar1->spokenText(),
             QStringLiteral("Destinations: all delivering again"));
}

void DestinationsTest::summaryIsOKOnlyWhileAllHaveDelivered() {
    // "OK" and the green lamp say that every destination that is on has its song: not while one
    // has yet to answer, at the start or with a new song.
    FakeReceiver receiver;
    receiver.answer(okReply);
    FakeReceiver fast;
    fast.answer(okReply);
    auto slow = std::make_unique<FakeReceiver>();
    slow->script({Step::silent()});
    const quint16 slowPort = slow->port();
    makeForm();
    m_form->FDestinations.setDestinations(
        {receiverDestination(QStringLiteral("1"), QStringLiteral("Fast"), fast.port()),
         receiverDestination(QStringLiteral("2"), QStringLiteral("Slow"), slowPort)});
    DestinationsSummary* summary = m_form->FDestinationsSummary;
    const auto stateOf = [this](const char* id) {
        return m_form->FDestinations.result(QString::fromLatin1(id)).state;
    };
    startRunning(receiver.hostText(), receiver.port());

    QVERIFY(slow->waitForRequests(1, 5000));
    QTRY_COMPARE_WITH_TIMEOUT(stateOf("1"), DestinationResult::State::Delivered, 5000);
    QCOMPARE(stateOf("2"), DestinationResult::State::Sending);
    QCOMPARE(summary->text(), QStringLiteral("2 destinations on"));
    QCOMPARE(summary->lamp(), 0);

    // The slow one's connection closes without an answer: failing, as before.
    slow.reset();
    QTRY_COMPARE_WITH_TIMEOUT(summary->text(), QStringLiteral("1 of 2 failing"), 5000);
    QCOMPARE(summary->lamp(), 2);

    // Back, and the next song reaches both: now all have it.
    slow = std::make_unique<FakeReceiver>(FakeReceiver::Family::IPv4, slowPort);
    QVERIFY(slow->isListening());
    slow->answer(okReply);
    TestFiles::writeFile(m_songPath, "Second Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(summary->text(), QStringLiteral("2 destinations OK"), 5000);
    QCOMPARE(summary->lamp(), 1);

    // A new song: the fast one has it, the slow one not yet.
    slow->script({Step::silent()});
    TestFiles::writeFile(m_songPath, "Third Song\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(slow->requests().size(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->FDestinations.result(QStringLiteral("1")).title ==
                                     QLatin1String("Third Song") &&
                                 stateOf("1") == DestinationResult::State::Delivered,
                             5000);
    QTRY_COMPARE(summary->text(), QStringLiteral("2 destinations on"));
    QCOMPARE(summary->lamp(), 0);
}

// Destinations the file holds but this copy cannot read are reported, and Save Settings leaves
// them as they are while the receiver's settings are saved.
void DestinationsTest::unreadableDestinationsAreKeptBySave() {
    {
        TXMLConfig config(settingsPath());
        config.WriteString(QStringLiteral("Adaptor1"), QStringLiteral("Host"),
                           QStringLiteral("http://old"));
        SaveDestinations(config,
                         {receiverDestination(QStringLiteral("1"), QStringLiteral("A"), 9)});
        config.Save();
    }
    // A kind no copy knows makes the list unreadable.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(bytes.contains("EventReceiver"));
    bytes.replace("EventReceiver", "Carrier pigeon");
    writeSettings(bytes);

    ErrorBoxCloser closer;
    makeForm();
    QTRY_COMPARE(closer.texts().size(), 1);
    QVERIFY(closer.texts().first().contains(QStringLiteral("Destinations")));
    QCOMPARE(m_form->ui->EditHost->text(), QStringLiteral("http://old"));

    m_form->ui->EditHost->setText(QStringLiteral("http://new"));
    m_form->Save1Click();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("http://new"));
    QVERIFY(saved.contains("Carrier pigeon"));
}

// 1001 ad titles pasted by a copy whose dialog took them: that destination is left off and named,
// the other stays on, and a save after the list was edited keeps the refused one as it was.
void DestinationsTest::oneRefusedDestinationLeavesTheOthersOn() {
    {
        TXMLConfig config(settingsPath());
        Destination ads = receiverDestination(QStringLiteral("1"), QStringLiteral("RDS"), 9);
        for (int i = 0; i < 1000; ++i)
            ads.skipPatterns << QStringLiteral("AD - %1*").arg(i);
        SaveDestinations(config,
                         {ads, receiverDestination(QStringLiteral("2"), QStringLiteral("B"), 9)});
        config.Save();
    }
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    bytes.replace("Skip=\"1000\"", "Skip=\"1001\" Skip1001=\"AD - 1000*\"");
    writeSettings(bytes);

    ErrorBoxCloser closer;
    makeForm();
    QTRY_COMPARE(closer.texts().size(), 1);
    QVERIFY2(closer.texts().first().contains(QStringLiteral("skip rules 1001")) &&
                 closer.texts().first().contains(QStringLiteral("\"RDS\"")),
             qPrintable(closer.texts().first()));
    QCOMPARE(m_form->FDestinations.destinations().size(), 1);
    QCOMPARE(m_form->FDestinations.switchedOn(), 1);

    // A new destination, added in the dialog, takes neither the refused one's id nor its place.
    inNextDialog([](QWidget* list) {
        inNextDialog([list](QWidget* edit) {
            edit->findChild<QLineEdit*>(QStringLiteral("EditName"))->setText(QStringLiteral("C"));
            auto* kind = edit->findChild<QComboBox*>(QStringLiteral("ComboKind"));
            kind->setCurrentIndex(kind->findData(int(DestinationKind::TextFile)));
            edit->findChild<QLineEdit*>(QStringLiteral("EditFile"))
                ->setText(QStringLiteral("/tmp/c"));
            QTest::keyClick(edit, Qt::Key_Return);
            QTimer::singleShot(0, list, [list] { qobject_cast<QDialog*>(list)->accept(); });
        });
        qobject_cast<DestinationsDialog*>(list)->addDestination();
    });
    m_form->Destinations1Click();
    QTRY_COMPARE(m_form->FDestinations.destinations().size(), 2);
    QCOMPARE(m_form->FDestinations.destinations().last().id, QStringLiteral("3"));
    m_form->Save1Click();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("<Destinations List=\"1,2,3\"/>"));
    QVERIFY(saved.contains("Skip1001=\"AD - 1000*\""));
    QCOMPARE(saved.count("Destination.1 "), 1);
}

QTEST_MAIN(DestinationsTest)
#include "tst_Destinations.moc"
