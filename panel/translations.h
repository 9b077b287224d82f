// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QLocale;

// Installs the program's texts for `locale`: English's plural forms always,
// then the locale's language where the program has it (German for de_AT
// too), with the toolkit's own texts (its dialogs' buttons, key names) in
// that language. Elsewhere everything is English, the toolkit's texts too.
void install_translations(QCoreApplication& app, const QLocale& locale);
