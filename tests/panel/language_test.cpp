// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's language: under German every text of both windows is German
// but for names and units; numbers keep their rounding and take the locale's
// decimal separator where they are no text of the line's own; in English
// the texts are the line's own.

#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLibraryInfo>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <QValueAxis>

#include "in_german.h"
#include "line_texts.h"
#include "panel_fixture.h"
#include "plan_window.h"
#include "run_record_window.h"
#include "supplies.h"
#include "translations.h"
#include "widgets.h"

namespace {

using tolvane::SUPPLIES;

// Every text a user meets in a window: titles, captions, readouts, button
// and list texts, tooltips, status tips, names and descriptions for screen
// readers, table cells, the plots' legends and axes.
void texts_of(QWidget* top, QStringList& texts)
{
    texts.append(top->windowTitle());
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        texts << w->toolTip() << w->statusTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.append(box->title());
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->itemText(i));
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                texts.append(table->horizontalHeaderItem(c)->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    texts.append(table->item(r, c)->text());
        }
    }
    for (QAction* action : top->findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->statusTip();
    for (QChart* chart : top->findChildren<QChart*>()) {
        for (QAbstractSeries* series : chart->series())
            texts.append(series->name());
        for (QAbstractAxis* axis : chart->axes())
            texts.append(axis->titleText());
    }
}

// Every window and dialog of a line run to its first stop, then
// refilled, started and paused: the marks, the countdowns, the forecast, a
// finished run to compare with.
QStringList every_text()
{
    double clock = 0;
    QMainWindow window;
    TolvaneSimulator sim(window, [&clock] { return clock; });
    window.show();
    sim.line.start();
    while (sim.line.running) {
        clock += 1;
        sim.live.timer().stop();
        sim.line.tick();
    }
    sim.update_display();
    QStringList texts;
    texts_of(&window, texts);
    for (QAction* action : sim.help_menu()->actions())
        action->trigger();  // the run record, the keys, About
    sim.line.reset();
    sim.line.start();
    clock += 90;
    sim.line.tick();
    sim.line.pause();
    sim.update_display();
    sim.record_window()->refresh();
    sim.open_set_up();
    sim.open_plan();
    EXPECT_TRUE(QTest::qWaitFor([&sim] { return !sim.plan_window()->computing(); }, 60'000));
    settle();
    texts_of(&window, texts);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != &window) {
            texts_of(top, texts);
            if (qobject_cast<QMessageBox*>(top))
                top->close();
        }
    texts.append(sim.record_window()->figures_text().split(QRegularExpression(QStringLiteral("[\t\n]"))));
    return texts;
}

// What is left of a text once its names, units, keys and numbers are taken
// out (and a set-up's line of text, the same in every language): words of a
// language, if any.
QString words_of(QString text)
{
    static const QRegularExpression names(QStringLiteral(
        "tolvane-setup .*|Tolvane Simulator|GNU General Public "
        "License|GPL-3.0-or-later|[14]-Pack|IFUs?|Trays?|Start|Pause|Status|"
        "Tab|Esc|Strg|Alt|F\\d+|x\\d+|\\b(min|h|s)\\b|<[^>]*>|&[a-z]+;|nobr|[^A-Za-zÄÖÜäöüß]"));
    return text.remove(names);
}

TEST(Language, EveryTextIsGermanButNamesAndUnits)
{
    const QStringList english = every_text();
    QStringList german;
    {
        const InGerman in_german;
        german = every_text();
    }
    ASSERT_EQ(german.size(), english.size());
    // English words no German text has.
    static const QRegularExpression english_words(QStringLiteral(
        "\\b(the|and|of|to|at|Stopped|Running|Paused|Ready|devices|cartons|cases|remaining|Then|Stops|"
        "Fills|Speed|Copy|Help|Figure|Value|Time|Mode|Run|Line|Next|now|none|Current|Keyboard)\\b"));
    int compared = 0;
    for (qsizetype i = 0; i < german.size(); ++i) {
        if (words_of(english[i]).isEmpty())
            continue;  // names, units and numbers only
        ++compared;
        EXPECT_NE(german[i], english[i]) << "not translated: " << english[i].toStdString();
        const QRegularExpressionMatch found = english_words.match(german[i]);
        EXPECT_FALSE(found.hasMatch())
            << "English \"" << found.captured().toStdString() << "\" in: " << german[i].toStdString();
    }
    EXPECT_GT(compared, 300);
}

// Under English the line's texts are its own, byte for byte.
TEST(Language, InEnglishTheLinesTextsAreItsOwn)
{
    for (const tolvane::Supply& s : SUPPLIES) {
        EXPECT_EQ(line_texts::status(s.stop), qstr(s.stop_text));
        EXPECT_EQ(line_texts::short_name(s.stop), qstr(s.short_name));
    }
    for (tolvane::Status status : {tolvane::Status::READY, tolvane::Status::RUNNING, tolvane::Status::PAUSED})
        EXPECT_EQ(line_texts::status(status), qstr(status.text()));
    for (tolvane::PackMode mode : tolvane::PACK_MODES)
        EXPECT_EQ(line_texts::mode(mode), qstr(tolvane::text(mode)));
}

// printf's rounding (an exact half to the even neighbour) in every locale,
// with the locale's decimal separator and no thousands separator.
TEST(Language, NumbersRoundAsPrintfWithTheLocalesSeparator)
{
    const struct {
        double value;
        int decimals;
        const char* english;
        const char* german;
    } cases[] = {
        {0.125, 2, "0.12", "0,12"},  // exactly half: to even
        {0.375, 2, "0.38", "0,38"}, {2.5, 0, "2", "2"}, {1234567.25, 1, "1234567.2", "1234567,2"},
        {97.46, 1, "97.5", "97,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(local_fixed(c.value, c.decimals), c.english) << c.value;
    const InGerman in_german;
    for (const auto& c : cases)
        EXPECT_EQ(local_fixed(c.value, c.decimals), c.german) << c.value;
}

// The infeed readout's main line (its trays and devices) is the longer in
// every language, so that the line about the active tray is the one set in
// under it, as the two are centred on each other.
TEST(Language, InfeedsMainLineIsTheLonger)
{
    auto widths = [] {
        QMainWindow window;
        TolvaneSimulator sim(window);
        const QFontMetrics metrics = sim.infeed_label->fontMetrics();
        const QStringList lines = sim.infeed_label->text().split(QLatin1Char('\n'));
        return std::pair{metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1])};
    };
    const auto [english_main, english_tray] = widths();
    EXPECT_GT(english_main, english_tray);
    const InGerman in_german;
    const auto [german_main, german_tray] = widths();
    EXPECT_GT(german_main, german_tray);
}

// German plurals where the words are the program's own.
TEST(Language, GermanCountsTakeTheirPlural)
{
    const InGerman in_german;
    EXPECT_EQ(
        QCoreApplication::translate("TolvaneSimulator", "%n trays, %1 devices remaining", nullptr, 1).arg(27),
        "1 Tray, 27 Geräte verbleibend");
    EXPECT_EQ(
        QCoreApplication::translate("TolvaneSimulator", "%n trays, %1 devices remaining", nullptr, 2).arg(54),
        "2 Trays, 54 Geräte verbleibend");
    EXPECT_EQ(
        QCoreApplication::translate("RunRecordWindow", "%n stops, standing %1 in all, longest %2", nullptr, 1)
            .arg("5 s", "5 s"),
        "1 Stopp, Stillstand insgesamt 5 s, längster 5 s");
}

// A German spreadsheet reads the copied figures as numbers: decimal commas.
TEST(Language, CopyInGermanGivesGermanNumbers)
{
    const InGerman in_german;
    double clock = 0;
    QMainWindow window;
    TolvaneSimulator sim(window, [&clock] { return clock; });
    sim.line.speed_factor = 1.1;
    sim.line.start();
    for (int i = 0; i < 10; ++i) {
        clock += 1;
        sim.live.timer().stop();
        sim.line.tick();
    }
    sim.line.pause();
    sim.open_record();
    const std::vector<std::map<QString, QString>> runs = parse_tsv(sim.record_window()->figures_text());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].at("Laufzeit (s)"), "11,0");  // Start's tick and ten
    EXPECT_EQ(runs[0].at("Mittlerer eingestellter Takt (%)"), "110,0");
    bool number = false;
    EXPECT_GT(QLocale(QLocale::German).toDouble(runs[0].at("Durchsatz im Lauf (Geräte/min)"), &number), 60);
    EXPECT_TRUE(number);
}

}  // namespace

