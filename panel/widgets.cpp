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
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionProgressBar>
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
            const QRgb first = reinterpret_cast<const QRgb*>(interior.constScanLine(area.top()))[area.left()];
            bool same = qAlpha(first) == 255;
            for (int y = area.top(); y <= area.bottom() && same; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(interior.constScanLine(y));
                same = std::all_of(line + area.left(), line + area.right() + 1,
                                   [first](QRgb p) { return p == first; });
            }
            if (same)
                flat = first;
        }
        backed.colour = flat;
        backed.widget->setAttribute(Qt::WA_OpaquePaintEvent, flat.has_value());
    }
}

namespace {

// How far either side of the end of the fill the style paints what neither
// picture shows (Fusion: the rounded end and its shadow, 3 pixels; Windows:
// a part-filled block, up to 10).
constexpr int LIVE_MARGIN = 12;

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

BarPicture::BarPicture(const QImage& whole) : size_(whole.size()), ratio_(whole.devicePixelRatio())
{
    constexpr int STRIP = 64;  // device pixels of the middle, drawn side by side
    const int width = whole.width();
    bool uniform = width > 2 * END + STRIP;
    for (int y = 0; y < whole.height() && uniform; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        uniform =
            std::all_of(line + END, line + width - END, [first = line[END]](QRgb p) { return p == first; });
    }
    if (!uniform) {
        left_ = whole;
        return;
    }
    left_ = whole.copy(0, 0, END, whole.height());
    strip_ = whole.copy(END, 0, STRIP, whole.height());
    right_ = whole.copy(width - END, 0, END, whole.height());
}

void BarPicture::draw(QPainter& painter, const QRect& clip) const
{
    painter.save();
    painter.setClipRect(clip);
    // At device pixel x.
    auto put = [&](int x, const QImage& part) {
        if (!part.isNull())
            painter.drawImage(QPointF(x / ratio_, 0), part);
    };
    put(0, left_);
    if (!strip_.isNull()) {
        const int end = size_.width() - right_.width();
        for (int x = left_.width(); x < end; x += strip_.width())
            if (QRectF(x / ratio_, 0, strip_.width() / ratio_, size_.height() / ratio_).intersects(clip))
                painter.drawImage(QPointF(x / ratio_, 0), strip_,
                                  QRectF(0, 0, std::min(strip_.width(), end - x), strip_.height()));
        put(end, right_);
    }
    painter.restore();
}

CachedBar::CachedBar(const FlatBackdrops& backdrops) : backdrops_(backdrops) {}

CachedBar::Key CachedBar::key(QRgb backdrop) const
{
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    return {size(),  devicePixelRatioF(), minimum(),         maximum(), palette().cacheKey(),
            style(), option.state,        layoutDirection(), backdrop};
}

void CachedBar::paintEvent(QPaintEvent* event)
{
    const std::optional<QRgb> backdrop = backdrops_.colour(this);
    if (!backdrop || orientation() != Qt::Horizontal || isTextVisible()) {
        QProgressBar::paintEvent(event);
        return;
    }
    const Key now = key(*backdrop);
    if (key_ != now) {
        // A whole bar is painted as it is (as when the window is resized);
        // the pictures are made when a strip of it is.
        if (event->rect().contains(rect())) {
            key_.reset();
            QProgressBar::paintEvent(event);
            return;
        }
        rebuild(now);
    }
    if (!usable_) {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    paint_from_pictures(painter, value());
}

// An image of `size` (logical) at the bar's device pixels, filled with the flat colour.
QImage CachedBar::blank(const QSize& size) const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor::fromRgb(key_->backdrop));
    return image;
}

// The bar at `value` as the style paints it, on the flat colour.
QImage CachedBar::render(int value) const
{
    QImage image = blank(size());
    QPainter painter(&image);
    paint_live(painter, value);
    return image;
}

QImage CachedBar::compose(int value) const
{
    QImage image = blank(size());
    QPainter painter(&image);
    paint_from_pictures(painter, value);
    return image;
}

// As QProgressBar paints itself, on a painter set up as a widget's is.
void CachedBar::paint_live(QPainter& painter, int value) const
{
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.progress = value;
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

// Left of the end of the fill, the filled bar; right of it, the empty bar;
// around it, the picture of the end, or near the bar's ends the style's own
// painting on the flat colour.
void CachedBar::paint_from_pictures(QPainter& painter, int value) const
{
    if (value <= minimum() || value >= maximum()) {
        (value <= minimum() ? empty_ : full_).draw(painter, rect());
        return;
    }
    const QRect live(fill_end(this, value) - LIVE_MARGIN, 0, 2 * LIVE_MARGIN + 1, height());
    filled_.draw(painter, QRect(0, 0, live.left(), height()));
    empty_.draw(painter, QRect(live.right() + 1, 0, width(), height()));
    if (!end_.isNull() && live.left() >= BarPicture::END && live.right() < width() - BarPicture::END) {
        painter.drawImage(live.topLeft(), end_);
        return;
    }
    // Painted apart: the style sets clips of its own, which would undo one
    // set here, and its shape is drawn only as far as the picture reaches.
    // Kept from one paint to the next, with the paint engine an image makes
    // when first painted on.
    const qreal ratio = devicePixelRatioF();
    if (around_.size() != live.size() * ratio || around_.devicePixelRatio() != ratio)
        around_ = blank(live.size());
    else
        around_.fill(QColor::fromRgb(key_->backdrop));
    QPainter live_painter(&around_);
    live_painter.translate(-live.left(), 0);
    paint_live(live_painter, value);
    live_painter.end();
    painter.drawImage(live.topLeft(), around_);
}

void CachedBar::rebuild(const Key& key)
{
    key_ = key;
    usable_ = false;
    full_ = {};
    filled_ = {};
    empty_ = {};
    end_ = {};
    // Pictures stand for the screen only on whole device pixels.
    const qreal ratio = key.ratio;
    const QPointF at = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const int span = maximum() - minimum();
    if (at != QPointF(at.toPoint()) || span < 2)
        return;
    const int half = minimum() + span / 2;
    // The style's own painting at each value checked, the pictures' sources first.
    std::vector<std::pair<int, QImage>> painted;
    for (int value : {maximum(), maximum() - 1, minimum(), half, minimum() + 1, minimum() + span / 4,
                      minimum() + 2 * span / 3})
        painted.emplace_back(value, render(value));
    full_ = BarPicture(painted[0].second);
    // Nearly full: a full bar is a shape of its own in some styles.
    filled_ = BarPicture(painted[1].second);
    empty_ = BarPicture(painted[2].second);
    // The end of the fill, taken from the bar half full.
    const int middle = fill_end(this, half);
    end_ = painted[3].second.copy(
        QRectF((middle - LIVE_MARGIN) * ratio, 0, (2 * LIVE_MARGIN + 1) * ratio, height() * ratio)
            .toAlignedRect());
    end_.setDevicePixelRatio(ratio);
    auto matches = [&] {
        return std::all_of(painted.begin(), painted.end(),
                           [this](const auto& p) { return compose(p.first) == p.second; });
    };
    if (!matches()) {
        end_ = {};  // it looks different along the bar
        if (!matches()) {
            full_ = {};
            filled_ = {};
            empty_ = {};
            return;
        }
    }
    usable_ = true;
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
