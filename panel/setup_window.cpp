// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_window.h"

#include <cmath>
#include <optional>
#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "colours.h"
#include "countdown.h"
#include "fields.h"
#include "line_texts.h"
#include "packaging_line.h"
#include "screen_fit.h"
#include "supplies.h"
#include "widgets.h"

using namespace tolvane;

// A value quoted on one line: tabs, line ends and other control and format
// characters (invisible, or turning the text around) shown escaped, "\t"
// or "\u{200B}".
QString shown_value(const QString& value)
{
    QString shown;
    for (const char32_t c : value.toUcs4()) {
        switch (QChar::category(c)) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                shown += c == U'\t'   ? QStringLiteral("\\t")
                         : c == U'\n' ? QStringLiteral("\\n")
                         : c == U'\r'
                             ? QStringLiteral("\\r")
                             : QStringLiteral("\\u{%1}").arg(
                                   QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
                break;
            default:
                shown += QString::fromUcs4(&c, 1);
        }
    }
    return shown;
}

namespace {

// A text with %1 to %9 put in its place, in one pass (a value with "%2" in
// it stays as it is), those the text has: a bound's text names what it needs.
QString placed(const QString& text, const QStringList& args)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A % is a place only where a digit from 1 to the number of args follows it; otherwise it
        // is copied. In "Speed +10% than a set-up takes (+%2)" the first % has a space after it,
        // whose digit value is -1, and stays; with "15" as the second argument the end becomes
        // "(+15)".
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == u'%' && n >= 1 && n <= args.size()) {
            out += args[n - 1];
            // Skips the digit as well, so that it is not copied after its argument.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The window's words for each field of the set-up line, in the order of its
// table: its label in the form, and what a value beyond a bound is (%1 the
// value, %2 the bound, %3 the mode, %4 the key, %5 and %6 the least and the
// most the field takes, where they are fixed).
struct FieldTexts {
    const char* label;
    // Null, like too_few, for the mode and the help: their values are words without bounds, and
    // problem_text() has a sentence for them before it looks here.
    const char* too_many;
    const char* too_few;
};
// Shared by the fields whose least needs no words of its own. It is only marked for translation
// here; say() looks the translation up when the text is shown.
constexpr const char* LESS = QT_TRANSLATE_NOOP("SetUpWindow", "%4: %1 is less than %2");
// field_index() picks the row, so a row out of order still compiles but gives a field another
// one's words, and a row left out leaves null texts at the end.
const std::array<FieldTexts, SET_UP_FIELDS.size()> FIELD_TEXTS = {{
    {QT_TRANSLATE_NOOP("SetUpWindow", "&Mode:"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("SetUpWindow", "S&peed:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "speed: %1 is more presses of Speed +10% than a set-up takes (+%2)"),
     QT_TRANSLATE_NOOP("SetUpWindow", "speed: %1 is more presses of Speed -10% than a set-up takes (%2)")},
    {QT_TRANSLATE_NOOP("SetUpWindow", "&Trays at the infeed:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "trays: %1 is more than the infeed holds (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Devices in the active tra&y:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "tray: %1 is more than a tray holds (%2)"),
     QT_TRANSLATE_NOOP("SetUpWindow", "tray: %1 is fewer devices than an active tray holds (%2)")},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Empty trays on the &outfeed:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "outfeed: %1 is more than the outfeed holds (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "&Cartons in the magazine:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "cartons: %1 is more than the magazine holds (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "&IFUs in the loader:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "ifus: %1 is more than the loader holds (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Ca&ses in the magazine:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "cases: %1 is more than the magazine holds (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Devices in the current ca&rton:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "carton: %1 is more than a %3 carton holds before it closes (%2)"),
     LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Cartons in the current cas&e:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "case: %1 is more than a %3 case holds before it closes (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Cases on the pa&llet:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "pallet: %1 is more than the pallet holds (%2)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "D&uration, running and standing:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "span: %1 s is longer than an exercise lasts: %5 s to %6 s"),
     QT_TRANSLATE_NOOP("SetUpWindow", "span: %1 s is shorter than an exercise lasts: %5 s to %6 s")},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Standing allo&wed in all:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "standing: %1 s is more than the span of the exercise (%2 s)"), LESS},
    {QT_TRANSLATE_NOOP("SetUpWindow", "Show the forecasts (&help)"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("SetUpWindow", "The par operator acts after:"),
     QT_TRANSLATE_NOOP("SetUpWindow", "par: %1 s is a slower reaction than the par operator may have (%2 s)"),
     LESS},
}};

// Not for LINE or VERSION; problem_text() turns those away before it asks for a row.
const FieldTexts& texts_of(SetUpProblem::Field field) { return FIELD_TEXTS[field_index(field)]; }

// Translates in the context the texts are marked with. The free functions here have no tr() of the
// window, and a text looked up under another context would come back untranslated.
QString say(const char* text) { return QCoreApplication::translate("SetUpWindow", text); }

// What is wrong with the line as a whole, or with its version: these have no row.
QString line_problem_text(const SetUpProblem& p, const QString& value)
{
    using P = SetUpProblem;
    switch (p.kind) {
        case P::NOT_A_SET_UP:
            return say(QT_TRANSLATE_NOOP(
                           "SetUpWindow",
                           "This is no set-up: a set-up is one line that begins with \"tolvane-setup %1\""))
                .arg(SET_UP_VERSION);
        // The limit holds the number of lines here. Passed as the count, it fills %n and picks the
        // plural form.
        case P::LINES:
            return QCoreApplication::translate(
                "SetUpWindow", "This is %n lines; a set-up is one line: copy one of them", nullptr, p.limit);
        // Both arguments go into one arg() call, which fills the places in a single pass. With two
        // calls in a row, a value that holds "%2" would have the limit put into it.
        case P::UNKNOWN:
            return say(QT_TRANSLATE_NOOP("SetUpWindow",
                                         "version: set-ups of version %1 are not known here; this "
                                         "program reads set-ups up to version %2"))
                .arg(value, QString::number(p.limit));
        case P::TWO_SPACES:
            return say(QT_TRANSLATE_NOOP("SetUpWindow",
                                         "version: two spaces in a row before the version; a set-up's "
                                         "words are parted by one space"));
        default:
            return say(QT_TRANSLATE_NOOP("SetUpWindow", "version: \"%1\" is no version number")).arg(value);
    }
}

}  // namespace

QString field_label(SetUpProblem::Field field) { return say(texts_of(field).label); }

// Escapes the value first, so that whatever was pasted stays on one line of the message. Problems
// of the line or its version go to line_problem_text(); the kinds with a sentence of their own
// return from the switch; a value beyond a bound falls through to the field's row in FIELD_TEXTS.
QString problem_text(const SetUpProblem& p)
{
    using P = SetUpProblem;
    const QString value = shown_value(QString::fromStdString(p.value));
    if (p.field == P::LINE || p.field == P::VERSION)
        return line_problem_text(p, value);
    const SetUpField& f = set_up_field(p.field);
    const QString key = QString::fromUtf8(f.key.data(), static_cast<qsizetype>(f.key.size()));
    switch (p.kind) {
        // Two fields take words: the one with the SHOWN grammar, and the mode, which gets the
        // second text. Another field of words would need a branch here, or its problem would be
        // told as one of the mode.
        case P::UNKNOWN:
            if (f.grammar == Grammar::SHOWN)
                return say(QT_TRANSLATE_NOOP("SetUpWindow", "help: \"%1\" is neither shown nor hidden"))
                    .arg(value);
            return say(QT_TRANSLATE_NOOP("SetUpWindow", "mode: \"%1\" is no mode; it is 4-Pack or 1-Pack"))
                .arg(value);
        // One arg() fills both %1: for the key "cases" it reads: cases: the set-up has no "cases="
        // where it belongs.
        case P::MISSING:
            return say(QT_TRANSLATE_NOOP("SetUpWindow", "%1: the set-up has no \"%1=\" where it belongs"))
                .arg(key);
        case P::NOT_A_COUNT:
            if (f.grammar == Grammar::STEPS)
                return say(QT_TRANSLATE_NOOP(
                               "SetUpWindow",
                               "speed: \"%1\" is no number of presses; it is 0, +1 to +15 or -1 to -22"))
                    .arg(value);
            return say(QT_TRANSLATE_NOOP(
                           "SetUpWindow",
                           "%1: \"%2\" is no count; it is a whole number without sign or leading zeros"))
                .arg(key, value);
        case P::LEFT_OVER:
            return say(QT_TRANSLATE_NOOP("SetUpWindow", "The set-up ends with \"%1=\"; \"%2\" follows it"))
                .arg(key, value);
        case P::TWO_SPACES:
            return say(QT_TRANSLATE_NOOP("SetUpWindow",
                                         "%1: two spaces in a row before \"%1=\"; a set-up's "
                                         "words are parted by one space"))
                .arg(key);
        case P::NOT_WITHOUT:
            return say(QT_TRANSLATE_NOOP("SetUpWindow",
                                         "tray: %1 devices in the active tray, where the infeed holds no "
                                         "tray (it is 0 then)"))
                .arg(value);
        default:
            break;
    }
    // The least and most for %5 and %6 come from a fresh set-up with a default goal, not from the
    // one that was read. Among the texts, the span's two are the ones that use them, as its range
    // does not hang on the other fields.
    SetUp empty;
    empty.goal = Goal{};
    // Any kind but MORE_THAN that gets this far is worded as too few. placed() does the filling,
    // since a text may use a few of the six arguments, may skip numbers and may hold a plain % of
    // its own.
    return placed(say(p.kind == P::MORE_THAN ? texts_of(p.field).too_many : texts_of(p.field).too_few),
                  {value, QString::number(p.limit), line_texts::mode(p.mode), key,
                   QString::number(f.least(empty)), QString::number(f.most(empty))});
}

// The box's value is a number of presses, below zero for slower, while its text is a percentage;
// textFromValue() and valueFromText() turn one into the other. When a typed text is not taken as
// it stands, valueFromText() or fixup() leaves the reason in note_, and the window fetches it with
// take_note() once the editing is finished.
SpeedBox::SpeedBox()
{
    setRange(FEWEST_SPEED_STEPS, MOST_SPEED_STEPS);
    setAlignment(Qt::AlignRight);
    // Taken when typed in full (Enter, or on to another field), not at each key.
    setKeyboardTracking(false);
}

namespace {

// A percentage as typed, "121", "121 %", "12,5 %"; none if it is no number.
std::optional<double> percent_of(const QString& text)
{
    // simplified() makes plain spaces of other white space, such as a no-break space before the %,
    // so that one remove() takes them all. A comma is read as the decimal mark: "12,5 %" becomes
    // "12.5".
    QString typed = text.simplified().remove(QLatin1Char(' ')).remove(QLatin1Char('%'));
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double percent = typed.toDouble(&ok);
    return ok && std::isfinite(percent) ? std::optional(percent) : std::nullopt;
}

// The percentages a set-up takes, half a percent beyond each end.
bool within_speeds(double percent)
{
    // The lower end is included and the upper is not, to match std::round(), which takes a half
    // away from zero. Were the ends 10 and 400, 9.5 would round to 10 and be in, while 400.5 would
    // round to 401 and is out.
    return percent >= speed_percent(FEWEST_SPEED_STEPS) - 0.5 &&
           percent < speed_percent(MOST_SPEED_STEPS) + 0.5;
}

}  // namespace

QString SpeedBox::textFromValue(int steps) const { return line_texts::speed(steps); }

int SpeedBox::valueFromText(const QString& text) const
{
    const std::optional<double> percent = percent_of(text);
    // Without a number the present value stays.
    if (!percent)
        return value();
    // The steps are looked up by the ratio to full speed, so 121 % goes in as 1.21.
    const int steps = nearest_speed_steps(*percent / 100);
    // Compares with the percentage the box will show, read back from its own text, and not with
    // the exact speed, which may have more decimals. If the nearest step reads 121 %, a typed
    // 121.4 rounds to 121 and passes without a note, while 125 is noted as taken for 121 %.
    const bool exact = percent_of(line_texts::speed(steps)) == std::round(*percent);
    refused_ = false;
    note_ = exact ? QString()
                  : tr("speed: %1 % is between two presses of 10 %; taken as the nearest, %2")
                        .arg(local_fixed(*percent, *percent == std::round(*percent) ? 0 : 1),
                             line_texts::speed(steps));
    return steps;
}

// Invalid keeps a key from being typed at all; Intermediate lets the text stand for now, but it
// goes to fixup() if the editing ends there. A number out of range has to be Intermediate: on the
// way to "121" the text is "1", which may lie below the least speed.
QValidator::State SpeedBox::validate(QString& text, int&) const
{
    // The % is part of the text here, not a suffix of the spin box, so it has to be let through.
    // Letters and signs are not.
    for (const QChar c : text)
        if (!c.isDigit() && !QStringLiteral(" %.,").contains(c) && !c.isSpace())
            return QValidator::Invalid;
    const std::optional<double> percent = percent_of(text);
    return percent && within_speeds(*percent) ? QValidator::Acceptable : QValidator::Intermediate;
}

// Out of range, or no number: put back, and said why.
void SpeedBox::fixup(QString& text) const
{
    // An emptied field gets its old value back without a message.
    if (text.simplified().isEmpty())
        return;
    // The text is left unchanged on purpose: the spin box then does not read it again and returns
    // to its previous value.
    refused_ = true;
    note_ = tr("speed: %1 is outside the speeds a set-up takes, %2 to %3")
                .arg(text.simplified(), line_texts::speed(FEWEST_SPEED_STEPS),
                     line_texts::speed(MOST_SPEED_STEPS));
}

// Empties the note as it hands it over. A spin box can finish editing twice for one entry, at
// Enter and again when it loses the focus, and the second time there is nothing left to say.
QString SpeedBox::take_note() { return std::exchange(note_, QString()); }

// Keeps a reference to `live`, which must outlive the window. `apply` returns whether the set-up
// was taken. The widgets are all built before the first show_set_up(), because that ends in
// follow(), which reads the goal's box and writes to the outcome and message labels.
SetUpWindow::SetUpWindow(LiveRun& live, std::function<bool(const SetUp&)> apply,
                         std::function<void(const SetUp&)> exercise, const QList<QAction*>& commands,
                         QWidget* parent)
    : QDialog(parent), live_(live), apply_(std::move(apply)), exercise_(std::move(exercise))
{
    setWindowTitle(tr("Set Up the Line - Tolvane Simulator"));
    setObjectName(QStringLiteral("set_up"));
    setModal(false);
    // The fields scroll where the screen is too small for them; the buttons
    // stay in view below.
    auto* window_layout = new QVBoxLayout(this);
    auto* scroll = new FittingScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    window_layout->addWidget(scroll);
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);

    build_fields(outer);
    outer->addWidget(build_goal());

    // What it will do, worked out as it is edited; and what a paste found.
    outcome_ = new QLabel;
    outcome_->setObjectName(QStringLiteral("outcome"));
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    outcome_->setAccessibleDescription(tr("What the set-up will do"));
    outer->addWidget(outcome_);
    // A refusal stands out from what was done: the style's warning sign
    // before it, in the warning colour.
    auto* message_row = new QHBoxLayout;
    refused_sign_ = new QLabel;
    const int sign = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    refused_sign_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(sign));
    refused_sign_->setAccessibleName(tr("Refused"));
    refused_sign_->hide();
    message_row->addWidget(refused_sign_, 0, Qt::AlignTop);
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    // Messages quote what was typed or pasted. Left to guess the format, the label would render a
    // value with tags in it as rich text.
    message_->setTextFormat(Qt::PlainText);
    message_row->addWidget(message_, 1);
    outer->addLayout(message_row);

    scroll->setWidget(content);
    window_layout->addLayout(build_buttons());

    // Added to this window too, so that any shortcuts the commands have work while it is the
    // active one.
    addActions(commands);
    // The set-up in force, however applied; a set-up offered and refused.
    QObject::connect(&live_, &LiveRun::set_up_changed, this, [this] { show_set_up(live_.line().set_up); });
    QObject::connect(&live_, &LiveRun::set_up_refused, this,
                     [this](const QString& why) { show_message(why, true); });
    show_set_up(live_.line().set_up);
    new ScreenFit(*this, [this](QSize) { return sizeHint(); });
}

