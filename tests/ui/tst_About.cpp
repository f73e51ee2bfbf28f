// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UF_About.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {

// Records the addresses the box hands to the desktop instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Routes http and https to a recorder for the lifetime of the guard.
class UrlHandlerGuard {
public:
    explicit UrlHandlerGuard(UrlRecorder* recorder) {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), recorder, "open");
    }
    ~UrlHandlerGuard() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    UrlHandlerGuard(const UrlHandlerGuard&) = delete;
    UrlHandlerGuard& operator=(const UrlHandlerGuard&) = delete;
};

// Shows the box and waits until it has the keyboard, as after opening it.
bool showActive(TAboutBox& box) {
    box.show();
    box.activateWindow();
    return QTest::qWaitForWindowActive(&box);
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void form();
    void fixedControls_data();
    void fixedControls();
    void labels_data();
    void labels();
    void memo();
    void pictures_data();
    void pictures();
    void resourcePictures_data();
    void resourcePictures();
    void enterCloses_data();
    void enterCloses();
    void escapeDoesNotClose();
    void closeButtonCloses();
    void pictureClickOpensAddress_data();
    void pictureClickOpensAddress();
    void pictureClickNeedsPressAndReleaseOnIt();
    void donationHint();
    void freshBoxEachTime();
};

void TestAbout::form() {
    TAboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.size(), QSize(344, 235));
    QCOMPARE(box.minimumSize(), QSize(344, 235));
    QCOMPARE(box.maximumSize(), QSize(344, 235));
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(box.font().pixelSize(), 11);
    QCOMPARE(box.backgroundRole(), QPalette::Button);
}

// Controls with a size of their own: kind, parent, position and size as laid out.
void TestAbout::fixedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("OKButton") << "OKButton"
                              << "AboutBox" << QRect(130, 203, 85, 25);
    QTest::newRow("Panel2") << "Panel2"
                            << "AboutBox" << QRect(8, 8, 329, 189);
    QTest::newRow("Memo1") << "Memo1"
                           << "Panel2" << QRect(13, 131, 308, 49);
    QTest::newRow("Image1") << "Image1"
                            << "Panel2" << QRect(9, 8, 72, 72);
    QTest::newRow("Image2") << "Image2"
                            << "Panel2" << QRect(254, 16, 59, 22);
}

void TestAbout::fixedControls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    TAboutBox box;
    auto* control = box.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
}

// Labels size themselves to their text; each must lie whole inside the panel.
void TestAbout::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("ProductName") << "ProductName" << QPoint(88, 16) << "Velumar";
    QTest::newRow("Version") << "Version" << QPoint(88, 40) << "Version 1.0";
    QTest::newRow("Copyright") << "Copyright" << QPoint(13, 89)
                               << "Copyright © 2026 http://www.velumar.example/";
    QTest::newRow("Label1") << "Label1" << QPoint(13, 105)
                            << "By Ilda Corvenar <ilda.corvenar@velumar.example>";
}

void TestAbout::labels() {
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    TAboutBox box;
    auto* label = box.findChild<QLabel*>(name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->parentWidget(), box.Panel2);
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY2(label->geometry().right() < box.Panel2->width() - 1, "label runs past the panel");
}

void TestAbout::memo() {
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QPlainTextEdit* memo = box.Memo1;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->palette().color(QPalette::Base), box.palette().color(QPalette::Button));
    const QStringList lines = memo->toPlainText().split(u'\n');
    QCOMPARE(lines, QStringList({"Velumar is a trademark of Velumar Software.",
                                 "Quorvel is a trademark of Velumar Software.",
                                 "Other names are trademarks of their owners."}));

    // All three lines are visible whole in the memo's area.
    const QFontMetrics metrics(memo->font());
    const int margin = int(memo->document()->documentMargin());
    QVERIFY2(3 * metrics.lineSpacing() + 2 * margin <= memo->viewport()->height(),
             qPrintable(QStringLiteral("three lines of %1 px do not fit in %2 px")
                            .arg(metrics.lineSpacing())
                            .arg(memo->viewport()->height())));
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) + 2 * margin <= memo->viewport()->width(),
                 qPrintable(line));

    QCOMPARE(box.Panel2->frameShape(), QFrame::Panel);
    QCOMPARE(box.Panel2->frameShadow(), QFrame::Raised);
    QCOMPARE(box.Panel2->lineWidth(), 1);
}

void TestAbout::pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("hintPart");
    QTest::newRow("Image1 logo") << "Image1" << QSize(72, 72) << "www.velumar.example";
    QTest::newRow("Image2 donate") << "Image2" << QSize(59, 22) << "Doação";
}

