# SPDX-License-Identifier: GPL-3.0-or-later
"""Every box of the line in sight: over AT-SPI, as a screen reader or a
magnifier sees the real window, every level bar and every box's button lies
inside the screen and inside the window, and no scroll bar is shown.  Asked
again until it holds (the window fits itself once the window manager has
framed it), for up to a minute.  Run by wm_fit_check.sh with the screen's
width and height in pixels."""

import sys

import pyatspi

from atspi_common import check, main_window, pump
from atspi_common import walk as walk_with_depth

width, height = int(sys.argv[1]), int(sys.argv[2])


def walk(node):
    return (n for n, _ in walk_with_depth(node))


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.x + e.width, e.y + e.height


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def findings(window):
    """Each check as (holds, what it says), as the window is now."""
    screen = (0, 0, width, height)
    outer = extents(window)
    found = [(inside(outer, screen), f"the window {outer} lies inside the screen {screen}")]
    parts = []
    for node in walk(window):
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        if node.getRole() == pyatspi.ROLE_SCROLL_BAR:
            found.append((not showing, f"no scroll bar is shown ({node.name!r})"))
        if node.getRole() == pyatspi.ROLE_PROGRESS_BAR or (
                node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.parent is not None
                and node.parent.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING)):
            parts.append(node)
    bars = [p for p in parts if p.getRole() == pyatspi.ROLE_PROGRESS_BAR]
    buttons = [p for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    found.append((len(bars) == 8 and len(buttons) == 6,
                  f"eight bars and six box buttons ({len(bars)}, {len(buttons)})"))
    for part in parts:
        e = extents(part)
        found.append((part.getState().contains(pyatspi.STATE_SHOWING) and inside(e, outer) and inside(e, screen),
                      f"{part.getRoleName()} {part.name!r} at {e} in sight"))
    return found


window = main_window(60)
check(window is not None, "the window is on the accessibility bus")
if window is None:
    sys.exit(1)
latest = []


def all_hold():
    latest[:] = findings(window)
    return all(holds for holds, _ in latest)


pump(60, all_hold)
for holds, what in latest:
    check(holds, what)
sys.exit(0 if all(holds for holds, _ in latest) else 1)
