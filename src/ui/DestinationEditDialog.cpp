// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DestinationEditDialog.h"

#include "destinations/BodyTemplate.h"
#include "destinations/DestinationLimits.h"
#include "destinations/SkipRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Lets a user edit one Destination in a form and hands back the result. The constructor copies the
// given destination into the fields, and only then connects the signals that make showRowsOfKind()
// fit the visible rows to the chosen kind, address, skip action and body format. destination()
// goes the other way, from the fields, hidden ones included, to a new Destination. check() tests
// that same result and stops at the first fault, and accept() closes the dialog only when there is
// none, otherwise leading the user to the faulty field.
constexpr DestinationKind Kinds[] = {
    DestinationKind::EventReceiver, DestinationKind::HttpTemplate,   DestinationKind::Icecast,
    DestinationKind::Shoutcast1,    DestinationKind::Shoutcast2,     DestinationKind::TextFile,
    DestinationKind::WebHook,       DestinationKind::NowPlayingFile,
};

// The ranges a station may choose: a stream heard up to two minutes late, a directory that takes
// one update an hour, a web page with up to a hundred songs.
constexpr int MaxDelaySeconds = 120;
constexpr int MaxIntervalSeconds = 3600;
constexpr int MaxHistory = 100;

// The lines of a field of several lines, each without the spaces around it; empty lines are
// left out, so a blank line between rules changes nothing.
QStringList linesOf(const QPlainTextEdit& edit) {
    QStringList lines;
    for (const QString& line : edit.toPlainText().split(u'\n')) {
        // lineStart() leaves out blank lines by the same test, so entry n here is its line n;
        // change both together or the cursor lands on the wrong line. For example "*jingle*", a
        // blank line and "  ID - *" give two entries, "ID - *" being index 1.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// Where the nth non-empty line (from 0) begins in the field's text, counted as its text cursor
// counts, with the spaces before it skipped.
[[maybe_unused]] int lineStart(const QPlainTextEdit& edit, int nth) {
    // A block is one line of the field, and its position counts the characters before it, line
    // breaks included. With an empty first line and "  A: b" as the second, nth 0 skips the empty
    // block, finds the second at position 1, adds the indent of 2 and returns 3.
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.trimmed().isEmpty())
            continue;
        // Compares first and counts down afterwards, and only for lines with text, so blank ones
        // don't use up the count.
        if (nth-- == 0) {
            qsizetype indent = 0;
            while (indent < text.size() && text[indent].isSpace())
                ++indent;
            return block.position() + int(indent);
        }
    }
    // The field has fewer than nth + 1 lines with text.
    return -1;
}

bool isWebAddress(const QString& text) {
    // A template's placeholders are not part of the address: braces are not allowed in a URL.
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z]+\\}"));
    const QUrl url(QString(text.trimmed()).replace(placeholder, QStringLiteral("x")),
                   QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Validity alone is not enough: a relative address such as "nowplaying" can be a valid QUrl,
    // yet has neither scheme nor host.
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
} // namespace

