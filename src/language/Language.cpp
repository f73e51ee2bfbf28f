// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr auto TranslatorName = "VelumarTranslator";
constexpr auto English = "en";
constexpr auto OwnPrefix = "velumar_";

// Where the build puts the program's translations (velumar_de.qm, ...).
const QString OwnTranslations = QStringLiteral(":/i18n");

// Qt's own texts: built into the program where the system has no Qt of its own (Windows), else
// the system's, which its updates keep in step with its Qt.
QString qtTranslations(const QString& file) {
    if (QFile::exists(OwnTranslations + u'/' + file + QStringLiteral(".qm")))
        return OwnTranslations;
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The translators live as children of the application object, found again by their name.
QList<QTranslator*> installedTranslators() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return {};
    return app->findChildren<QTranslator*>(QLatin1String(TranslatorName),
                                           Qt::FindDirectChildrenOnly);
}

void install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QLatin1String(TranslatorName));
    if (!translator->load(file, folder)) {
        delete translator; // Qt's own texts may be missing: its buttons then speak English
        return;
    }
    QCoreApplication::installTranslator(translator);
}

} // namespace

namespace ProgramLanguage {

QList<Language> Available() {
    return {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
}

QString Choose(const QString& setting, const QStringList& userLanguages) {
    QStringList wanted = userLanguages;
    if (!setting.isEmpty())
        wanted.prepend(setting);
    const QList<Language> languages = Available();
    for (const QString& name : wanted) {
        const QLocale locale(QString(name).replace(u'-', u'_'));
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue; // not a language: "C", "POSIX", a typing error
        // The same language and country first (pt_BR), else the same language (de_AT: de, pt_PT:
        // pt_BR, which is nearer than English).
        const Language* sameLanguage = nullptr;
        for (const Language& language : languages) {
            const QLocale candidate(language.Name);
            if (candidate.language() != locale.language())
                continue;
            if (candidate.territory() == locale.territory())
                return language.Name;
            if (!sameLanguage)
                sameLanguage = &language;
        }
        if (sameLanguage)
            return sameLanguage->Name;
    }
    return QLatin1String(English);
}

QString Apply(const QString& setting) {
    const QString chosen = Choose(setting, QLocale::system().uiLanguages());
    for (QTranslator* translator : installedTranslators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (chosen != QLatin1String(English)) {
        install(QLatin1String(OwnPrefix) + chosen, OwnTranslations);
        const QString qtFile = QStringLiteral("qtbase_") + chosen;
        install(qtFile, qtTranslations(qtFile));
    }
    // Without a translator installed or removed Qt sends no LanguageChange: send it, so a window
    // that spoke another language goes back to English.
    if (installedTranslators().isEmpty()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return chosen;
}

QString Current() {
    for (const QTranslator* translator : installedTranslators()) {
        if (QFileInfo(translator->filePath()).fileName().startsWith(QLatin1String(OwnPrefix)))
            return translator->language();
    }
    return QLatin1String(English);
}

} // namespace ProgramLanguage
