// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include "forecast.h"
#include "operator.h"
#include "screen_fit.h"
#include "supplies.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QVBoxLayout>

QSize ElidingLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    size.setWidth(std::clamp(size.width(), std::min(usual_, cap_), cap_));
    return size;
}

// Never less than its text, up to the cap: a row wraps before a figure is cut.
QSize ElidingLabel::minimumSizeHint() const { return sizeHint(); }

void ElidingLabel::set_full_text(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    setToolTip(fontMetrics().horizontalAdvance(text) > std::min(cap_, width()) ? text : QString());
}

bool RowArrows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if ((k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (k == Qt::Key_Up || k == Qt::Key_Down)
        return true;  // a row has no up or down
    const bool right = k == Qt::Key_Right;
    auto* button = static_cast<QWidget*>(watched);
    QList<QWidget*> row;
    for (QWidget* w : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w == button || (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
            row.append(w);
    const bool forward = right != (button->layoutDirection() == Qt::RightToLeft);
    const qsizetype next = row.indexOf(button) + (forward ? 1 : -1);
    if (next >= 0 && next < row.size())
        row[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = whole_words_ ? elided_words(fontMetrics(), text(), room.width())
                                       : fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

QString elided_words(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    for (qsizetype end = text.lastIndexOf(QLatin1Char(' ')); end > 0;
         end = text.lastIndexOf(QLatin1Char(' '), end - 1)) {
        QString shown = text.left(end);
        while (shown.endsWith(QLatin1Char(',')) || shown.endsWith(QLatin1Char(':')) ||
               shown.endsWith(QLatin1Char(';')))
            shown.chop(1);
        shown += ellipsis;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

LevelBar::LevelBar()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QLatin1String(LEVEL_BAR_NAME));  // its role to screen readers
}

void LevelBar::set_level(int value, int maximum)
{
    value = std::min(value, maximum);
    if (value == value_ && maximum == maximum_)
        return;
    value_ = value;
    maximum_ = maximum;
    update();
}

// The style's progress bar's size, as QProgressBar works it out.
QSize LevelBar::sizeHint() const
{
    ensurePolished();
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    option.maximum = maximum_;
    option.progress = value_;
    const QFontMetrics metrics = fontMetrics();
    const int chunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &option, this);
    const QSize contents(std::max(9, chunk) * 7 + metrics.horizontalAdvance(QLatin1Char('0')) * 4,
                         metrics.height() + 8);
    QSize size = style()->sizeFromContents(QStyle::CT_ProgressBar, &option, contents, this);
    size.setHeight(std::max(size.height(), metrics.height()));
    return size;
}

QSize LevelBar::minimumSizeHint() const { return sizeHint(); }

void LevelBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, palette().color(QPalette::Mid));
    const QRect inside = all.adjusted(1, 1, -1, -1);
    const qint64 span = std::max(maximum_, 0);
    const qint64 level = std::clamp<qint64>(value_, 0, span);
    const int filled = span > 0 ? static_cast<int>(level * inside.width() / span) : 0;
    painter.fillRect(QRect(inside.topLeft(), QSize(filled, inside.height())),
                     palette().color(QPalette::Highlight));
    painter.fillRect(inside.adjusted(filled, 0, 0, 0), palette().color(QPalette::Base));
}

QString local_fixed(double value, int decimals)
{
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return QString::fromStdString(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

ModeRadio::ModeRadio(const QString& text, bool checked, std::function<void()> chosen) : QRadioButton(text)
{
    setChecked(checked);
    chosen_ = std::move(chosen);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chosen_();
    });
    // A click that selected the button was reported as the selection; one on
    // the button already selected changes nothing and is reported here.
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (!selected_by_click_)
            chosen_();
        selected_by_click_ = false;
    });
}

// Called by a click (from the mouse, Space or an arrow key) that selects the
// button, which then reports itself as clicked; and by the button group
// unselecting the button, with no click.
void ModeRadio::nextCheckState()
{
    if (!isChecked())
        selected_by_click_ = true;
    QRadioButton::nextCheckState();
}

