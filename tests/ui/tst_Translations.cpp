// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in each language the program has: every text a person sees translated (names,
// numbers and replies aside), every text fitting its widget, Qt's own dialogs in the same
// language, and the English kept where the log and the wire need it. Run at 96 dpi and, by a
// second registration with QT_SCALE_FACTOR=1.5, at 144.
#include "WindowTestSupport.h"

#include "destinations/BodyTemplate.h"
#include "destinations/DestinationHub.h"
#include "destinations/DestinationSettings.h"
#include "destinations/DestinationsOverview.h"
#include "destinations/SkipRules.h"
#include "events/DeliveryCore.h"
#include "events/ShownError.h"
#include "language/Language.h"
#include "settings/AdaptorSettings.h"
#include "settings/AtomicFile.h"
#include "settings/UC_XMLConfig.h"
#include "support/TestFiles.h"
#include "ui/DestinationEditDialog.h"
#include "ui/DestinationsDialog.h"
#include "ui/MetricsFileDialog.h"
#include "ui/UF_About.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                               QStringLiteral("it"), QStringLiteral("pt_BR")};

// Texts that are the same in every language: names, addresses, formats.
const QStringList Names = {
    QStringLiteral("Velumar"),
    QStringLiteral("Velumar 1.0"),
    QStringLiteral("Copyright © 2026 http://www.velumar.example/"),
    QStringLiteral("Doação para continuidade de projetos Freeware"),
    QStringLiteral("UTF-8"),
    QStringLiteral("Windows-1252 (ANSI)"),
    QStringLiteral("JSON"),
    QStringLiteral("OK"),
    QStringLiteral("Webhook"),
    QStringLiteral("Web hook"),
    QStringLiteral("admin"), // Icecast's administrator
};

// Words a language shares with English, chosen by its translator.
QStringList sameInLanguage(const QString& language) {
    if (language == QLatin1String("de"))
        return {"Host:",  "Port:",  "Host",   "Port",       "Name",
                "&Name:", "&Host:", "&Port:", "Version 1.0"};
    if (language == QLatin1String("fr"))
        return {"Destinations", "&Destinations...", "Version 1.0", "Port"};
    if (language == QLatin1String("it"))
        return {"Host:", "Host", "&File", "&File:", "File", "&Host:", "Pass&word:", "Password"};
    return {};
}

// Applies a language and lets every window hear of it.
void speak(const QString& language) {
    ProgramLanguage::Apply(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

struct Shown {
    QString where; // the widget's class and name, and which of its texts
    QString text;
    QWidget* widget = nullptr;
};

QString withoutAccelerator(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

// Every text a person sees or hears in a window and its menus, in the order of its widgets.
QList<Shown> shownTexts(QWidget* window) {
    QList<Shown> shown;
    const auto add = [&shown](QWidget* widget, const QString& what, const QString& text) {
        if (!text.isEmpty())
            shown.append({QStringLiteral("%1 %2 %3")
                              .arg(QLatin1String(widget->metaObject()->className()),
                                   widget->objectName(), what),
                          text, widget});
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window) && !qobject_cast<QMenu*>(widget))
            continue;
        add(widget, QStringLiteral("title"),
            widget->isWindow() ? widget->windowTitle() : QString());
        add(widget, QStringLiteral("tooltip"), widget->toolTip());
        add(widget, QStringLiteral("name"), widget->accessibleName());
        add(widget, QStringLiteral("description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, QStringLiteral("text"), button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            add(widget, QStringLiteral("title"), box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(widget, QStringLiteral("placeholder"), edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                add(widget, QStringLiteral("item %1").arg(i), combo->itemText(i));
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            add(widget, QStringLiteral("title"), menu->title());
            for (const QAction* action : menu->actions())
                add(widget, QStringLiteral("entry ") + action->objectName(), action->text());
        }
    }
    return shown;
}

// A text that may stay as it is: no letters (numbers, signs), a name, a word the language shares.
bool mayStayEnglish(const QString& text, const QString& language) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    // An address or a path, as an example in an empty field.
    static const QRegularExpression address(QStringLiteral("^\\S*[/:]\\S*$"));
    if (!text.contains(letter) || text.contains(address) || Names.contains(text) ||
        sameInLanguage(language).contains(text))
        return true;
    // The languages of the Language menu, each in its own words.
    const QList<ProgramLanguage::Language> languages = ProgramLanguage::Available();
    return std::any_of(languages.begin(), languages.end(),
                       [&text](const auto& l) { return l.Autonym == text; });
}

// The texts of `translated` that read as in `english`, widget by widget.
QStringList englishLeft(const QList<Shown>& english, const QList<Shown>& translated,
                        const QString& language) {
    QStringList left;
    if (english.size() != translated.size())
        return {QStringLiteral("the windows differ: %1 texts in English, %2 translated")
                    .arg(english.size())
                    .arg(translated.size())};
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (english[i].where != translated[i].where)
            return {QStringLiteral("the windows differ at ") + english[i].where};
        if (english[i].text == translated[i].text && !mayStayEnglish(english[i].text, language))
            left << english[i].where + QStringLiteral(": ") + english[i].text;
    }
    return left;
}