// Keeps a copy of the whole destination, since destination() starts from it and replaces what the
// fields hold. The fields are filled here once; later edits live in the widgets until
// destination() reads them.
DestinationEditDialog::DestinationEditDialog(const Destination& destination, QWidget* parent)
    : QDialog(parent), FDestination(destination) {
    setWindowTitle(destination.name.isEmpty() ? tr("New destination")
                                              : tr("Destination: %1").arg(destination.name));

    // Has no parent yet; the dialog takes it over when it is added to the outer layout near the
    // end.
    FForm = new QFormLayout;
    FName = lineEdit(QStringLiteral("EditName"));
    FName->setText(destination.name);
    FForm->addRow(tr("&Name:"), FName);

    FEnabled = new QCheckBox(tr("&On: songs go to this destination"), this);
    FEnabled->setObjectName(QStringLiteral("CheckEnabled"));
    FEnabled->setChecked(destination.enabled);
    // An empty label text makes no label for this row, so the naming loop further down has to cope
    // with a row that lacks one. The check box carries its own text.
    FForm->addRow(QString(), FEnabled);

    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("ComboKind"));
    // The list follows the order of Kinds, while each item carries its enum value as data.
    // Selection is read and set through that data, not the index, so the entries can be reordered
    // without changing what is saved.
    for (DestinationKind kind : Kinds)
        FKind->addItem(QCoreApplication::translate("Destination", kindSource(kind)), int(kind));
    FKind->setCurrentIndex(FKind->findData(int(destination.kind)));
    FForm->addRow(tr("&Kind:"), FKind);

    FHost = lineEdit(QStringLiteral("EditHost"));
    FHost->setText(destination.host);
    FHost->setPlaceholderText(QStringLiteral("http://localhost"));
    FForm->addRow(tr("&Host:"), FHost);
    FPort = lineEdit(QStringLiteral("EditPort"));
    FPort->setText(destination.port);
    FPort->setPlaceholderText(QStringLiteral("8181"));
    FForm->addRow(tr("&Port:"), FPort);

    FUrl = lineEdit(QStringLiteral("EditUrl"));
    FUrl->setText(destination.url);
    FForm->addRow(tr("&Address:"), FUrl);
    FMount = lineEdit(QStringLiteral("EditMount"));
    FMount->setText(destination.mount);
    FMount->setPlaceholderText(QStringLiteral("/live"));
    FForm->addRow(tr("&Mount:"), FMount);
    FStreamId = new QSpinBox(this);
    FStreamId->setObjectName(QStringLiteral("SpinStreamId"));
    // The range has to come before the value: a spin box starts with 0 to 99 and would cut a
    // stream id of 500 down to 99. An id outside the range is moved to its nearest end, 0 to 1 for
    // example, and destination() then returns the moved value.
    FStreamId->setRange(1, 999);
    FStreamId->setValue(qBound(1, destination.streamId, 999));
    FForm->addRow(tr("&Stream id:"), FStreamId);
    FUser = lineEdit(QStringLiteral("EditUser"));
    FUser->setText(destination.user);
    FForm->addRow(tr("&User:"), FUser);
    FPassword = lineEdit(QStringLiteral("EditPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    FPassword->setText(destination.password);
    FForm->addRow(tr("Pass&word:"), FPassword);
    FCharset = new QComboBox(this);
    FCharset->setObjectName(QStringLiteral("ComboCharset"));
    FCharset->addItem(tr("UTF-8"), int(DestinationCharset::Utf8));
    FCharset->addItem(tr("Windows-1252 (ANSI)"), int(DestinationCharset::Ansi));
    FCharset->setCurrentIndex(FCharset->findData(int(destination.charset)));
    FForm->addRow(tr("&Characters:"), FCharset);
    FSeparator = lineEdit(QStringLiteral("EditSeparator"));
    FSeparator->setText(destination.separator);
    FForm->addRow(tr("A&rtist/song separator:"), FSeparator);

    FCaFile = lineEdit(QStringLiteral("EditCaFile"));
    FCaFile->setText(destination.caFile);
    FCaFile->setPlaceholderText(tr("the system's certificates alone"));
    FCaFile->setToolTip(tr("A PEM file with the authority that signed the server's certificate, "
                           "trusted beside the system's"));
    FForm->addRow(tr("Certificate authorit&y file:"), FCaFile);

    // Field and button share one widget so that the form treats them as a single row, which
    // setRowVisible() can show or hide together with its label. The margins are zero to keep the
    // field in line with those of the other rows.
    FFileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(FFileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    FFile = lineEdit(QStringLiteral("EditFile"));
    FFile->setText(destination.filePath);
    auto* browse = new QPushButton(tr("&Browse..."), FFileRow);
    browse->setObjectName(QStringLiteral("ButtonBrowse"));
    browse->setAccessibleName(tr("Browse for the file"));
    // Moves the field from the dialog into the row's widget, so it is hidden along with the row;
    // the stretch of 1 gives it the width the button leaves.
    fileLayout->addWidget(FFile, 1);
    fileLayout->addWidget(browse);
    FForm->addRow(tr("&File:"), FFileRow);
    // The label names the field, not the row's box around it.
    if (auto* label = qobject_cast<QLabel*>(FForm->labelForField(FFileRow)))
        label->setBuddy(FFile);
    connect(browse, &QPushButton::clicked, this, &DestinationEditDialog::browseFile);

    // Web hook: what the POST carries.
    FBodyFormat = new QComboBox(this);
    FBodyFormat->setObjectName(QStringLiteral("ComboBodyFormat"));
    FBodyFormat->addItem(tr("JSON"), int(BodyFormat::Json));
    FBodyFormat->addItem(tr("Form (URL-encoded)"), int(BodyFormat::Form));
    FBodyFormat->setCurrentIndex(FBodyFormat->findData(int(destination.bodyFormat)));
    FForm->addRow(tr("&Body format:"), FBodyFormat);
    FBodyTemplate = linesEdit(QStringLiteral("EditBodyTemplate"), 4);
    FBodyTemplate->setPlainText(destination.bodyTemplate);
    FBodyTemplate->setAccessibleDescription(
        tr("Empty sends the format's default. {title}, {artist}, {song} and {time} are "
           "replaced, each escaped for the format."));
    FForm->addRow(tr("Body &template:"), FBodyTemplate);
    FHeaderLines = linesEdit(QStringLiteral("EditHeaderLines"), 2);
    // One header per line; destination() splits the text again with linesOf().
    FHeaderLines->setPlainText(destination.headerLines.join(u'\n'));
    FHeaderLines->setPlaceholderText(QStringLiteral("Authorization: Bearer {password}"));
    FHeaderLines->setAccessibleDescription(
        tr("One header a line, as Name: value. {password} is replaced by the password."));
    FForm->addRow(tr("&Header lines:"), FHeaderLines);

    // Now-playing file: how many songs before the current one it lists.
    FHistory = spinBox(QStringLiteral("SpinHistory"), 0, MaxHistory, destination.historyLength,
                       tr(" songs"));
    FHistory->setAccessibleDescription(
        tr("The songs before the one on the air that the file lists; 0: that one alone"));
    FForm->addRow(tr("&History:"), FHistory);

    // What goes out and when, for every kind.
    FSkipRules = linesEdit(QStringLiteral("EditSkipRules"), 3);
    FSkipRules->setPlainText(destination.skipPatterns.join(u'\n'));
    FSkipRules->setPlaceholderText(QStringLiteral("*jingle*\nID - *\n/^(ad|promo)\\b/"));
    FSkipRules->setAccessibleDescription(
        tr("One pattern a line, matched against the title without regard to case: * is any run "
           "of characters and ? one character; a pattern between slashes is a regular "
           "expression."));
    FForm->addRow(tr("Sk&ip rules:"), FSkipRules);
    FSkipAction = new QComboBox(this);
    FSkipAction->setObjectName(QStringLiteral("ComboSkipAction"));
    // As with the kinds, the enum value travels as item data, which showRowsOfKind() and
    // destination() convert back.
    FSkipAction->addItem(tr("Send nothing, keep the last title"), int(SkipAction::KeepLast));
    FSkipAction->addItem(tr("Send the replacement"), int(SkipAction::Replace));
    FSkipAction->setCurrentIndex(FSkipAction->findData(int(destination.skipAction)));
    FForm->addRow(tr("Matchin&g titles:"), FSkipAction);
    FReplacement = lineEdit(QStringLiteral("EditReplacement"));
    FReplacement->setText(destination.replacement);
    FReplacement->setPlaceholderText(tr("Radio Nord - the best of the north"));
    FForm->addRow(tr("R&eplacement:"), FReplacement);
    FDelay = spinBox(QStringLiteral("SpinDelay"), 0, MaxDelaySeconds, destination.delaySeconds,
                     tr(" s"));
    FDelay->setAccessibleDescription(tr("How long after it was read each title goes out"));
    FForm->addRow(tr("&Delay:"), FDelay);
    FMinInterval = spinBox(QStringLiteral("SpinMinInterval"), 0, MaxIntervalSeconds,
                           destination.minIntervalSeconds, tr(" s"));
    FMinInterval->setAccessibleDescription(
        tr("No two updates closer than this; the newest title goes out at its end"));
    FForm->addRow(tr("&Least interval:"), FMinInterval);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ok leads to the overridden accept(), which runs check() first, so pressing it doesn't
    // necessarily close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &DestinationEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DestinationEditDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The outer layout now owns the form.
    layout->addLayout(FForm);
    layout->addWidget(buttons);

    // Screen readers name each field by its label, without the colon, as in the main window; a
    // combo box would otherwise be named by its current item. French puts a space before the colon.
    static const QRegularExpression accelerator(QStringLiteral("&(.)"));
    // Has to run after the last addRow() and after the file row's label was given its field as
    // buddy, because names are handed out through the buddies.
    for (int row = 0; row < FForm->rowCount(); ++row) {
        QLayoutItem* item = FForm->itemAt(row, QFormLayout::LabelRole);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        if (label && label->buddy()) {
            // Drops the accelerator's ampersand but keeps the letter after it: "A&rtist/song
            // separator:" becomes "Artist/song separator:", and the colon goes next. The second
            // trimming removes a space that stood before the colon.
            QString name = label->text().replace(accelerator, QStringLiteral("\\1")).trimmed();
            if (name.endsWith(u':'))
                name = name.chopped(1).trimmed();
            label->buddy()->setAccessibleName(name);
        }
    }

    // Connected only now, since showRowsOfKind() uses nearly every field: had the kind's signal
    // been connected before its index was set above, the slot would have run with pointers not yet
    // assigned.
    connect(FKind, &QComboBox::currentIndexChanged, this, &DestinationEditDialog::showRowsOfKind);
    // The address decides whether the certificate authority row shows, so typing "https:" brings
    // it up and changing it to "http:" hides it.
    connect(FUrl, &QLineEdit::textChanged, this, &DestinationEditDialog::showRowsOfKind);
    connect(FSkipAction, &QComboBox::currentIndexChanged, this,
            &DestinationEditDialog::showRowsOfKind);
    connect(FBodyFormat, &QComboBox::currentIndexChanged, this,
            &DestinationEditDialog::showRowsOfKind);
    // Setting the initial values called no slot, so the rows are brought into line with them once
    // by hand.
    showRowsOfKind();
    FName->setFocus();
}

// The dialog is the parent from the start, so the field is owned even before a layout takes it.
QLineEdit* DestinationEditDialog::lineEdit(const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    return edit;
}

QPlainTextEdit* DestinationEditDialog::linesEdit(const QString& objectName, int lines) {
    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(objectName);
    // Tab goes to the next field, as everywhere else in the dialog; Enter makes the next line.
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(edit->font());
    // What the height needs beyond the text: the frame and the document's margin, each at top and
    // bottom. With a line spacing of 16, a frame of 1 and a margin of 4, four lines give 4 * 16 +
    // 2 + 8 = 74 pixels.
    const int frame = 2 * edit->frameWidth() + int(2 * edit->document()->documentMargin());
    edit->setFixedHeight(lines * metrics.lineSpacing() + frame);
    return edit;
}

// Makes a spin box whose start value is brought into the range, so a stored delay of 500 seconds
// opens as 120 where the maximum is 120. The suffix is display only and is not part of value().
QSpinBox* DestinationEditDialog::spinBox(const QString& objectName, int minimum, int maximum,
                                         int value, const QString& suffix) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(objectName);
    spin->setRange(minimum, maximum);
    spin->setValue(qBound(minimum, value, maximum));
    spin->setSuffix(suffix);
    return spin;
}

// Changes visibility and placeholders, never a field's text. What was typed for one kind therefore
// survives a switch to another and back, and destination() still returns it while its row is
// hidden.
void DestinationEditDialog::showRowsOfKind() {
    const auto kind = DestinationKind(FKind->currentData().toInt());
    using K = DestinationKind;
    const bool receiver = kind == K::EventReceiver;
    const bool server = kind == K::Icecast || kind == K::Shoutcast1 || kind == K::Shoutcast2;
    // The three streaming servers count as web kinds too, so they get the address and password
    // rows from this one flag; Icecast, for instance, sets both server and web.
    const bool web = kind == K::HttpTemplate || kind == K::WebHook || server;
    const bool file = kind == K::TextFile || kind == K::NowPlayingFile;
    FForm->setRowVisible(FHost, receiver);
    FForm->setRowVisible(FPort, receiver);
    FForm->setRowVisible(FUrl, web);
    FForm->setRowVisible(FMount, kind == K::Icecast);
    FForm->setRowVisible(FStreamId, kind == K::Shoutcast2);
    FForm->setRowVisible(FUser, kind == K::HttpTemplate || kind == K::Icecast);
    FForm->setRowVisible(FPassword, web);
    FForm->setRowVisible(FCharset, kind == K::HttpTemplate || kind == K::TextFile);
    // The kinds that split the title into {artist} and {song}.
    FForm->setRowVisible(FSeparator, kind == K::HttpTemplate || kind == K::WebHook ||
                                         kind == K::NowPlayingFile);
    FForm->setRowVisible(FFileRow, file);
    FForm->setRowVisible(FCaFile,
                         web && FUrl->text().trimmed().startsWith(u"https:", Qt::CaseInsensitive));
    FForm->setRowVisible(FBodyFormat, kind == K::WebHook);
    FForm->setRowVisible(FBodyTemplate, kind == K::WebHook);
    FForm->setRowVisible(FHeaderLines, kind == K::WebHook);
    FForm->setRowVisible(FHistory, kind == K::NowPlayingFile);
    // Depends on the skip action alone, as skip rules apply to every kind.
    FForm->setRowVisible(FReplacement,
                         SkipAction(FSkipAction->currentData().toInt()) == SkipAction::Replace);

    // Shows the text that an empty template stands for, so it has to follow the body format.
    FBodyTemplate->setPlaceholderText(
        defaultBodyTemplate(BodyFormat(FBodyFormat->currentData().toInt())));
    // Kinds that match no branch have no address row, so their leftover placeholder isn't seen.
    if (kind == K::HttpTemplate)
        FUrl->setPlaceholderText(
            QStringLiteral("https://example.org/nowplaying?artist={artist}&song={song}"));
    else if (kind == K::WebHook)
        FUrl->setPlaceholderText(QStringLiteral("https://chat.example.org/hooks/studio"));
    else if (server)
        FUrl->setPlaceholderText(QStringLiteral("http://localhost:8000"));
    if (kind == K::Icecast && FUser->text().isEmpty())
        FUser->setPlaceholderText(QStringLiteral("admin"));
    // Rows may have come or gone, so the dialog is fitted to what is visible now.
    adjustSize();
}

void DestinationEditDialog::browseFile() {
    // The file is ours to write, so it need not exist yet; replacing it is what it is for.
    const bool json =
        DestinationKind(FKind->currentData().toInt()) == DestinationKind::NowPlayingFile;
    // Opens at the path already in the field. Cancelling returns an empty string, and the field
    // then keeps its text.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("File for the title"), FFile->text(),
        json ? tr("JSON Files (*.json);;All Files (*)") : tr("Text Files (*.txt);;All Files (*)"),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        FFile->setText(QDir::toNativeSeparators(path));
    // Focus returns to the field whether or not a file was picked, so the user can go on typing
    // there.
    FFile->setFocus();
}

// Reads each field regardless of the kind. Names, addresses and paths lose the spaces around them;
// user, password and separator are taken as typed, because a space there can matter, as in a
// separator of " - ".
Destination DestinationEditDialog::destination() const {
    // Starting from the dialog's original carries over the members that no field edits.
    Destination d = FDestination;
    d.name = FName->text().trimmed();
    d.enabled = FEnabled->isChecked();
    d.kind = DestinationKind(FKind->currentData().toInt());
    d.host = FHost->text().trimmed();
    d.port = FPort->text().trimmed();
    d.url = FUrl->text().trimmed();
    d.mount = FMount->text().trimmed();
    d.streamId = FStreamId->value();
    d.user = FUser->text();
    // Relies on d.kind and d.user having been set above. For other kinds an empty user stays
    // empty.
    if (d.kind == DestinationKind::Icecast && d.user.isEmpty())
        d.user = QStringLiteral("admin"); // Icecast's administrator, as the placeholder says
    d.password = FPassword->text();
    d.charset = DestinationCharset(FCharset->currentData().toInt());
    d.separator = FSeparator->text();
    d.filePath = FFile->text().trimmed();
    d.caFile = FCaFile->text().trimmed();
    d.bodyFormat = BodyFormat(FBodyFormat->currentData().toInt());
    d.bodyTemplate = FBodyTemplate->toPlainText();
    // A template of nothing but spaces or line breaks counts as empty. Any other text stays
    // untrimmed, so a position that check() reports in it is also the position in the field.
    if (d.bodyTemplate.trimmed().isEmpty())
        d.bodyTemplate.clear(); // the format's default
    d.headerLines = linesOf(*FHeaderLines);
    d.historyLength = FHistory->value();
    d.skipPatterns = linesOf(*FSkipRules);
    d.skipAction = SkipAction(FSkipAction->currentData().toInt());
    d.replacement = FReplacement->text().trimmed();
    d.delaySeconds = FDelay->value();
    d.minIntervalSeconds = FMinInterval->value();
    return d;
}

// Goes from the name to the fields of the chosen kind, then to the rules common to all kinds, and
// returns at the first fault, so the user sees one message at a time. Each fault returned names a
// field, which accept() depends on.
DestinationEditDialog::Problem DestinationEditDialog::check() const {
    const Destination d = destination();
    using K = DestinationKind;
    if (d.name.isEmpty())
        return {tr("Give the destination a name."), FName};
    switch (d.kind) {
    case K::EventReceiver: {
        if (d.host.isEmpty())
            return {tr("Enter the receiver's host, for example http://localhost."), FHost};
        bool ok = false;
        const int port = d.port.toInt(&ok);
        // Both tests are needed: "80a" or an empty text fails the conversion, while 70000 converts
        // but is no port.
        if (!ok || port < 1 || port > 65535)
            return {tr("Enter a port from 1 to 65535."), FPort};
        break;
    }
    case K::HttpTemplate:
        if (!isWebAddress(d.url))
            return {tr("Enter an address that begins with http:// or https://, with a host."),
                    FUrl};
        // One of the three is enough. {time} alone isn't, as the request would then say nothing
        // about the song.
        if (!d.url.contains(u"{title}") && !d.url.contains(u"{song}") &&
            !d.url.contains(u"{artist}"))
            return {tr("The address needs {title}, {artist} or {song} where the song goes."), FUrl};
        if (const auto problem = templateProblem(d.url, TemplateUse::Url))
            return {tr("Address: %1").arg(problem->message.translated()), FUrl,
                    int(problem->position)};
        break;
    case K::Icecast:
    case K::Shoutcast1:
    case K::Shoutcast2:
        if (!isWebAddress(d.url))
            return {tr("Enter the server's address, for example http://localhost:8000."), FUrl};
        // Also catches an empty mount, which does not begin with a slash either; "live" is refused
        // and "/live" accepted.
        if (d.kind == K::Icecast && !d.mount.startsWith(u'/'))
            return {tr("Enter the mount point, beginning with /, for example /live."), FMount};
        // Asked of the three server kinds only; an HTTP template or a web hook may go without a
        // password.
        if (d.password.isEmpty())
            return {tr("Enter the server's password."), FPassword};
        break;
    case K::TextFile:
        if (d.filePath.isEmpty())
            return {tr("Enter the file the title is written to."), FFile};
        break;
    case K::WebHook: {
        if (!isWebAddress(d.url))
            return {tr("Enter the web hook's address, beginning with http:// or https://, with a "
                       "host."),
                    FUrl};
        if (const auto problem = templateProblem(d.bodyTemplate, TemplateUse::Body))
            return {tr("Body template: %1").arg(problem->message.translated()), FBodyTemplate,
                    int(problem->position)};
        // The index counts from 0 for lineStart() and from 1 in the message. The fault's position
        // is relative to the trimmed line, so the line's start is added: a line that starts at 3
        // with its fault at 1 puts the cursor at 4.
        for (qsizetype i = 0; i < d.headerLines.size(); ++i) {
            if (const auto problem = headerLineProblem(d.headerLines[i]))
                return {tr("Header line %1: %2").arg(i + 1).arg(problem->message.translated()),
                        FHeaderLines, lineStart(*FHeaderLines, int(i)) + int(problem->position)};
        }
        break;
    }
    case K::NowPlayingFile:
        if (d.filePath.isEmpty())
            return {tr("Enter the file the songs are written to."), FFile};
        break;
    }
    // As many as the settings file takes back (a web hook's lines are kept for every kind).
    if (d.headerLines.size() > DestinationLimits::HeaderLines)
        return {tr("Header lines: %1 at most, not %2.")
                    .arg(DestinationLimits::HeaderLines)
                    .arg(d.headerLines.size()),
                FHeaderLines, lineStart(*FHeaderLines, DestinationLimits::HeaderLines)};
    // The limit, taken as an index from 0, is the first line too many: if it were 5, index 5 would
    // be the sixth rule. That line exists whenever this test holds, so lineStart() finds it.
    if (d.skipPatterns.size() > DestinationLimits::SkipRules)
        return {tr("Skip rules: %1 at most, not %2.")
                    .arg(DestinationLimits::SkipRules)
                    .arg(d.skipPatterns.size()),
                FSkipRules, lineStart(*FSkipRules, DestinationLimits::SkipRules)};
    // Runs for every kind and whichever skip action is chosen. The first bad pattern ends the
    // loop, and its number, counted from 1, goes to the rule check.
    for (qsizetype i = 0; i < d.skipPatterns.size(); ++i) {
        if (const auto fault = SkipRules::check(d.skipPatterns[i], int(i) + 1))
            return {tr("Skip rules: %1").arg(fault->shown().translated()), FSkipRules,
                    // A fault of the whole pattern (an empty one) is at its start.
                    lineStart(*FSkipRules, int(i)) + qMax(0, fault->position)};
    }
    // A matching title would go out as an empty one.
    if (!d.skipPatterns.isEmpty() && d.skipAction == SkipAction::Replace && d.replacement.isEmpty())
        return {tr("Enter the text that goes out instead of a title that matches a skip rule."),
                FReplacement};
    // An empty text is the sign that nothing is wrong; the field is then null and must not be
    // used.
    return {};
}

// Overrides the dialog's own slot so that a fault keeps it open with all input intact.
void DestinationEditDialog::accept() {
    const Problem problem = check();
    if (!problem.text.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem.text);
        // Comes after the message box, which holds the focus until it is closed. The field can be
        // used unchecked here, since check() sets one with every text.
        problem.field->setFocus();
        // The cursor at the fault, so that the user can see it and mend it there.
        if (problem.position >= 0) {
            // The problem holds a plain QWidget, and the two kinds of text field place their
            // cursors differently, so the actual type is looked up here. A field of another type
            // just gets the focus.
            if (auto* line = qobject_cast<QLineEdit*>(problem.field)) {
                line->setCursorPosition(problem.position);
            } else if (auto* lines = qobject_cast<QPlainTextEdit*>(problem.field)) {
                // This is a copy of the field's cursor; moving it shows nothing until
                // setTextCursor() hands it back.
                QTextCursor cursor = lines->textCursor();
                // The character count includes the document's closing separator, so the last valid
                // position is one less: "abc" counts 4 and allows positions 0 to 3. A position
                // beyond the text is pulled back to its end.
                cursor.setPosition(qMin(problem.position, lines->document()->characterCount() - 1));
                lines->setTextCursor(cursor);
            }
        }
        // Leaves before QDialog::accept(), so the dialog stays open and no result is reported.
        return;
    }
    QDialog::accept();
}