QSize FittingScrollArea::sizeHint() const
{
    // QScrollArea caps its hint at a few dozen lines of text.
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

FlowRow::~FlowRow()
{
    for (const Entry& entry : items_)
        delete entry.item;
}

void FlowRow::add(QWidget* widget, int gap_before, bool at_right)
{
    addChildWidget(widget);
    items_.push_back({new QWidgetItem(widget), gap_before, at_right});
    invalidate();
}

void FlowRow::addItem(QLayoutItem* item) { items_.push_back({item, 0, false}); }

QLayoutItem* FlowRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* FlowRow::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)].item;
    items_.erase(items_.begin() + index);
    return item;
}

int FlowRow::height_for(int width) const { return arrange(QRect(0, 0, width, 0), false); }

// As wide as all on one line, as high as the width it has needs.
QSize FlowRow::sizeHint() const
{
    int width = 0;
    for (const Entry& entry : items_)
        if (!entry.item->isEmpty())
            width += (width > 0 ? entry.gap : 0) + entry.item->sizeHint().width();
    const QMargins m = contentsMargins();
    width += m.left() + m.right();
    return QSize(width, height_for(width_ > 0 ? width_ : width));
}

// As wide as the widest widget, on a line of its own.
QSize FlowRow::minimumSize() const
{
    int width = 0;
    for (const Entry& entry : items_)
        if (!entry.item->isEmpty())
            width = std::max(width, entry.item->minimumSize().width());
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), sizeHint().height());
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    width_ = rect.width();
    // A new number of lines: the layouts above ask again, once this one is done.
    if (const int height = arrange(rect, true); height != height_) {
        height_ = height;
        if (QWidget* row = parentWidget())
            QMetaObject::invokeMethod(
                row, [row] { row->updateGeometry(); }, Qt::QueuedConnection);
    }
}

int FlowRow::arrange(const QRect& rect, bool apply) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    // The lines, as runs of items, each line as tall as its tallest.
    struct Line {
        std::size_t first;
        std::size_t end;
        int height;
    };
    std::vector<Line> lines;
    int x = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Entry& entry = items_[i];
        if (entry.item->isEmpty())
            continue;
        const QSize hint = entry.item->sizeHint();
        const int gap = x > 0 ? entry.gap : 0;
        if (lines.empty() || (x > 0 && x + gap + hint.width() > room.width())) {
            lines.push_back({i, i + 1, hint.height()});
            x = hint.width();
            continue;
        }
        x += gap + hint.width();
        lines.back().end = i + 1;
        lines.back().height = std::max(lines.back().height, hint.height());
    }
    int y = room.y();
    const int spacing = 5;  // between lines
    for (const Line& line : lines) {
        x = room.x();
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Entry& entry = items_[i];
            if (entry.item->isEmpty())
                continue;
            const QSize hint = entry.item->sizeHint();
            if (x > room.x())
                x += entry.gap;
            if (entry.at_right)
                x = std::max(x, room.x() + room.width() - hint.width());
            const int width = std::min(hint.width(), room.x() + room.width() - x);
            if (apply)
                entry.item->setGeometry(
                    QRect(x, y + (line.height - hint.height()) / 2, width, hint.height()));
            x += hint.width();
        }
        y += line.height + spacing;
    }
    const QMargins m = contentsMargins();
    return (lines.empty() ? 0 : y - spacing - room.y()) + m.top() + m.bottom();
}

Readout::Readout(const QStringList& longest) : longest_(longest)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
    measure();
}

// What would show behind it: the background of the nearest widget that
// fills one (the window, or what the style has fill it), then its group
// box's frame as the style draws it, with the box's own option (its title
// never reaches a readout).
void Readout::paint_behind(QPainter& painter) const
{
    const QWidget* filled = parentWidget();
    while (filled && !filled->isWindow() && !filled->autoFillBackground())
        filled = filled->parentWidget();
    if (filled) {
        painter.setBrushOrigin(-mapTo(filled, QPoint()));
        painter.fillRect(rect(), filled->palette().brush(filled->backgroundRole()));
    }
    const auto* box = qobject_cast<const QGroupBox*>(parentWidget());
    if (!box)
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.state &= ~QStyle::State_MouseOver;  // a box that is not checkable shows no hover
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(option);
    frame.features = option.features;
    frame.lineWidth = option.lineWidth;
    frame.midLineWidth = option.midLineWidth;
    frame.rect = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    painter.save();
    painter.translate(-pos());
    box->style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, box);
    painter.restore();
}