// The texts cut off by their widgets: a label's text wider than the label, a button's or a
// check box's wider than its own size hint allows, a group box's title wider than the box.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->inherits("TStatusBar"))
            continue;
        const QFontMetrics metrics(widget->font());
        QString text;
        int room = 0;
        int wanted = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
            room = label->contentsRect().width();
            for (const QString& line : withoutAccelerator(text).split(u'\n'))
                wanted = std::max(wanted, metrics.horizontalAdvance(line));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const auto* tool = qobject_cast<QToolButton*>(widget);
            if (button->text().isEmpty() ||
                (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue; // a glyph: its text is only what a screen reader says
            text = button->text();
            room = button->width();
            // The text and what the style draws beside it: a check box's indicator, a button's
            // frame and margins.
            const QStyle* style = button->style();
            wanted = metrics.horizontalAdvance(withoutAccelerator(text));
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                wanted += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            else
                wanted += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                          2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            room = box->width();
            wanted = metrics.horizontalAdvance(withoutAccelerator(text)) + 2 * metrics.height();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            text = combo->currentText();
            room = combo->width();
            wanted = combo->minimumSizeHint().width();
        } else {
            continue;
        }
        if (wanted > room)
            cut << QStringLiteral("%1 \"%2\": %3 > %4 px")
                       .arg(widget->objectName(), text)
                       .arg(wanted)
                       .arg(room);
    }
    return cut;
}

// The fields whose own accessible name is not their label's words: a screen reader says the name,
// so it must be translated as the label is (the same words, or a part of them), without the
// label's colon or spaces around it.
QStringList namesApartFromLabels(QWidget* window) {
    QStringList apart;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (!field || !label->isVisibleTo(window) || field->accessibleName().isEmpty())
            continue;
        const QString name = field->accessibleName();
        const QString words = withoutAccelerator(label->text());
        if (name != name.trimmed() || name.endsWith(u':') ||
            !words.contains(name, Qt::CaseInsensitive))
            apart << QStringLiteral("%1 \"%2\", labelled \"%3\"")
                         .arg(field->objectName(), name, words);
    }
    return apart;
}

// Where two entries of one window (its visible labels, buttons and menu bar) or of one menu share
// the letter Alt reaches them by.
QStringList sharedAccelerators(QWidget* window) {
    QStringList shared;
    const auto check = [&shared](const QString& where, const QStringList& texts) {
        static const QRegularExpression marked(QStringLiteral("&([^&])"));
        QHash<QString, QString> seen;
        for (const QString& text : texts) {
            const QRegularExpressionMatch match =
                marked.match(QString(text).remove(QStringLiteral("&&")));
            if (!match.hasMatch())
                continue;
            const QString letter = match.captured(1).toLower();
            if (seen.contains(letter))
                shared << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, seen[letter], text);
            seen.insert(letter, text);
        }
    };
    QStringList inWindow;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            inWindow << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            inWindow << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            inWindow << box->title();
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (const QAction* action : bar->actions())
                inWindow << action->text();
    }
    check(window->objectName(), inWindow);
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (action->isVisible())
                entries << action->text();
        check(menu->objectName(), entries);
    }
    return shared;
}

// The parts of a text that have a source of ours and read as in English: none, once translated.
QStringList englishParts(const ShownText& shown) {
    QStringList left;
    if (shown.source && QCoreApplication::translate(ShownText::Context, shown.source) ==
                            QString::fromUtf8(shown.source))
        left << QString::fromUtf8(shown.source);
    for (const ShownText& arg : shown.args)
        left += englishParts(arg);
    return left;
}

