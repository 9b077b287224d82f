# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks over AT-SPI share: saying each check's result, running the
event loop while waiting, walking the tree and finding the program's window."""

import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok     " if condition else "FAILED ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump(seconds, until=lambda: False):
    """Runs the event loop until `until` holds or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node, _ in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tolvane Simulator":
            return app
    return None


def main_window(seconds=20):
    """The program's main window, once it is on the bus (or None)."""
    found = []

    def look():
        app = application()
        frame = app and find(app, pyatspi.ROLE_FRAME, "Tolvane Simulator")
        if frame is not None:
            found.append(frame)
        return bool(found)

    pump(seconds, look)
    return found[0] if found else None
