# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses buttons of the program's main window over AT-SPI, as a screen
reader or switch access does, whether or not the window has the focus (it
may be minimised): each argument is a button's name, NAME*N pressing it N
times, in order.  Exits 1 if a button is not found."""

import sys

import pyatspi

from atspi_common import application, find, pump

# (A minimised window's frame has no name on the bus: the buttons are looked
# for in the whole application, where each is one of its kind.)
pump(60, lambda: application() is not None and find(application(), pyatspi.ROLE_PUSH_BUTTON, "Start"))
app = application()
if app is None:
    print("FAILED the program is not on the accessibility bus")
    sys.exit(1)
for argument in sys.argv[1:]:
    name, _, times = argument.partition("*")
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        print(f"FAILED no button {name!r}")
        sys.exit(1)
    action = button.queryAction()
    press = [action.getName(i) for i in range(action.nActions)].index("Press")
    # A Press is an animated click: the button is down for a moment, and a
    # Press while it is down is the same click. So each waits for the last.
    released = lambda: not button.getState().contains(pyatspi.STATE_PRESSED)
    for _ in range(int(times or 1)):
        action.doAction(press)
        if not pump(60, released):
            print(f"FAILED {name!r} stayed pressed")
            sys.exit(1)