// The error a load throws, as a person is shown it.
ShownText loadError(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        return shownError(error);
    }
    return {};
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void choose_data();
    void choose();

    void mainWindow_data();
    void mainWindow();
    void aboutBox_data();
    void aboutBox();
    void destinationDialogs_data();
    void destinationDialogs();
    void qtDialogs_data();
    void qtDialogs();

    void statusTextsKeepEnglishForTheLog();
    void coreTexts_data();
    void coreTexts();
    void destinationFailureInTheWindow();
    void languageChangesAtOnce();
    void trayToolTipAfterASkippedReport();

private:
    void languageRows();
    // The texts of a window made in English and the same window made in `language`.
    void compareWindows(const QString& language, const std::function<QWidget*()>& make);
};

void TranslationsTest::initTestCase() {
    WindowTest::removeSettings();
}

void TranslationsTest::cleanup() {
    speak(QStringLiteral("en"));
    WindowTest::removeSettings();
}

void TranslationsTest::choose_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("user");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the user's language") << QString() << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("Brazil") << QString() << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portugal: the nearest") << QString() << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Austria: German") << QString() << QStringList{"de-AT"} << "de";
    QTest::newRow("English first") << QString() << QStringList{"en-GB", "fr-FR"} << "en";
    QTest::newRow("none of ours, then one") << QString() << QStringList{"nl-NL", "it-IT"} << "it";
    QTest::newRow("none of ours") << QString() << QStringList{"nl-NL", "ja-JP"} << "en";
    QTest::newRow("C locale") << QString() << QStringList{"C"} << "en";
    QTest::newRow("nothing") << QString() << QStringList{} << "en";
    QTest::newRow("setting wins") << "es" << QStringList{"de-DE"} << "es";
    QTest::newRow("setting English") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("setting unknown") << "xx" << QStringList{"fr-FR"} << "fr";
    QTest::newRow("setting with a dash") << "pt-BR" << QStringList{} << "pt_BR";
}

void TranslationsTest::choose() {
    QFETCH(QString, setting);
    QFETCH(QStringList, user);
    QFETCH(QString, chosen);
    QCOMPARE(ProgramLanguage::Choose(setting, user), chosen);
}

void TranslationsTest::languageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::compareWindows(const QString& language,
                                      const std::function<QWidget*()>& make) {
    speak(QStringLiteral("en"));
    std::unique_ptr<QWidget> english(make());
    english->show();
    const QList<Shown> englishTexts = shownTexts(english.get());
    const QStringList sharedInEnglish = sharedAccelerators(english.get());
    QVERIFY2(sharedInEnglish.isEmpty(), qPrintable(sharedInEnglish.join(u'\n')));
    english.reset();

    speak(language);
    QCOMPARE(ProgramLanguage::Current(), language);
    std::unique_ptr<QWidget> translated(make());
    translated->show();
    QVERIFY(QTest::qWaitForWindowExposed(translated.get()));
    const QStringList left = englishLeft(englishTexts, shownTexts(translated.get()), language);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    const QStringList apart = namesApartFromLabels(translated.get());
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(u'\n')));
    const QStringList cut = cutTexts(translated.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    const QStringList shared = sharedAccelerators(translated.get());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

void TranslationsTest::mainWindow_data() {
    languageRows();
}

void TranslationsTest::mainWindow() {
    QFETCH(QString, language);
    TFormQuorvel form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto texts = [&form] {
        QList<Shown> shown = shownTexts(&form);
        shown += shownTexts(form.PopupMenuTray);
        return shown;
    };
    speak(QStringLiteral("en"));
    const QList<Shown> english = texts();
    speak(language);
    const QStringList left = englishLeft(english, texts(), language);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    const QStringList apart = namesApartFromLabels(&form);
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(u'\n')));
    const QStringList cut = cutTexts(&form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    const QStringList shared = sharedAccelerators(&form);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
    // The window's width holds both buttons.
    QVERIFY(form.ui->ButtonTest->geometry().right() < form.width());
    QVERIFY(form.ui->ButtonStart->x() >= 0);
}

void TranslationsTest::aboutBox_data() {
    languageRows();
}

void TranslationsTest::aboutBox() {
    QFETCH(QString, language);
    compareWindows(language, [] { return new TAboutBox(nullptr); });
}

