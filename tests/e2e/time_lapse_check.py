# SPDX-License-Identifier: GPL-3.0-or-later
"""Time-lapse in the real window, read as a screen reader reads it: five
presses of ] make line time run at x60, so a Start drains the infeed by many
devices a wall second; then F8 after a fresh Start runs to the infeed's
warning (two minutes or less) and the line goes on in real time.  Wall-clock
bounds are loose: exact rates are the benchmarks'.  Run by atspi_check.sh."""

import re
import subprocess
import sys
import time

import pyatspi

from atspi_common import check, failures, main_window, pump
from atspi_common import walk as walk_with_depth


def walk(node):
    return (n for n, _ in walk_with_depth(node))


def texts():
    return [node.name for node in walk(frame) if node.getRole() == pyatspi.ROLE_LABEL]


def infeed_devices():
    for name in texts():
        m = re.match(r"\d+ trays, (\d+) devices remaining", name)
        if m:
            return int(m.group(1))
    return None


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


frame = main_window()
check(frame is not None, "the window is on the accessibility bus")
if frame is None:
    sys.exit(1)
xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tolvane Simulator$"],
                     capture_output=True, text=True).stdout.split()[0]

keys(*["bracketright"] * 5)
scale = lambda: [n.name for n in walk(frame) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
check(pump(60, lambda: "Time x60" in str(scale()) or any("x60" in n for n in texts())),
      f"five presses of ] make it x60 ({scale()})")
keys("F5")
start = time.monotonic()
pump(3)
wall = time.monotonic() - start
used = 1350 - (infeed_devices() or 1350)
check(used >= 10 * wall, f"at x60, {used} devices in {wall:.1f} s of wall time (x1 would take about {wall:.0f})")

# Reset and F8 after Start: to the infeed's warning, then real time.
reset = [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Reset"][0]
iface = reset.queryAction()
iface.doAction(0)
check(pump(60, lambda: infeed_devices() == 1350), "Reset fills the infeed again")
keys("F5", "F8")
warned = lambda: [n for n in texts() if n.startswith("Stops the line in")]
check(pump(120, lambda: bool(warned())), f"F8 runs to the warning: {warned()}")
note = (warned() or [""])[0]
m = re.match(r"Stops the line in (?:(\d+) min )?(\d+) s$", note)
check(m is not None and int(m.group(1) or 0) * 60 + int(m.group(2)) <= 120,
      f"the Device Infeed countdown is at 2 min 0 s or less, in real time: '{note}'")
check(pump(60, lambda: "Time x1" in str(scale()) or any("x1" == n[-2:] for n in scale())),
      f"and the time scale is back at x1 ({scale()})")
before = infeed_devices()
pump(3)
after = infeed_devices()
check(before is not None and after is not None and before - after <= 6,
      f"the line runs on in real time: {before} then {after} devices 3 s later")
sys.exit(1 if failures else 0)