void TestAbout::pictures() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, hintPart);
    TAboutBox box;
    auto* image = box.findChild<QLabel*>(name);
    QVERIFY(image);
    QCOMPARE(image->pixmap().size(), size);
    QVERIFY(image->toolTip().contains(hintPart));
    QCOMPARE(image->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
}

// The pictures as stored, decoded through Qt's own PNG reader: no image plugin is needed.
void TestAbout::resourcePictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("logo") << ":/about/logo.png" << QByteArray("png") << QSize(72, 72) << true;
    QTest::newRow("donate") << ":/about/donate.png" << QByteArray("png") << QSize(59, 22) << true;
    for (int i = 0; i < 4; ++i) {
        const QString path = QStringLiteral(":/lamps/lamp%1.png").arg(i);
        QTest::newRow(qPrintable(path)) << path << QByteArray("png") << QSize(15, 13) << true;
    }
    for (int s : {16, 32, 48}) {
        const QString path = QStringLiteral(":/icons/quorvel-%1.png").arg(s);
        QTest::newRow(qPrintable(path)) << path << QByteArray("png") << QSize(s, s) << false;
    }
}

void TestAbout::resourcePictures() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    TAboutBox box; // registers the resources
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), !opaque);
    QVERIFY(image.depth() >= 24);
}

void TestAbout::enterCloses_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestAbout::enterCloses() {
    QFETCH(int, key);
    TAboutBox box;
    QVERIFY(showActive(box));
    QCOMPARE(QApplication::focusWidget(), box.OKButton);
    QVERIFY(box.OKButton->isDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestAbout::escapeDoesNotClose() {
    TAboutBox box;
    QVERIFY(showActive(box));
    QSignalSpy rejected(&box, &QDialog::rejected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    QCOMPARE(rejected.count(), 0);
}

// The caption bar's close button and Alt+F4 both arrive as a close request.
void TestAbout::closeButtonCloses() {
    TAboutBox box;
    QVERIFY(showActive(box));
    QVERIFY(box.close());
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
}

void TestAbout::pictureClickOpensAddress_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("Image1 web site") << "Image1" << QUrl("http://www.velumar.example/");
    QTest::newRow("Image2 donation")
        << "Image2"
        << QUrl("https://www.velumar.example/donate?recipient=velumar-software&currency=BRL");
}

void TestAbout::pictureClickOpensAddress() {
    QFETCH(QString, name);
    QFETCH(QUrl, url);
    UrlRecorder recorder;
    UrlHandlerGuard guard(&recorder);
    TAboutBox box;
    QVERIFY(showActive(box));
    auto* image = box.findChild<QLabel*>(name);
    QVERIFY(image);

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(recorder.opened, QList<QUrl>{url});
    QVERIFY(box.isVisible());

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(recorder.opened, QList<QUrl>({url, url}));
    QVERIFY(box.isVisible());

    QCOMPARE(name == "Image1" ? TAboutBox::WebSiteUrl() : TAboutBox::DonationUrl(), url);
}

void TestAbout::pictureClickNeedsPressAndReleaseOnIt() {
    UrlRecorder recorder;
    UrlHandlerGuard guard(&recorder);
    TAboutBox box;
    QVERIFY(showActive(box));
    QTest::mouseClick(box.Image1, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(box.Image2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(box.Image2, Qt::LeftButton, {}, QPoint(100, 5)); // dragged off it
    QTest::mousePress(box.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(box.Image2, Qt::LeftButton, {}, QPoint(5, 5)); // from one to the other
    QCOMPARE(recorder.opened, QList<QUrl>());
}

void TestAbout::donationHint() {
    TAboutBox box;
    QVERIFY(showActive(box));
    const QPoint local(10, 10);
    QHelpEvent help(QEvent::ToolTip, local, box.Image2->mapToGlobal(local));
    QApplication::sendEvent(box.Image2, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Doação para continuidade de projetos Freeware"));
    QToolTip::hideText();
}

// Opened the way the main window opens it: a new modal box per call, OK focused each time.
void TestAbout::freshBoxEachTime() {
    for (int round = 0; round < 2; ++round) {
        auto box = std::make_unique<TAboutBox>(nullptr);
        box->setWindowModality(Qt::ApplicationModal);
        QWidget* focused = nullptr;
        QTimer::singleShot(0, box.get(), [&] {
            if (QTest::qWaitForWindowActive(box.get()))
                focused = QApplication::focusWidget();
            QTest::keyClick(box->OKButton, Qt::Key_Return);
        });
        QCOMPARE(box->exec(), int(QDialog::Accepted));
        QCOMPARE(focused, box->OKButton);
    }
}

QTEST_MAIN(TestAbout)
#include "tst_About.moc"
