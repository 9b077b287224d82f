// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says of a bad set-up line: for every field of the line,
// the goal's too, and every kind of fault a pasted line can have, one
// sentence that names the field and quotes the value on one line, in English
// and in German; and random lines pasted through the window, each answered.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "in_german.h"
#include "panel_fixture.h"
#include "setup_window.h"

namespace {

using tolvane::SetUpField;
using tolvane::SetUpProblem;
using P = SetUpProblem;

// A set-up whose every field is written, the goal's included.
std::string full_line()
{
    tolvane::SetUp s;
    s.goal = tolvane::Goal{};
    return tolvane::write_set_up(s);
}

std::string key_of(const SetUpField& f) { return std::string(f.key) + "="; }

// The line with the field's value put in its place.
std::string with_value(const SetUpField& f, const std::string& value)
{
    std::string line = full_line();
    const std::size_t at = line.find(" " + key_of(f)) + 1 + key_of(f).size();
    return line.replace(
        at, line.find(' ', at) == std::string::npos ? std::string::npos : line.find(' ', at) - at, value);
}

struct Fault {
    const char* name;
    std::function<std::optional<std::string>(const SetUpField&)> line;  // none: no such fault
    P::Kind kind;
};

std::optional<std::string> above(const SetUpField& f)
{
    if (f.grammar != tolvane::Grammar::COUNT && f.grammar != tolvane::Grammar::STEPS)
        return std::nullopt;
    tolvane::SetUp s;
    s.goal = tolvane::Goal{};
    const int most = f.most(s) + 1;
    return with_value(f, (f.grammar == tolvane::Grammar::STEPS ? "+" : "") + std::to_string(most));
}

std::optional<std::string> below(const SetUpField& f)
{
    tolvane::SetUp s;
    s.goal = tolvane::Goal{};
    if (f.grammar != tolvane::Grammar::COUNT || f.least(s) == 0)
        return f.grammar == tolvane::Grammar::STEPS ? std::optional(with_value(f, "-23")) : std::nullopt;
    return with_value(f, std::to_string(f.least(s) - 1));
}

const Fault FAULTS[] = {
    {"above its range", above, P::MORE_THAN},
    {"below its range", below, P::LESS_THAN},
    {"not a number", [](const SetUpField& f) { return with_value(f, "NaN"); }, P::NOT_A_COUNT},
    {"missing",
     [](const SetUpField& f) {
         std::string line = full_line();
         const std::size_t at = line.find(" " + key_of(f));
         const std::size_t end = line.find(' ', at + 1);
         return line.erase(at, end == std::string::npos ? std::string::npos : end - at);
     },
     P::MISSING},
    {"two spaces before it",
     [](const SetUpField& f) {
         std::string line = full_line();
         return line.insert(line.find(" " + key_of(f)), " ");
     },
     P::TWO_SPACES},
};

// What every sentence of a refusal keeps to: one line, its field named, no
// placeholder left, the value quoted where it is one.
void expect_a_sentence(const QString& said, const SetUpField& f, const std::string& how)
{
    EXPECT_FALSE(said.isEmpty()) << how;
    EXPECT_FALSE(said.contains(QLatin1Char('\n'))) << how;
    EXPECT_FALSE(said.contains(QRegularExpression(QStringLiteral("%\\d")))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8(f.key.data(), static_cast<qsizetype>(f.key.size()))))
        << how << ": " << said.toStdString();
}

// Every field, every kind of fault, in both languages: the reader finds
// the fault at its field, and the window's sentence names it.
TEST(ProblemText, EveryFieldEveryFaultOneSentenceInBothLanguages)
{
    int faults = 0;
    for (const SetUpField& f : tolvane::SET_UP_FIELDS)
        for (const Fault& fault : FAULTS) {
            const std::optional<std::string> line = fault.line(f);
            if (!line)
                continue;
            const std::string how = std::string(f.key) + ", " + fault.name + ": " + *line;
            const auto read = tolvane::read_set_up(*line);
            const auto* p = std::get_if<SetUpProblem>(&read);
            ASSERT_NE(p, nullptr) << how;
            EXPECT_EQ(p->field, f.field) << how;
            const P::Kind expected = fault.kind == P::NOT_A_COUNT && (f.grammar == tolvane::Grammar::MODE ||
                                                                      f.grammar == tolvane::Grammar::SHOWN)
                                         ? P::UNKNOWN
                                         : fault.kind;
            EXPECT_EQ(p->kind, expected) << how;
            const QString english = problem_text(*p);
            expect_a_sentence(english, f, how);
            if (p->kind == P::NOT_A_COUNT || p->kind == P::UNKNOWN || p->kind == P::MORE_THAN) {
                EXPECT_TRUE(english.contains(QString::fromStdString(p->value))) << english.toStdString();
            }
            const InGerman in_german;
            const QString german = problem_text(*p);
            expect_a_sentence(german, f, how);
            EXPECT_NE(german, english) << how;
            ++faults;
        }
    // And text after the last field, in either version.
    for (const std::string& line : {full_line() + " x", tolvane::write_set_up({}) + " x"}) {
        const auto read = tolvane::read_set_up(line);
        const auto* p = std::get_if<SetUpProblem>(&read);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, P::LEFT_OVER);
        const SetUpField& last = tolvane::set_up_field(p->field);
        EXPECT_EQ(problem_text(*p), QStringLiteral("The set-up ends with \"%1=\"; \"x\" follows it")
                                        .arg(QString::fromUtf8(last.key.data())));
    }
    EXPECT_GT(faults, 50);
}

// Random lines, mutated from good ones a character at a time, through the
// whole path a paste takes: the reader, the sentence, the set-up window.
// Every one is taken and written back byte for byte, or refused in one
// sentence that changes nothing.
TEST_F(PanelTest, RandomLinesPastedAreTakenOrRefusedInASentence)
{
    std::mt19937 random(39);
    const std::string alphabet = "0123456789 =+-xa\t\xC3\xA4\xE2\x80\x8B%";
    const std::vector<std::string> good = {full_line(), tolvane::write_set_up({})};
    sim.open_set_up();
    SetUpWindow* w = sim.set_up_window();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 1500; ++i) {
        std::string line = good[random() % good.size()];
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            const std::size_t at = random() % (line.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    line.insert(at, 1, c);
                    break;
                case 1:
                    if (at < line.size())
                        line.erase(at, 1);
                    break;
                default:
                    if (at < line.size())
                        line[at] = c;
            }
        }
        const tolvane::SetUp before = w->set_up();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(line));
        w->paste();
        const auto read = tolvane::read_set_up(QGuiApplication::clipboard()->text().toStdString());
        if (std::holds_alternative<tolvane::SetUp>(read)) {
            EXPECT_FALSE(w->refused()) << line;
            EXPECT_EQ(tolvane::write_set_up(w->set_up()),
                      tolvane::write_set_up(std::get<tolvane::SetUp>(read)));
            continue;
        }
        EXPECT_TRUE(w->refused()) << line;
        EXPECT_EQ(w->set_up(), before) << line;
        EXPECT_FALSE(w->message().isEmpty()) << line;
        EXPECT_FALSE(w->message().contains(QLatin1Char('\n'))) << line;
        // No placeholder left but those the value quoted brings.
        const QString quoted = shown_value(QString::fromStdString(std::get<SetUpProblem>(read).value));
        EXPECT_FALSE(
            QString(w->message()).remove(quoted).contains(QRegularExpression(QStringLiteral("%\\d"))))
            << w->message().toStdString();
    }
}

}  // namespace
