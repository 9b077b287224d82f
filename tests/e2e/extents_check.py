# SPDX-License-Identifier: GPL-3.0-or-later
"""Every box of the line in sight: over AT-SPI, as a screen reader or a
magnifier sees the real window, every level bar and every box's button lies
inside the screen and inside the window, and no scroll bar is shown.  Run
by wm_fit_check.sh with the screen's width and height in pixels."""

import sys
import time

import pyatspi
from gi.repository import GLib

width, height = int(sys.argv[1]), int(sys.argv[2])
failed = False


def say(ok, what):
    global failed
    print(("ok " if ok else "FAILED ") + what, flush=True)
    failed = failed or not ok


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def frame():
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Tolvane Simulator":
                for node in walk(app):
                    if node.getRole() == pyatspi.ROLE_FRAME and node.name == "Tolvane Simulator":
                        return node
        time.sleep(0.2)
    return None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.x + e.width, e.y + e.height


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


window = frame()
say(window is not None, "the window is on the accessibility bus")
if window is None:
    sys.exit(1)
screen = (0, 0, width, height)
outer = extents(window)
say(inside(outer, screen), f"the window {outer} lies inside the screen {screen}")
boxes = [node for node in walk(window) if node.getRole() == pyatspi.ROLE_PANEL and node.name]
parts = []
for node in walk(window):
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    if node.getRole() == pyatspi.ROLE_SCROLL_BAR:
        say(not showing, f"no scroll bar is shown ({node.name!r})")
    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR or (
            node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.parent is not None
            and node.parent.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING)):
        parts.append(node)
bars = [p for p in parts if p.getRole() == pyatspi.ROLE_PROGRESS_BAR]
buttons = [p for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
say(len(bars) == 8 and len(buttons) == 6, f"eight bars and six box buttons ({len(bars)}, {len(buttons)})")
for part in parts:
    e = extents(part)
    say(part.getState().contains(pyatspi.STATE_SHOWING) and inside(e, outer) and inside(e, screen),
        f"{part.getRoleName()} {part.name!r} at {e} in sight")
sys.exit(1 if failed else 0)
