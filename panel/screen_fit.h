// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QSize>

class QScreen;
class QWidget;

// The most a top-level window's client area can take on its screen: the
// screen's free area less the window's frame (title bar and borders). Under
// X11 the window manager publishes the free area (a whole screen means no
// panel); elsewhere a free area of the whole screen may well not be known
// (Wayland never reports panels), so room is left for a panel too.
QSize room_on_screen(const QWidget& window);
bool work_area_known();

// Room left for a panel where the screen's free area is not known.
inline constexpr int UNKNOWN_PANEL_ROOM = 64;

// Keeps a top-level window, frame and all, inside the free area of its
// screen. It opens at its natural size where that fits, and no larger than
// the room where it does not. A window manager's frame arrives after the
// window is mapped, with no event of its own, so the window fits again on
// the first move, resize or expose that finds the frame changed. It fits
// again when it moves to another screen and when the free area changes: at
// its natural size again if it still has the size the last fit gave it (so
// a screen that shrinks and grows back leaves it as it was), else at the
// size the user gave it, no larger than the room.
class ScreenFit : public QObject {
public:
    // `natural` gives the window's natural size, given the room it has. The
    // fitting ends with `owner` (by default the window).
    ScreenFit(QWidget& window, std::function<QSize(QSize room)> natural, QObject* owner = nullptr);
    // The window's contents changed their natural size: it fits again, at
    // the new natural size if it still has the size the last fit gave it.
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `natural`: at the natural size (opening, or the frame just arrived),
    // else at the present size; either no larger than the room. `place`:
    // move the frame into the free area if it is not (once the window
    // manager has placed it).
    void fit(bool natural, bool place);
    void follow(QScreen* screen);

    QWidget& window_;
    std::function<QSize(QSize)> natural_;
    QMargins frame_;  // the frame the last fit allowed for
    QSize fitted_;    // the size the last fit gave
    bool opened_ = false;
    QMetaObject::Connection screen_connection_;
};