void TranslationsTest::destinationDialogs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind"); // -1: the list of destinations; -2: the metrics file
    for (const QString& language : Languages) {
        QTest::addRow("%s list", qPrintable(language)) << language << -1;
        QTest::addRow("%s metrics file", qPrintable(language)) << language << -2;
        for (int kind = int(DestinationKind::EventReceiver);
             kind <= int(DestinationKind::NowPlayingFile); ++kind)
            QTest::addRow("%s kind %d", qPrintable(language), kind) << language << kind;
    }
}

void TranslationsTest::destinationDialogs() {
    QFETCH(QString, language);
    QFETCH(int, kind);
    DestinationHub hub;
    Destination destination;
    destination.id = QStringLiteral("one");
    destination.name = QStringLiteral("Studio");
    destination.kind = DestinationKind(std::max(kind, 0));
    destination.url = QStringLiteral("https://example.org/?t={title}");
    destination.skipAction = SkipAction::Replace; // every row shows
    hub.setDestinations({destination});
    const TImageList lamps(
        {QStringLiteral(":/lamps/lamp0.png"), QStringLiteral(":/lamps/lamp1.png"),
         QStringLiteral(":/lamps/lamp2.png"), QStringLiteral(":/lamps/lamp3.png")});
    compareWindows(language, [&]() -> QWidget* {
        if (kind == -1)
            return new DestinationsDialog(hub, lamps, [] { return QString(); });
        if (kind == -2)
            return new MetricsFileDialog(QString());
        return new DestinationEditDialog(destination);
    });
}

void TranslationsTest::qtDialogs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel"); // Qt's own word, from its translation
    QTest::newRow("de") << "de"
                        << "Abbrechen";
    QTest::newRow("es") << "es"
                        << "Cancelar";
    QTest::newRow("fr") << "fr"
                        << "Annuler";
    QTest::newRow("it") << "it"
                        << "Annulla";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Cancelar";
}

void TranslationsTest::qtDialogs() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    speak(language);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velumar"), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(withoutAccelerator(box.button(QMessageBox::Cancel)->text()), cancel);

    // The file dialog the Path field opens, Qt's own: its buttons too.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    const bool translated = std::any_of(buttons.begin(), buttons.end(), [&](QPushButton* b) {
        return withoutAccelerator(b->text()) == cancel;
    });
    QVERIFY2(translated, "the file dialog's Cancel is not translated");
}

void TranslationsTest::statusTextsKeepEnglishForTheLog() {
    speak(QStringLiteral("de"));
    TFormQuorvel form;
    // The core's report: the log's English beside the window's German.
    DeliveryCore core;
    core.command(DeliveryCore::Command::Test, DeliveryCore::Origin::User, {});
    std::optional<DeliveryCore::Output> status;
    while (auto output = core.next())
        if (output->kind == DeliveryCore::Output::Kind::Status)
            status = output;
    QVERIFY(status);
    QCOMPARE(status->text, QStringLiteral("ERROR: Invalid Host Name!"));
    form.SetStatus(status->shown, status->number);
    QCOMPARE(WindowTest::statusText(form), QStringLiteral("FEHLER: Ungültiger Hostname!"));

    // A file's name fills its place; a reply is shown as it came, also when it reads like ours.
    form.SetStatus(ShownText::own("%1 not found!", {QStringLiteral("Song.txt")}), 3);
    QCOMPARE(WindowTest::statusText(form), QStringLiteral("Song.txt nicht gefunden!"));
    form.SetStatus(ShownText(QStringLiteral("Stopped by User")), 1);
    QCOMPARE(WindowTest::statusText(form), QStringLiteral("Stopped by User"));
    HttpResult failed;
    failed.text = QStringLiteral("ERROR: Connection failed!");
    failed.failure = HttpFailure::Refused;
    form.SetStatus(ShownText::own("Last Update %1", {failed.shown()}), 1);
    QCOMPARE(WindowTest::statusText(form),
             QStringLiteral("Letzte Aktualisierung: FEHLER: Verbindung fehlgeschlagen!"));
    // What a screen reader says: the lamp's words and the text, both in German.
    QCOMPARE(form.ui->StatusBar1->accessibleText(),
             QStringLiteral("OK, Letzte Aktualisierung: FEHLER: Verbindung fehlgeschlagen!"));
}

