// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the program in the settings tests: they copy it into a program folder of their
// making and start it as an ordinary user, to see which settings file it uses.
//   store [HOST]     loads the settings; with HOST, stores it as the host and saves
//   window HOST...   shows the main window; for each HOST, types it and gives Save Settings
// Prints one line per fact: "file=" the settings file, "host=" the host loaded, then for each
// save "saved" (store) or "status=" the status line (window), and "error=" each error's text.
#include "ui/WindowTestSupport.h"

#include "settings/AdaptorSettings.h"

#include <QApplication>
#include <QTextStream>

#include <exception>

namespace {

void print(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}

int runStore(const QStringList& hosts) {
    print(QStringLiteral("file=") + TXMLConfig::DefaultFileName());
    try {
        TAdaptorSettings fields;
        {
            const TXMLConfig config;
            LoadAdaptorSettings(config, fields);
        }
        print(QStringLiteral("host=") + fields.FHost);
        for (const QString& host : hosts) {
            TXMLConfig config;
            config.WriteString(QStringLiteral("Adaptor1"), QStringLiteral("Host"), host);
            config.Save();
            print(QStringLiteral("saved"));
        }
    } catch (const std::exception& error) {
        print(QStringLiteral("error=") + QString::fromUtf8(error.what()));
    }
    return 0;
}

int runWindow(const QStringList& hosts) {
    TFormQuorvel form;
    const WindowTest::ErrorBoxCloser closer;
    form.show();
    print(QStringLiteral("file=") + TXMLConfig::DefaultFileName());
    print(QStringLiteral("host=") + form.ui->EditHost->text());
    for (const QString& host : hosts) {
        const qsizetype errorsBefore = closer.texts().size();
        form.SetStatus(QString(), 0);
        form.ui->EditHost->setText(host);
        form.ui->Save1->trigger();
        print(QStringLiteral("status=") + WindowTest::statusText(form));
        for (const QString& text : closer.texts().mid(errorsBefore))
            print(QStringLiteral("error=") + text);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "window") == 0) {
        const QApplication application(argc, argv);
        return runWindow(QCoreApplication::arguments().mid(2));
    }
    const QCoreApplication application(argc, argv);
    return runStore(QCoreApplication::arguments().mid(2));
}
