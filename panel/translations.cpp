// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void install_translations(QCoreApplication& app, const QLocale& locale)
{
    // Installed later is asked first: the locale's before English's forms.
    auto install = [&app](const QLocale& language, const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&app);
        if (translator->load(language, name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    install(QLocale(QLocale::English), QStringLiteral("tolvane"), QStringLiteral(":/i18n"));
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    // The program's own language nearest the locale's, if it has one; Qt's
    // texts (key names, dialog buttons) in that language only, so that a
    // desktop in a language the program lacks gets English throughout.
    QTranslator ours;
    if (!ours.load(locale, QStringLiteral("tolvane"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return;
    const QLocale language(ours.language());
    if (language.language() == QLocale::English)
        return;
    install(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(language, QStringLiteral("tolvane"), QStringLiteral(":/i18n"));
}