void TranslationsTest::coreTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("what");
    const QStringList cases = {"refused fields", "load errors", "save errors",
                               "destination results"};
    for (const QString& language : Languages)
        for (const QString& what : cases)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(what)) << language << what;
}

// What the core makes for a person to read (a field refused, a file that cannot be loaded, a
// destination's result) keeps its English for the log and shows no English in a language.
void TranslationsTest::coreTexts() {
    QFETCH(QString, language);
    QFETCH(QString, what);
    QTemporaryDir folder;
    QList<ShownText> texts;
    if (what == QLatin1String("refused fields")) {
        texts << SkipRules::check(QString(), 1)->shown()
              << SkipRules::check(QString(2000, u'a'), 2)->shown()
              << templateProblem(QStringLiteral("http://x/?t={nope}"), TemplateUse::Url)->message
              << templateProblem(QStringLiteral("{password}"), TemplateUse::Body)->message
              << headerLineProblem(QStringLiteral("Host: x"))->message
              << headerLineProblem(QStringLiteral("no colon"))->message;
    } else if (what == QLatin1String("load errors")) {
        const QString empty = folder.filePath(QStringLiteral("empty.xml"));
        TestFiles::writeFile(empty, QByteArray());
        const QString port = folder.filePath(QStringLiteral("port.xml"));
        TestFiles::writeFile(port, "<Configuration><Adaptor1 Port=\"x\"/></Configuration>");
        const QString broken = folder.filePath(QStringLiteral("broken.xml"));
        TestFiles::writeFile(broken, "<Configuration><Destinations List=\"a,a\"/>"
                                     "</Configuration>");
        texts << loadError([&] { TXMLConfig config(empty); }) << loadError([&] {
            TAdaptorSettings settings;
            LoadAdaptorSettings(TXMLConfig(port), settings);
        }) << loadError([&] { LoadDestinations(TXMLConfig(broken)); });
        const QString refused = folder.filePath(QStringLiteral("refused.xml"));
        TestFiles::writeFile(refused, "<Configuration><Destinations List=\"d\"/><Destination.d "
                                      "Name=\"D\" Kind=\"TextFile\" Delay=\"121\"/>"
                                      "</Configuration>");
        const LoadedDestinations loaded = LoadDestinations(TXMLConfig(refused));
        QCOMPARE(loaded.refused.size(), 1);
        texts << loaded.refused.constFirst().shown();
    } else if (what == QLatin1String("save errors")) {
        // A settings file whose folder cannot be made or written: a file stands where it would be.
        const QString notAFolder = folder.filePath(QStringLiteral("file"));
        TestFiles::writeFile(notAFolder, "x");
        texts << loadError([&] {
            createFolderFor(notAFolder + QStringLiteral("/sub/s.xml"));
        }) << loadError([&] { writeFileAtomically(notAFolder + QStringLiteral("/s.xml"), "x"); });
    } else {
        // A file in a folder that is gone, and a receiver that is not there (tried again).
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        Destination file;
        file.id = QStringLiteral("file");
        file.kind = DestinationKind::TextFile;
        file.filePath = folder.filePath(QStringLiteral("gone/np.txt"));
        Destination web;
        web.id = QStringLiteral("web");
        web.kind = DestinationKind::HttpTemplate;
        web.url = QStringLiteral("http://127.0.0.1:%1/?t={title}").arg(port);
        DestinationHub hub;
        hub.setDestinations({file, web});
        hub.song(QStringLiteral("One"));
        QTRY_VERIFY(hub.result(QStringLiteral("file")).failing());
        QTRY_VERIFY(hub.result(QStringLiteral("web")).failing());
        texts << hub.result(QStringLiteral("file")).shown
              << hub.result(QStringLiteral("web")).shown;
    }
    speak(language);
    for (const ShownText& text : std::as_const(texts)) {
        QVERIFY(!text.isEmpty());
        const QStringList left = englishParts(text);
        QVERIFY2(left.isEmpty(), qPrintable(text.text + QStringLiteral(": ") + left.join(u'|')));
        QVERIFY2(text.translated() != text.text, qPrintable(text.text));
    }
}