// The typed fields finish their editing as the window closes, when what
// they would say it in is going.
SetUpWindow::~SetUpWindow()
{
    // The spin boxes are children, deleted by the base class after this class's own members are
    // gone. One that loses the focus then would still emit editingFinished. Entries without a spin
    // box are null.
    for (QSpinBox* field : fields_)
        if (field)
            QObject::disconnect(field, nullptr, this, nullptr);
}

// The starting points, the mode, the speed and a field for each level.
void SetUpWindow::build_fields(QVBoxLayout* outer)
{
    // A ready starting point fills in its levels, the defaults theirs; the
    // mode and speed stay.
    starting_point_ = new QComboBox;
    // The order of the entries is relied on: 0 is an own set-up, 1 the defaults, and from 2 on the
    // presets, so entry 2 is PRESETS[0]. follow() counts the same way when it picks the entry to
    // show.
    starting_point_->addItem(tr("Own set-up"));
    starting_point_->addItem(tr("Defaults"));
    for (const Preset& preset : PRESETS)
        starting_point_->addItem(line_texts::translated(preset.name));
    auto* from = new QHBoxLayout;
    auto* from_label = new QLabel(tr("Start &from:"));
    from_label->setBuddy(starting_point_);
    from->addWidget(from_label);
    from->addWidget(starting_point_);
    from->addStretch();
    outer->addLayout(from);
    // activated comes from the user's choice and not from setCurrentIndex(), so follow() can move
    // the box to another entry without filling in the fields again. Choosing the own set-up
    // changes nothing.
    QObject::connect(starting_point_, &QComboBox::activated, this, [this](int index) {
        if (index == 1)
            show_set_up(with_levels(set_up(), SetUp{}));
        else if (index > 1)
            show_set_up(with_levels(set_up(), PRESETS[static_cast<std::size_t>(index - 2)].levels));
    });

    // A field for each of the set-up's, in the order of its line of text.
    form_ = new QFormLayout;
    outer->addLayout(form_);
    // The goal's fields are in the same table but get their rows in build_goal().
    for (std::size_t i = 0; i < SET_UP_FIELD_COUNT; ++i) {
        const SetUpField& f = SET_UP_FIELDS[i];
        if (f.grammar == Grammar::MODE) {
            auto* mode_row = new QHBoxLayout;
            auto* modes = new QButtonGroup(this);
            for (std::size_t m = 0; m < modes_.size(); ++m) {
                modes_[m] = new QRadioButton(line_texts::mode(PACK_MODES[m]));
                modes->addButton(modes_[m]);
                mode_row->addWidget(modes_[m]);
                // A change of mode toggles both buttons, one off and one on, so follow() is called
                // for each.
                QObject::connect(modes_[m], &QRadioButton::toggled, this, [this] { follow(); });
            }
            mode_row->addStretch();
            auto* mode_label = new QLabel(field_label(f.field));
            // The row is a layout, which cannot take the focus, so the label's shortcut key leads
            // to the first button.
            mode_label->setBuddy(modes_[0]);
            form_->addRow(mode_label, mode_row);
            // The mode has no spin box and its entry in fields_ stays null, which is why the loops
            // over fields_ test each entry.
            continue;
        }
        QSpinBox* box = nullptr;
        if (f.grammar == Grammar::STEPS) {
            auto* speed = new SpeedBox;
            speed->setToolTip(tr("The speed, as the presses of Speed +10% or Speed -10% give it"));
            // Said when editing is finished and not on valueChanged: the change of value comes
            // first and runs follow(), which clears the message and would wipe out the note.
            QObject::connect(speed, &QSpinBox::editingFinished, this, [this, speed] {
                if (const QString said = speed->take_note(); !said.isEmpty())
                    show_message(said, speed->refused());
            });
            box = speed;
        } else {
            box = new QSpinBox;
            box->setAlignment(Qt::AlignRight);
        }
        form_->addRow(field_label(f.field), box);
        add_field(f, box);
    }
}