QSize Readout::sizeHint() const
{
    // Only the counts change, and no digit is wider than the one measured.
    return text().size() <= widest_ ? hint_ : QLabel::sizeHint().expandedTo(hint_);
}

QSize Readout::minimumSizeHint() const
{
    return text().size() <= widest_ ? minimum_ : QLabel::minimumSizeHint().expandedTo(minimum_);
}

void Readout::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::PaletteChange)
        measure();
}

bool Readout::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        measure();
    return handled;
}

void Readout::paintEvent(QPaintEvent* event)
{
    if (!text().contains(QLatin1Char('\n'))) {
        {
            QPainter behind(this);
            paint_behind(behind);
        }
        QLabel::paintEvent(event);
        return;
    }
    // The lines centred on each other as their longest texts in normal use
    // (every digit the widest) would be, at the left; each line starts where
    // its longest would, so that it stands still as its figures change.
    QPainter painter(this);
    paint_behind(painter);
    const QRect room = contentsRect();
    const QStringList lines = text().split(QLatin1Char('\n'));
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.lineSpacing() * static_cast<int>(lines.size());
    int y = room.top() + (room.height() - height) / 2;
    int block = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        block = std::max(block, longest_line(i));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(room.left() + (block - longest_line(i)) / 2, y, room.width(), metrics.lineSpacing());
        style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                              lines[i], foregroundRole());
        y += metrics.lineSpacing();
    }
}

int Readout::longest_line(qsizetype line) const
{
    return line < longest_lines_.size() ? longest_lines_[line] : 0;
}

// The label's own size hints for the longest texts with the widest digits.
void Readout::measure()
{
    const QFontMetrics metrics = fontMetrics();
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    const QString shown = text();
    hint_ = minimum_ = QSize();
    widest_ = 0;
    longest_lines_.clear();
    for (QString longest : longest_) {
        for (QChar& c : longest)
            if (c.isDigit())
                c = widest;
        setText(longest);
        const QStringList lines = longest.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (longest_lines_.size() <= i)
                longest_lines_.append(0);
            longest_lines_[i] = std::max(longest_lines_[i], metrics.horizontalAdvance(lines[i]));
        }
        hint_ = hint_.expandedTo(QLabel::sizeHint());
        minimum_ = minimum_.expandedTo(QLabel::minimumSizeHint());
        widest_ = std::max(widest_, longest.size());
    }
    setText(shown);
    setFixedSize(sizeHint());
}

void Readout::show_text(const QString& text)
{
    setText(text);
    // A text past its longest in normal use (a waiting case's count) takes
    // more room, and one back within it the room measured.
    if (sizeHint() != maximumSize())
        setFixedSize(sizeHint());
}

namespace {

double luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QColor readable_colour(int hue, const QColor& background)
{
    constexpr double WANTED = 4.5;
    // Black and white have equal contrast with a background of this luminance.
    const bool dark = luminance(background) < 0.1791;
    // Step the lightness of one colour away from the background until it reads.
    QColor best;
    double best_ratio = 0;
    for (int lightness = dark ? 140 : 120; lightness >= 0 && lightness <= 255; lightness += dark ? 5 : -5) {
        const QColor colour = QColor::fromHsl(hue, 220, lightness);
        const double ratio = contrast_ratio(colour, background);
        if (ratio >= WANTED)
            return colour;
        if (ratio > best_ratio) {
            best = colour;
            best_ratio = ratio;
        }
    }
    return best;
}

}  // namespace

QColor warning_colour(const QColor& background) { return readable_colour(4, background); }

QColor caution_colour(const QColor& background) { return readable_colour(32, background); }

QColor also_colour(const QColor& background) { return readable_colour(275, background); }

QPalette text_on_window(const QPalette& window, QColor (*colour)(const QColor& background))
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour(window.color(group, QPalette::Window)));
    return palette;
}

QColor readable_text(const QColor& preferred, const QColor& behind)
{
    if (contrast_ratio(preferred, behind) >= 4.5)
        return preferred;
    return contrast_ratio(Qt::black, behind) > contrast_ratio(Qt::white, behind) ? QColor(Qt::black)
                                                                                 : QColor(Qt::white);
}

