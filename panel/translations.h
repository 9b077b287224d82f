// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QLocale;

// Installs the program's texts for `locale` (and the toolkit's own: its
// dialogs' buttons, key names): English's plural forms always, then the
// locale's language where there is a translation for it.
void install_translations(QCoreApplication& app, const QLocale& locale);
