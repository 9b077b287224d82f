// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "constants.h"
#include "forecast.h"

namespace {

// Refuses a field's claim to a key, so that the shortcut it is of runs.
class KeyLeaver : public QObject {
public:
    KeyLeaver(QWidget* field, QKeySequence::StandardKey key) : QObject(field), key_(key) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !static_cast<QKeyEvent*>(event)->matches(key_))
            return false;
        event->ignore();
        return true;  // unclaimed: the window's shortcut runs
    }

private:
    QKeySequence::StandardKey key_;
};

}  // namespace

void leave_key_to_window(QWidget* field, QKeySequence::StandardKey key)
{
    field->installEventFilter(new KeyLeaver(field, key));
}

ReactionBox::ReactionBox(double seconds)
{
    setRange(0, static_cast<int>(tolvane::SLOWEST_REACTION));
    setSingleStep(10);
    setValue(static_cast<int>(seconds));
    setSuffix(QCoreApplication::translate("TolvaneSimulator", " s", "seconds"));
    setAccessibleName(QCoreApplication::translate("TolvaneSimulator", "Operator's reaction time"));
    setToolTip(QCoreApplication::translate("TolvaneSimulator",
                                           "How long the operator takes to act once called for"));
}

void ReactionBox::show_seconds(double seconds)
{
    const QSignalBlocker quiet(this);
    setValue(static_cast<int>(seconds));
}

DurationBox::DurationBox(const QString& key, int least, int most, int unit) : key_(key), unit_(unit)
{
    setRange(least, most);
    setSingleStep(unit);
    setAlignment(Qt::AlignRight);
    // Taken when typed in full (Enter, or on to another field), not at each key.
    setKeyboardTracking(false);
}

QString DurationBox::textFromValue(int seconds) const
{
    return QString::fromStdString(tolvane::short_duration(seconds));
}

// The shift in the user's words too ("3 Schichten").
std::optional<double> DurationBox::seconds_of(const QString& text) const
{
    QString typed = text.simplified();
    for (const char* word :
         {QT_TRANSLATE_NOOP("DurationBox", "shifts"), QT_TRANSLATE_NOOP("DurationBox", "shift")})
        typed.replace(
            QRegularExpression(
                QStringLiteral("\\b%1\\b")
                    .arg(QRegularExpression::escape(QCoreApplication::translate("DurationBox", word))),
                QRegularExpression::CaseInsensitiveOption),
            QString::fromLatin1(word));
    return tolvane::read_duration(typed.toStdString(), unit_);
}

int DurationBox::valueFromText(const QString& text) const
{
    const std::optional<double> seconds = seconds_of(text);
    return seconds ? static_cast<int>(std::lround(*seconds)) : value();
}

QValidator::State DurationBox::validate(QString& text, int&) const
{
    const std::optional<double> seconds = seconds_of(text);
    return seconds && *seconds >= minimum() - 0.5 && *seconds < maximum() + 0.5 ? QValidator::Acceptable
                                                                                : QValidator::Intermediate;
}

// The text could not be taken: why, for its owner to say.
void DurationBox::fixup(QString& text) const
{
    const std::optional<double> seconds = seconds_of(text);
    const QString value = text.simplified();
    const QString range = QStringLiteral("%1 - %2").arg(textFromValue(minimum()), textFromValue(maximum()));
    if (!seconds)
        problem_ = QCoreApplication::translate(
                       "DurationBox",
                       "%1: \"%2\" is no duration; it is a number with its unit (d, h, min, s, "
                       "shifts), from %3")
                       .arg(key_, value, range);
    else
        problem_ = QCoreApplication::translate("DurationBox", "%1: %2 is outside %3").arg(key_, value, range);
}

// One second below the most has every unit below the largest: "23 h 59 min
// 59 s", the longest text; a spin box asks for room for its bounds' alone.
QSize DurationBox::wide_enough(QSize size) const
{
    const QFontMetrics metrics = fontMetrics();
    const int bounds = std::max(metrics.horizontalAdvance(textFromValue(minimum())),
                                metrics.horizontalAdvance(textFromValue(maximum())));
    size.rwidth() += std::max(0, metrics.horizontalAdvance(textFromValue(maximum() - 1)) - bounds);
    return size;
}

QSize DurationBox::sizeHint() const { return wide_enough(QSpinBox::sizeHint()); }

QSize DurationBox::minimumSizeHint() const { return wide_enough(QSpinBox::minimumSizeHint()); }

QString DurationBox::take_problem() { return std::exchange(problem_, QString()); }
