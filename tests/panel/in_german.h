// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

// German for as long as it lives: the locale, the program's texts and Qt's.
class InGerman {
public:
    InGerman()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Qt's own texts go in first, since Qt searches the translator installed last before the
        // others: the program's wording wins where both have a text.
        load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        load(QStringLiteral("tolvane_de"), QStringLiteral(":/i18n"));
    }
    // Leaves US English behind whatever the locale was before, so what runs next can count on a
    // decimal point.
    ~InGerman()
    {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    InGerman(const InGerman&) = delete;
    InGerman& operator=(const InGerman&) = delete;

private:
    void load(const QString& name, const QString& folder)
    {
        auto translator = std::make_unique<QTranslator>();
        EXPECT_TRUE(translator->load(name, folder)) << name.toStdString();
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
    }
    // installTranslator takes no ownership, so the translators are kept here, each at an address
    // that stays put as the vector grows.
    std::vector<std::unique_ptr<QTranslator>> translators_;
};
