// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_fit.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins frame_of(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

bool work_area_known() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QSize room_on_screen(const QWidget& window)
{
    const QScreen* screen = window.screen();
    const QRect area = screen->availableGeometry();
    QSize room = area.size().shrunkBy(frame_of(window));
    if (area == screen->geometry() && !work_area_known())
        room.rheight() -= UNKNOWN_PANEL_ROOM;
    // At a fractional scale a window's edges round outward to whole device
    // pixels: a pixel less keeps the frame inside.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        room -= QSize(1, 1);
    return room;
}

ScreenFit::ScreenFit(QWidget& window, std::function<QSize(QSize)> natural, QObject* owner)
    : QObject(owner ? owner : &window), window_(window), natural_(std::move(natural))
{
    window_.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &window_) {
        // On a screen smaller than its least size, the window's layout pushes
        // it out to that size (once its rows have wrapped at the new width):
        // still the size the fit gave it.
        if (type == QEvent::Resize && window_.size() == fitted_.expandedTo(window_.minimumSize()))
            fitted_ = window_.size();
        if (type == QEvent::Show && !opened_) {
            opened_ = true;
            fit(true, false);  // placed by the window manager
            if (QWindow* handle = window_.windowHandle()) {
                handle->installEventFilter(this);
                follow(handle->screen());
                // Once the move that brought it there has been carried out.
                QObject::connect(
                    handle, &QWindow::screenChanged, this,
                    [this](QScreen* screen) {
                        follow(screen);
                        fit(window_.size() == fitted_, true);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
    // The window's QWindow: the frame, once the window manager has put one
    // round the window, or the compositor has decorated it.
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) &&
        frame_of(window_) != frame_)
        fit(true, true);
    return false;
}

void ScreenFit::refit()
{
    if (opened_)
        fit(window_.size() == fitted_, true);
}

void ScreenFit::follow(QScreen* screen)
{
    QObject::disconnect(screen_connection_);
    if (screen)
        screen_connection_ = QObject::connect(screen, &QScreen::availableGeometryChanged, this,
                                              [this] { fit(window_.size() == fitted_, true); });
}

void ScreenFit::fit(bool natural, bool place)
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    frame_ = frame_of(window_);
    const QSize room = room_on_screen(window_);
    const QSize size = (natural ? natural_(room) : window_.size()).boundedTo(room);
    if (size != window_.size())
        window_.resize(size);
    fitted_ = window_.size();

    // Where the window manager placed the frame partly off the free area,
    // move it in (where windows can be moved at all).
    const QRect area = screen->availableGeometry();
    QRect outer = window_.frameGeometry();
    if (place && !area.contains(outer)) {
        outer.moveLeft(
            std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)));
        outer.moveTop(
            std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
        window_.move(outer.topLeft());
    }
}
