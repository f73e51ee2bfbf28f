// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: File > Language, and the texts shown again when it changes.
#include "ui/UF_Quorvel.h"

#include "language/Language.h"
#include "ui/DestinationsSummary.h"
#include "ui_UF_Quorvel.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

#include <algorithm>

namespace {
constexpr auto LanguageProperty = "language";
constexpr int MinLabelGap = 6; // between a label's text and its field

// A button's text as drawn: each "&" that marks a shortcut goes, "&&" shows as "&".
QString shownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && (i + 1 == text.size() || text.at(i + 1) != u'&'))
            continue;
        shown += text.at(i);
    }
    return shown;
}
} // namespace

void TFormQuorvel::CreateLanguageMenu() {
    auto* group = new QActionGroup(this);
    const auto entry = [this, group](const QString& name, const QString& text) {
        QAction* action = ui->Language1->addAction(text);
        action->setObjectName(QStringLiteral("Language_") +
                              (name.isEmpty() ? QStringLiteral("system") : name));
        action->setProperty(LanguageProperty, name);
        action->setCheckable(true);
        action->setChecked(name == FSettings.FLanguage);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] { SetLanguage(name); });
        return action;
    };
    // Each language by its own name, so that whoever shares the computer finds theirs.
    entry(QString(), tr("The system's language"));
    ui->Language1->addSeparator();
    for (const ProgramLanguage::Language& language : ProgramLanguage::Available())
        entry(language.Name, language.Autonym);
}

void TFormQuorvel::SetLanguage(const QString& Name) {
    FSettings.FLanguage = Name;
    for (QAction* action : ui->Language1->actions()) {
        if (action->isCheckable())
            action->setChecked(action->property(LanguageProperty).toString() == Name);
    }
    if (ProgramLanguage::Choose(Name, QLocale::system().uiLanguages()) !=
        ProgramLanguage::Current())
        ProgramLanguage::Apply(Name);
}

void TFormQuorvel::Retranslate() {
    ui->retranslateUi(this);
    ui->Language1->actions().constFirst()->setText(tr("The system's language"));
    ui->EditTextFile->setFilter(tr("Text Files (*.txt);;All Files (*)"));
    // The form's captions are the idle look's.
    if (!ui->ButtonTest->isEnabled())
        StartAutoUpdate();
    else
        StopAutoUpdate();
    // The report shown stays; its words change.
    ui->StatusBar1->setPanelText(1, FStatusText.translated());
    ui->StatusBar1->setPanelHint(0, StatusNotices::lampWords(StatusIcon, FStatusSkipped));
    ui->StatusBar1->update();
    // The tray's tooltip tells of the last report that was not skipped, in the new language.
    if (JvTrayIcon1)
        JvTrayIcon1->setToolTip(FStatusNotices.toolTip());
    if (FDestinationsSummary->isVisible())
        ShowDestinationsSummary();
    FitTexts();
}

void TFormQuorvel::FitTexts() {
    const auto original = [this](QWidget* widget) {
        if (!FFormGeometry.contains(widget))
            FFormGeometry.insert(widget, widget->geometry());
        return FFormGeometry.value(widget);
    };
    // The width a widget's text needs, with what its style draws beside it. A style's size hint
    // asks for more (a button's least width), which the form's own places do not give.
    const auto needed = [](const QWidget* widget) {
        const QStyle* style = widget->style();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->sizeHint().width();
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const int text = widget->fontMetrics().horizontalAdvance(shownText(button->text()));
        if (qobject_cast<const QCheckBox*>(widget))
            return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget) + text;
        return text + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    };

    // The labels' column: as wide as the widest label; the fields keep their right edges.
    const struct {
        QLabel* label;
        QWidget* field;
    } rows[] = {
        {ui->Label1, ui->EditHost}, {ui->Label2, ui->EditPort}, {ui->Label3, ui->EditTextFile}};
    int fieldLeft = 0;
    for (const auto& row : rows) {
        const QRect label = original(row.label);
        fieldLeft = std::max({fieldLeft, original(row.field).left(),
                              label.left() + needed(row.label) + MinLabelGap});
    }
    for (const auto& row : rows) {
        const QRect label = original(row.label);
        row.label->setGeometry(label.left(), label.top(),
                               std::max(label.width(), needed(row.label)), label.height());
        const QRect field = original(row.field);
        row.field->setGeometry(fieldLeft, field.top(), field.right() - fieldLeft + 1,
                               field.height());
    }

    // The check box keeps its right edge and grows to the left, the port field giving way down
    // to room for its four digits.
    const QRect box = original(ui->CheckBoxAutoStart);
    const int boxWidth = std::max(box.width(), needed(ui->CheckBoxAutoStart));
    const int boxLeft = box.right() + 1 - boxWidth;
    QRect port = ui->EditPort->geometry();
    const int minPortWidth =
        ui->EditPort->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
        ui->EditPort->sizeHint().height();
    port.setRight(std::min(port.right(),
                           std::max(boxLeft - MinLabelGap - 1, port.left() + minPortWidth - 1)));
    ui->EditPort->setGeometry(port);
    ui->CheckBoxAutoStart->setGeometry(std::max(boxLeft, port.right() + 1 + MinLabelGap), box.top(),
                                       boxWidth, box.height());

    // The two buttons: each at least as wide as its text (both captions of Start), side by
    // side and centred when they no longer fit their places.
    const QRect start = original(ui->ButtonStart);
    const QRect test = original(ui->ButtonTest);
    const QString shown = ui->ButtonStart->text();
    int startWidth = start.width();
    for (const QString& caption : {tr("Start Auto Update"), tr("Stop Auto Update")}) {
        ui->ButtonStart->setText(caption);
        startWidth = std::max(startWidth, needed(ui->ButtonStart));
    }
    ui->ButtonStart->setText(shown);
    const int testWidth = std::max(test.width(), needed(ui->ButtonTest));
    if (startWidth == start.width() && testWidth == test.width()) {
        ui->ButtonStart->setGeometry(start);
        ui->ButtonTest->setGeometry(test);
    } else {
        const int gap = test.left() - start.right() - 1;
        const int left = std::max(0, (width() - startWidth - gap - testWidth) / 2);
        ui->ButtonStart->setGeometry(left, start.top(), startWidth, start.height());
        ui->ButtonTest->setGeometry(left + startWidth + gap, test.top(), testWidth, test.height());
    }
}