// A number field of the table's, in its row.
void SetUpWindow::add_field(const SetUpField& f, QSpinBox* box)
{
    box->setObjectName(QString::fromUtf8(f.key.data(), static_cast<qsizetype>(f.key.size())));
    // A first range, before the connection below: setRange() may move the value, and follow()
    // would then run before the goal's box and the labels exist. fit_ranges() later sets the range
    // that goes with the set-up being edited.
    box->setRange(f.least(SetUp{}), f.most(SetUp{}));
    QObject::connect(box, &QSpinBox::valueChanged, this, [this] { follow(); });
    // Kept at the field's place in the table, so that fields_[i] and SET_UP_FIELDS[i] are the same
    // field wherever the two are walked together.
    fields_[field_index(f.field)] = box;
}

// Defaults, From the Line, Copy, Paste; Apply and Close.
QHBoxLayout* SetUpWindow::build_buttons()
{
    auto* buttons = new QHBoxLayout;
    auto* defaults = new QPushButton(tr("&Defaults"));
    defaults->setToolTip(tr("Fill in the line's start values, at 100 %, in 4-Pack"));
    auto* from_line = new QPushButton(tr("From the Li&ne"));
    from_line->setToolTip(tr("Fill in the line as it stands now"));
    auto* copy = new QPushButton(tr("Copy"));
    copy->setToolTip(tr("Copy this set-up as a line of text"));
    auto* paste = new QPushButton(tr("Paste"));
    paste->setToolTip(tr("Fill in the set-up on the clipboard"));
    auto* exercise = new QPushButton(tr("Start E&xercise"));
    exercise->setToolTip(
        tr("Apply this set-up and start an exercise from it: its goal, the trainee the operator"));
    auto* apply_button = new QPushButton(tr("&Apply"));
    apply_button->setToolTip(tr("Make this the line's set-up, and put the line in its state: a new run"));
    apply_button->setDefault(true);
    auto* close = new QPushButton(tr("Close"));
    for (QPushButton* b : {defaults, from_line, copy, paste})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(exercise);
    buttons->addWidget(apply_button);
    buttons->addWidget(close);
    // Defaults, From the Line and Paste fill in this window alone; the line is not touched until
    // Apply or Start Exercise.
    QObject::connect(defaults, &QPushButton::clicked, this, [this] { show_set_up(SetUp{}); });
    QObject::connect(from_line, &QPushButton::clicked, this,
                     [this] { show_set_up(set_up_of(live_.line())); });
    // `this->` is needed here and for paste: the local buttons of the same names hide the methods.
    QObject::connect(copy, &QPushButton::clicked, this, [this] { this->copy(); });
    QObject::connect(paste, &QPushButton::clicked, this, [this] { this->paste(); });
    QObject::connect(apply_button, &QPushButton::clicked, this, [this] {
        // The message comes after the call, because a set-up that is applied comes back through
        // set_up_changed to show_set_up(), which clears the message. When the set-up is not taken
        // nothing is said here, so a reason shown through set_up_refused stays.
        if (apply_(set_up()))
            show_message(tr("Applied: %1").arg(line_texts::set_up_title(set_up())));
    });
    QObject::connect(exercise, &QPushButton::clicked, this, [this] { exercise_(set_up()); });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::close);
    return buttons;
}

