// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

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
    // A click, from the mouse, the keyboard or an assistive tool's Press,
    // includes one on the button already selected.
    QObject::connect(this, &QRadioButton::clicked, this, [this] { chosen_(); });
}

// Called when the button is checked other than by a click (a click goes
// through nextCheckState and reports itself as clicked).
void ModeRadio::checkStateSet()
{
    QRadioButton::checkStateSet();
    if (isChecked() && chosen_)
        chosen_();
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
    const QWindow* handle = top->windowHandle();
    const int room = top->screen()->availableGeometry().width() -
                     (handle ? handle->frameMargins().left() + handle->frameMargins().right() : 0);
    if (top->width() < needed && top->width() < room)
        top->resize(std::min(needed, room), top->height());
}

FlatBackdrops::FlatBackdrops(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

void FlatBackdrops::add(QGroupBox* box, std::initializer_list<QWidget*> widgets)
{
    Box& added = boxes_.emplace_back(Box{box, {}, true});
    box->installEventFilter(this);
    for (QWidget* widget : widgets) {
        added.widgets.push_back({widget, std::nullopt});
        widget->installEventFilter(this);
    }
}

std::optional<QRgb> FlatBackdrops::colour(const QWidget* widget) const
{
    for (const Box& box : boxes_)
        for (const Backed& backed : box.widgets)
            if (backed.widget == widget)
                return backed.colour;
    return std::nullopt;
}

bool FlatBackdrops::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == window_) {
        // The last moment before the window paints what changed.
        if (type == QEvent::UpdateRequest)
            for (Box& box : boxes_)
                if (box.stale)
                    refit(box);
        return false;
    }
    for (Box& box : boxes_) {
        const bool is_box = watched == box.box;
        const auto backed = std::find_if(box.widgets.begin(), box.widgets.end(),
                                         [watched](const Backed& b) { return b.widget == watched; });
        if (!is_box && backed == box.widgets.end())
            continue;
        if (type == QEvent::Paint && !is_box && backed->colour) {
            QPainter painter(backed->widget);
            painter.fillRect(backed->widget->rect(), QColor::fromRgb(*backed->colour));
        }
        switch (type) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
            case QEvent::FontChange:
            case QEvent::EnabledChange:
            case QEvent::ScreenChangeInternal:
                make_stale(box);
                break;
            default:
                break;
        }
        break;
    }
    return false;
}

// See-through until worked out again: always right, if dearer.
void FlatBackdrops::make_stale(Box& box)
{
    box.stale = true;
    for (Backed& backed : box.widgets) {
        backed.colour.reset();
        backed.widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
}

// Paints the box alone where the widgets lie, over the window's background,
// as the screen has it behind them, and takes the colour under each widget
// where that is one flat colour, up to a device pixel beyond its edges.
void FlatBackdrops::refit(Box& box)
{
    box.stale = false;
    if (!box.box->isVisible() || box.box->size().isEmpty())
        return;
    const qreal ratio = box.box->devicePixelRatioF();
    auto device_area = [ratio](const QRect& logical) {
        return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    };
    QRegion behind;
    for (const Backed& backed : box.widgets)
        behind += backed.widget->geometry().adjusted(-2, -2, 2, 2);
    behind &= box.box->rect();
    const QRect bounds = behind.boundingRect();
    QImage interior(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    interior.setDevicePixelRatio(ratio);
    interior.fill(Qt::transparent);
    // The top left of what is rendered lands on the top left of the image.
    box.box->render(&interior, QPoint(), behind, QWidget::DrawWindowBackground);
    const QPoint origin = device_area(bounds).topLeft() + QPoint(1, 1);
    for (Backed& backed : box.widgets) {
        const QRect area = device_area(backed.widget->geometry()).translated(-origin);
        std::optional<QRgb> flat;
        if (interior.rect().contains(area)) {
            flat = reinterpret_cast<const QRgb*>(interior.constScanLine(area.top()))[area.left()];
            for (int y = area.top(); y <= area.bottom() && flat; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(interior.constScanLine(y));
                for (int x = area.left(); x <= area.right(); ++x)
                    if (line[x] != *flat) {
                        flat.reset();
                        break;
                    }
            }
            if (flat && qAlpha(*flat) != 255)
                flat.reset();
        }
        backed.colour = flat;
        backed.widget->setAttribute(Qt::WA_OpaquePaintEvent, flat.has_value());
    }
}

namespace {

// Where the fill of `bar` ends at `value`, in pixels from its left.
int fill_end(const QProgressBar* bar, int value)
{
    const qint64 span = qint64(bar->maximum()) - bar->minimum();
    return span > 0 ? static_cast<int>((qint64(value) - bar->minimum()) * bar->width() / span) : 0;
}

}  // namespace

void set_bar_value(QProgressBar* bar, int value)
{
    const int old = bar->value();
    if (old == value)
        return;
    bar->setAttribute(Qt::WA_UpdatesDisabled, true);  // keeps setValue from painting
    bar->setValue(value);
    bar->setAttribute(Qt::WA_UpdatesDisabled, false);
    const int from = fill_end(bar, old);
    const int to = fill_end(bar, value);
    if (from != to)  // with a margin for the rounded end and its border
        bar->update(QRect(std::min(from, to) - 4, 0, std::abs(to - from) + 8, bar->height()));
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

QColor warning_colour(const QColor& background)
{
    constexpr double WANTED = 4.5;
    // Black and white have equal contrast with a background of this luminance.
    const bool dark = luminance(background) < 0.1791;
    // Step the lightness of one red away from the background until it reads.
    QColor best;
    double best_ratio = 0;
    for (int lightness = dark ? 140 : 120; lightness >= 0 && lightness <= 255; lightness += dark ? 5 : -5) {
        const QColor red = QColor::fromHsl(4, 220, lightness);
        const double ratio = contrast_ratio(red, background);
        if (ratio >= WANTED)
            return red;
        if (ratio > best_ratio) {
            best = red;
            best_ratio = ratio;
        }
    }
    return best;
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
    if (name == QLatin1String(STOP_NOTICE_NAME))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (name == QLatin1String(RUN_RECORD_NAME))  // a plain widget, shown as a window of its own
        return new QAccessibleWidget(widget, QAccessible::Window);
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