// The destinations' dialog shows a failing result in the language; the overview's line names it
// so too, and the English stays for the log.
void TranslationsTest::destinationFailureInTheWindow() {
    DestinationResult result;
    result.state = DestinationResult::State::Failing;
    result.shown = ShownText::own("%1, next try in %2",
                                  {ShownText::own("Cannot write \"%1\": its folder does not exist",
                                                  {QStringLiteral("np.txt")}),
                                   QStringLiteral("10 s")});
    speak(QStringLiteral("de"));
    const QString german = QStringLiteral(
        "„np.txt“ kann nicht geschrieben werden: sein Ordner existiert nicht, nächster Versuch in "
        "10 s");
    QCOMPARE(DestinationsDialog::resultWords(result), german);
    DestinationsOverview overview;
    overview.switchedOn = 2;
    overview.failing = 1;
    overview.troubles.append({QStringLiteral("rds"), QStringLiteral("RDS"), result.shown});
    QCOMPARE(overview.line(), QStringLiteral("1 von 2 Zielen mit Fehler: RDS (") + german + u')');
    QCOMPARE(result.text(), QStringLiteral("Cannot write \"np.txt\": its folder does not exist, "
                                           "next try in 10 s"));
    // A field's fault, with the place it is at.
    QCOMPARE(SkipRules::check(QString(), 1)->shown().translated(),
             QStringLiteral("Regel 1: das Muster ist leer"));
    QCOMPARE(loadError([] {
                 throw ShownError(
                     ShownText::own("%1\r\nLine: %2\r\n%3", {ShownText::own("Document is empty"),
                                                             QStringLiteral("1"), QString()}));
             }).translated(),
             QStringLiteral("Das Dokument ist leer\r\nZeile: 1\r\n"));
}

void TranslationsTest::languageChangesAtOnce() {
    WindowTest::writeSettings("<Configuration><Language Name=\"fr\"/></Configuration>");
    TFormQuorvel form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The settings file's language is spoken once they are loaded.
    QCOMPARE(ProgramLanguage::Current(), QStringLiteral("fr"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(form.ui->ButtonTest->text(), QStringLiteral("Tester l’adaptateur"));
    form.SetStatus(ShownText::own("Stopped by User"), 0);
    QCOMPARE(WindowTest::statusText(form), QStringLiteral("Arrêté par l’utilisateur"));

    // File > Language > Italiano: the window, the tray menu and the report shown change at once.
    auto* italian = form.findChild<QAction*>(QStringLiteral("Language_it"));
    QVERIFY(italian);
    italian->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(form.ui->ButtonTest->text(), QStringLiteral("Prova adattatore"));
    QCOMPARE(form.StartAdaptor1->text(), QStringLiteral("Avvia adattatore"));
    QCOMPARE(WindowTest::statusText(form), QStringLiteral("Fermato dall’utente"));
    QCOMPARE(form.ui->StatusBar1->accessibleText(), QStringLiteral("neutro, Fermato dall’utente"));
    QVERIFY(italian->isChecked());

    // Saved, the choice is in the settings file; the system's language empties it again.
    form.ui->Save1->trigger();
    TXMLConfig saved(WindowTest::settingsPath());
    QCOMPARE(saved.ReadString(QStringLiteral("Language"), QStringLiteral("Name"), QString()),
             QStringLiteral("it"));
    form.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(form.ui->ButtonTest->text(), QStringLiteral("Test Adaptor"));
    QCOMPARE(WindowTest::statusText(form), QStringLiteral("Configuration data saved!"));
}

// The tray's tooltip tells of the last report a skipped song left standing, in the language
// spoken now: at once when it changes, and after a skipped report that follows.
void TranslationsTest::trayToolTipAfterASkippedReport() {
    TFormQuorvel form;
    QVERIFY(form.JvTrayIcon1);
    form.SetStatus(ShownText::own("Stopped by User"), 0);
    form.SetStatus(ShownText(), 2, true); // the same song again: nothing new
    QCOMPARE(form.JvTrayIcon1->toolTip(), QStringLiteral("Velumar\nStopped by User"));
    speak(QStringLiteral("de"));
    QCOMPARE(form.JvTrayIcon1->toolTip(), QStringLiteral("Velumar\nVom Benutzer gestoppt"));
    form.SetStatus(ShownText(), 2, true);
    QCOMPARE(form.JvTrayIcon1->toolTip(), QStringLiteral("Velumar\nVom Benutzer gestoppt"));
    // The tray's menu is in the language too, as the adaptor's state has it.
    QCOMPARE(form.StartAdaptor1->text(), QStringLiteral("Adapter starten"));
}

QTEST_MAIN(TranslationsTest)
#include "tst_Translations.moc"