SetUp SetUpWindow::set_up() const
{
    SetUp s;
    s.mode = modes_[1]->isChecked() ? PackMode::ONE_PACK : PackMode::FOUR_PACK;
    // The goal is made before the numbers are read, so that the span, the standing and the par
    // have one to go into. The help is a check box, outside fields_, and is read here.
    if (goal_->isChecked())
        s.goal = Goal{.help = help_->isChecked()};
    // All the numbers go in before any field is asked whether it applies, since the answer depends
    // on the others. With no trays at the infeed and 5 still standing in the active tray's box,
    // the second loop makes the 5 a 0.
    for (std::size_t i = 0; i < SET_UP_FIELDS.size(); ++i)
        if (fields_[i])
            set_number(SET_UP_FIELDS[i], s, fields_[i]->value());
    // A field that does not apply (the active tray without trays) is none.
    for (const SetUpField& f : SET_UP_FIELDS)
        if (f.applies && !f.applies(s))
            set_number(f, s, 0);
    return s;
}

// Each field's range, as the set-up has them (the current carton's by its
// mode, the standing allowed by the span); a field that does not apply to it
// is disabled.
void SetUpWindow::fit_ranges(const SetUp& s)
{
    for (std::size_t i = 0; i < SET_UP_FIELDS.size(); ++i) {
        const SetUpField& f = SET_UP_FIELDS[i];
        if (!fields_[i])
            continue;
        // A value outside the new range is pulled to its nearest end: a 3 becomes 0 when the most
        // drops to 0. That emits valueChanged, which leads back to follow() unless showing_ is
        // set.
        fields_[i]->setRange(f.least(s), f.most(s));
        fields_[i]->setEnabled(!f.applies || f.applies(s));
    }
}