QPalette readable_palette(QPalette palette, std::initializer_list<QPalette::ColorGroup> groups)
{
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> PAIRS[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (QPalette::ColorGroup group : groups)
        for (const auto& [text, behind] : PAIRS) {
            const QColor background = palette.color(group, behind);
            if (contrast_ratio(palette.color(group, text), background) < 4.5)
                palette.setColor(group, text,
                                 readable_text(palette.color(QPalette::Active, text), background));
        }
    return palette;
}

namespace {

// Sets a window's palette from the application's, its text kept readable,
// now and whenever the application's palette changes.
class ReadableText : public QObject {
public:
    explicit ReadableText(QWidget& window) : QObject(&window), window_(window)
    {
        apply();
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        window_.setPalette(
            readable_palette(QApplication::palette(&window_), {QPalette::Active, QPalette::Inactive}));
    }
    QWidget& window_;
};

}  // namespace

void keep_text_readable(QWidget& window) { new ReadableText(window); }

namespace {

// The widgets whose description is worked out on demand.
QHash<const QObject*, std::function<QString()>>& describers()
{
    static QHash<const QObject*, std::function<QString()>> all;
    return all;
}

class DescribedOnDemand : public QAccessibleWidget {
public:
    DescribedOnDemand(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const auto found = describers().constFind(object());
            if (found != describers().constEnd())
                return (*found)();
        }
        if (t == QAccessible::Name)
            if (const auto* box = qobject_cast<const QGroupBox*>(object()))
                return box->title();
        return QAccessibleWidget::text(t);
    }
};

// A level bar: a progress bar with a value to give when asked.
class LevelBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LevelBarAccessible(LevelBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // a level is the line's to set
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    LevelBar* bar() const { return static_cast<LevelBar*>(widget()); }
};

QAccessibleInterface* role_by_name(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String(STATUS_LINE_NAME))
        return new DescribedOnDemand(widget, QAccessible::StatusBar);
    if (name == QLatin1String(STOP_NOTICE_NAME) || name == QLatin1String(WARNING_NOTICE_NAME) ||
        name == QLatin1String(NOTICE_NAME))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (name == QLatin1String(RUN_RECORD_NAME))  // a plain widget, shown as a window of its own
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (name == QLatin1String(LEVEL_BAR_NAME))
        return new LevelBarAccessible(static_cast<LevelBar*>(widget));
    if (describers().contains(widget) && qobject_cast<QGroupBox*>(widget))
        return new DescribedOnDemand(widget, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void describe_on_demand(QWidget* widget, std::function<QString()> describe)
{
    describers().insert(widget, std::move(describe));
    QObject::connect(widget, &QObject::destroyed, widget, [widget] { describers().remove(widget); });
}

void install_accessible_roles()
{
    static const bool installed = [] {
        QAccessible::installFactory(role_by_name);
        return true;
    }();
    (void)installed;
}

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

QColor level_colour(tolvane::Series series, const QColor& background)
{
    const std::uint32_t hue = tolvane::supply(series).hue;
    const bool dark = background.lightness() < 128;
    if (hue == tolvane::INK)
        return dark ? QColor(Qt::white) : QColor(Qt::black);
    QColor colour = QColor::fromRgb(hue);
    for (int step = 0; step < 20 && contrast_ratio(colour, background) < 3; ++step)
        colour = dark ? colour.lighter(110) : colour.darker(110);
    return colour;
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

QDialog* text_window(QWidget& owner, const QString& title, const QString& text, const QString& name)
{
    auto* window = new QDialog(&owner);
    window->setWindowTitle(title);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* scroll = new FittingScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its lines wrap where the screen is narrower than they are; it scrolls
    // only up and down.
    auto* keys = new QLabel(text);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setTextFormat(Qt::RichText);
    keys->setWordWrap(true);
    keys->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    scroll->setWidget(keys);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    layout->addWidget(buttons);
    keep_text_readable(*window);
    // As wide as its longest lines where the room allows, as tall as the
    // text then is.
    new ScreenFit(*window, [window, keys, scroll](QSize room) {
        QTextDocument document;
        document.setDefaultFont(keys->font());
        document.setHtml(keys->text());
        const QSize around = window->sizeHint() - keys->sizeHint();
        const int bar = scroll->verticalScrollBar()->sizeHint().width();
        const int width =
            std::min(room.width(), static_cast<int>(std::ceil(document.idealWidth())) + around.width() + bar);
        return QSize(width, keys->heightForWidth(width - around.width() - bar) + around.height());
    });
    return window;
}
