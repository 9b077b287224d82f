// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include "screen_fit.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QStyle>

QSize ElidingLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    size.setWidth(std::min(size.width(), cap_));
    return size;
}

QSize ElidingLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    size.setWidth(std::min(size.width(), cap_));
    return size;
}

void ElidingLabel::set_full_text(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    setToolTip(fontMetrics().horizontalAdvance(text) > cap_ ? text : QString());
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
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

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // Once the new layout has settled, widen the window if it no longer
    // shows the whole width of the contents.
    if (watched == widget() && event->type() == QEvent::LayoutRequest && isVisible())
        QMetaObject::invokeMethod(
            this, [this] { widen_window(); }, Qt::QueuedConnection);
    return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::widen_window()
{
    QWidget* top = window();
    const int needed = top->width() - viewport()->width() + widget()->minimumSizeHint().width();
    const int room = room_on_screen(*top).width();
    if (top->width() < needed && top->width() < room)
        top->resize(std::min(needed, room), top->height());
}

Readout::Readout(const QStringList& longest) : longest_(longest)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    measure();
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
        QLabel::paintEvent(event);
        return;
    }
    // The lines centred within the widest of them, at the left.
    QPainter painter(this);
    const QRect room = contentsRect();
    const int width = fontMetrics().boundingRect(room, Qt::AlignLeft, text()).width();
    style()->drawItemText(&painter, QRect(room.topLeft(), QSize(width, room.height())),
                          Qt::AlignHCenter | Qt::AlignVCenter, palette(), isEnabled(), text(),
                          foregroundRole());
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
    for (QString longest : longest_) {
        for (QChar& c : longest)
            if (c.isDigit())
                c = widest;
        setText(longest);
        hint_ = hint_.expandedTo(QLabel::sizeHint());
        minimum_ = minimum_.expandedTo(QLabel::minimumSizeHint());
        widest_ = std::max(widest_, longest.size());
    }
    setText(shown);
    updateGeometry();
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

QPalette text_on_window(const QPalette& window, QColor (*colour)(const QColor& background))
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour(window.color(group, QPalette::Window)));
    return palette;
}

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
        return new QAccessibleWidget(widget, QAccessible::ProgressBar);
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