void SetUpWindow::show_set_up(const SetUp& s)
{
    // Each value set below emits a change. While the flag is up follow() ignores them, as it would
    // read a mix of the old set-up and the new one; it runs once at the end, when all the fields
    // are in place.
    showing_ = true;
    modes_[mode_index(s.mode)]->setChecked(true);
    goal_->setChecked(s.goal.has_value());
    show_fields(s);
    showing_ = false;
    follow();
}

// The set-up's fields, its goal's among them: its own, else the one an
// exercise from it takes.
void SetUpWindow::show_fields(const SetUp& s)
{
    // Called by show_set_up() with the flag already up, and by follow() with it down. Putting back
    // what was there, rather than false, keeps the first caller's guard in place.
    const bool was = showing_;
    showing_ = true;
    SetUp shown = s;
    shown.goal = goal_of(s);
    // The ranges go before the values: a box whose most is still 3 would cut a new value of 5 down
    // to 3.
    fit_ranges(shown);
    for (std::size_t i = 0; i < SET_UP_FIELDS.size(); ++i)
        if (fields_[i])
            fields_[i]->setValue(number_in(SET_UP_FIELDS[i], shown).value_or(0));
    help_->setChecked(shown.goal->help);
    showing_ = was;
}

// An exercise's goal: the set-up's own, where it has one; else, shown but
// not to be edited, its starting point's, which an exercise then takes.
QGroupBox* SetUpWindow::build_goal()
{
    goal_ = new QGroupBox(tr("Its own exercise &goal"));
    goal_->setCheckable(true);
    goal_->setToolTip(
        tr("An exercise from this set-up keeps to this goal; without one of its own it "
           "takes its starting point's"));
    auto* form = new QFormLayout(goal_);
    auto* span = new DurationBox(QStringLiteral("span"), SHORTEST_SPAN, LONGEST_SPAN, 60);
    span->setToolTip(tr("The exercise's span of line time: typed in min, h or s (\"90 s\", \"1 h 30 min\")"));
    // DurationBox keeps what was wrong with a typed text until it is fetched here, once editing is
    // finished, as the speed's box does with its note.
    QObject::connect(span, &QSpinBox::editingFinished, this, [this, span] {
        if (const QString problem = span->take_problem(); !problem.isEmpty())
            show_message(problem, true);
    });
    form->addRow(field_label(SetUpProblem::SPAN), span);
    add_field(set_up_field(SetUpProblem::SPAN), span);
    auto* standing = new QSpinBox;
    standing->setSuffix(tr(" s", "seconds"));
    standing->setAlignment(Qt::AlignRight);
    form->addRow(field_label(SetUpProblem::STANDING), standing);
    add_field(set_up_field(SetUpProblem::STANDING), standing);
    help_ = new QCheckBox(field_label(SetUpProblem::HELP));
    help_->setToolTip(
        tr("The boxes' countdowns, the coming stops, F7 and what screen readers are told of them"));
    form->addRow(help_);
    auto* par = new ReactionBox(Goal{}.par_reaction);
    par->setAlignment(Qt::AlignRight);
    par->setAccessibleName(tr("The par operator's reaction time"));
    form->addRow(field_label(SetUpProblem::PAR), par);
    add_field(set_up_field(SetUpProblem::PAR), par);
    // The help has no number, so add_field() has not connected it.
    QObject::connect(help_, &QCheckBox::toggled, this, [this] { follow(); });
    QObject::connect(goal_, &QGroupBox::toggled, this, [this] { follow(); });
    return goal_;
}

