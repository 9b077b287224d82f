// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

#include "translations.h"

int main(int argc, char* argv[])
{
    // Widget tests run without a display unless told otherwise, on five
    // screens side by side: 1920 x 1200 (the first, where windows open),
    // 1366 x 768, 1280 x 720, 1024 x 600 and 683 x 384 (1366 x 768 at
    // scale 2).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TOLVANE_TEST_SCREENS);
    QApplication app(argc, argv);
    // The texts the tests expect: English, as under the C locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    install_translations(app, QLocale());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