namespace {

// The texts a language gives the program and the toolkit, as installed for
// a locale; the translators are removed again afterwards.
struct Installed {
    QString reset;     // the program's "Reset"
    QString close;     // the toolkit's dialog button
    QString shift_up;  // a key the toolkit names
    QString escape;
};

Installed installed_for(const QLocale& locale)
{
    QCoreApplication& app = *QCoreApplication::instance();
    const QList<QTranslator*> before = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    install_translations(app, locale);
    Installed seen{QCoreApplication::translate("TolvaneSimulator", "Reset"),
                   QCoreApplication::translate("QPlatformTheme", "Close"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up).toString(QKeySequence::NativeText),
                   QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)};
    for (QTranslator* translator : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        if (!before.contains(translator))
            delete translator;  // and so removed
    return seen;
}

// A desktop in a language the program lacks gets English throughout, the
// toolkit's key names and buttons too; German comes for every German
// locale, the toolkit's with it.
TEST(Language, QtsOwnTextsOnlyInALanguageTheProgramHas)
{
    const struct {
        const char* locale;
        const char* reset;
        const char* close;
        const char* shift_up;
    } rows[] = {
        {"fr_FR", "Reset", "Close", "Ctrl+Shift+Up"},
        {"es_ES", "Reset", "Close", "Ctrl+Shift+Up"},
        {"de_DE", "Zurücksetzen", "Schließen", "Strg+Umschalt+Hoch"},
        {"de_AT", "Zurücksetzen", "Schließen", "Strg+Umschalt+Hoch"},
        {"en_GB", "Reset", "Close", "Ctrl+Shift+Up"},
    };
    for (const auto& row : rows) {
        const Installed seen = installed_for(QLocale(QLatin1String(row.locale)));
        EXPECT_EQ(seen.reset, row.reset) << row.locale;
        EXPECT_EQ(seen.close, row.close) << row.locale;
        EXPECT_EQ(seen.shift_up, row.shift_up) << row.locale;
    }
    EXPECT_EQ(installed_for(QLocale(QLatin1String("fr_FR"))).escape, "Esc");
}

}  // namespace