// The fields keep to the line's rules as they change (the active tray from 1
// where there are trays, the carton and case below the mode's ratio); the
// starting point and what the set-up will do follow them.
void SetUpWindow::follow()
{
    // The fields are being filled in by the window itself; show_set_up() calls again when it is
    // done.
    if (showing_)
        return;
    const SetUp s = set_up();
    // Without a goal of its own, the starting point's.
    if (!goal_->isChecked())
        show_fields(s);
    else
        fit_ranges(s);
    // The set-up matches a starting point if putting that point's levels into it changes nothing,
    // whatever its mode and speed. The loop runs to its end, so a preset is chosen over the
    // defaults, and the last of several equal presets over the others.
    int point = with_levels(s, SetUp{}) == s ? 1 : 0;
    for (std::size_t i = 0; i < PRESETS.size(); ++i)
        if (with_levels(s, PRESETS[i].levels) == s)
            point = static_cast<int>(i) + 2;
    starting_point_->setCurrentIndex(point);
    outcome_->setText(outcome());
    // Any edit clears the last message. Code that fills in the fields and has something to report
    // must therefore show it afterwards.
    show_message({});
}

QString SetUpWindow::outcome() const
{
    // Tried out on a line of its own, so the running one is not disturbed.
    PackagingLine line;
    line.apply(set_up());
    const StopTimes times = stop_times(line, 0, INFINITY);
    const bool approximate = stop_limits(line).approximate;
    auto when = [approximate](double seconds) {
        return approximate ? tr("about %1").arg(line_texts::duration(seconds))
                           : line_texts::duration(seconds);
    };
    // Relies on `order` having the soonest stop first: if that one has no time, none is taken to
    // come. `seconds` is indexed by the reason itself, not by its place in `order`.
    const StopReason first = times.order[0];
    const Supply& stops = supply(first);
    if (!times.seconds[static_cast<std::size_t>(first)])
        return tr("Started, the line does not stop at this speed.");
    QString text = tr("Started, it stops after %1: %2, %3.")
                       .arg(when(*times.seconds[static_cast<std::size_t>(first)]),
                            line_texts::translated(stops.caption), line_texts::status(first));
    QStringList then;
    // From the second on, as the first has its own sentence. Reasons without a time are left out,
    // and with none left the second sentence is too.
    for (std::size_t k = 1; k < times.order.size(); ++k) {
        const auto i = static_cast<std::size_t>(times.order[k]);
        if (times.seconds[i])
            then.append(
                tr("%1 after %2", "a box, when it would stop the line")
                    .arg(line_texts::translated(supply(times.order[k]).caption), when(*times.seconds[i])));
    }
    if (!then.isEmpty())
        text += QLatin1Char(' ') +
                tr("Then, each as it would stop the line: %1.").arg(then.join(QStringLiteral(", ")));
    return text;
}

void SetUpWindow::copy()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(write_set_up(set_up())));
    show_message(tr("Copied: %1").arg(line_texts::set_up_title(set_up())));
}

void SetUpWindow::paste()
{
    // Gives either a set-up or the problem that kept it from being read. On a problem the fields
    // are left as they were.
    const auto read = read_set_up(QGuiApplication::clipboard()->text().toStdString());
    if (const auto* problem = std::get_if<SetUpProblem>(&read)) {
        show_message(problem_text(*problem), true);
        return;
    }
    // Filled in before the message is shown, since follow() clears it. The title is made from
    // set_up(), so it names what the fields now hold.
    show_set_up(std::get<SetUp>(read));
    show_message(tr("Pasted: %1").arg(line_texts::set_up_title(set_up())));
}

QString SetUpWindow::message() const { return message_->text(); }

// isVisible() would be false whenever the window itself is hidden; this asks whether the sign
// would show with the window.
bool SetUpWindow::refused() const { return refused_sign_->isVisibleTo(this); }

void SetUpWindow::show_message(const QString& text, bool refused)
{
    message_->setText(text);
    // An empty palette drops the warning colour and goes back to the inherited one. The refusal is
    // also given by the sign and the accessible description, so it does not rest on colour alone.
    message_->setPalette(refused ? text_on_window(palette(), warning_colour) : QPalette());
    message_->setAccessibleDescription(refused ? tr("Refused") : QString());
    refused_sign_->setVisible(refused);
}
