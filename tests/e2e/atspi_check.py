# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader meets: the real program's accessibility tree over
AT-SPI, a mode chosen with the Toggle action, and the event a screen reader
speaks when the line stops.  Run by atspi_check.sh."""

import subprocess
import sys
import time

import pyatspi

from atspi_common import application, check, failures, find, pump, walk

def do_action(node, action):
    iface = node.queryAction()
    names = [iface.getName(i) for i in range(iface.nActions)]
    check(action in names, f"'{node.name}' offers {action} (it offers {names})")
    if action in names:
        iface.doAction(names.index(action))


app = None


def found_app():
    global app
    app = application()
    return app is not None


pump(60, found_app)
check(app is not None, "the program is on the accessibility bus as 'Tolvane Simulator'")
if app is None:
    desktop = pyatspi.Registry.getDesktop(0)
    print("on the bus:", [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)])
    sys.exit(1)

frame = find(app, pyatspi.ROLE_FRAME, "Tolvane Simulator")
check(frame is not None, "its window is a frame titled 'Tolvane Simulator'")
for node, depth in walk(frame):
    print("   " + "  " * depth + f"{node.getRoleName()}: {node.name!r}")

status = find(frame, pyatspi.ROLE_STATUS_BAR)
check(status is not None and status.name == "Status: Ready", "the window has a status bar: 'Status: Ready'")
check(status is not None and status.description.startswith("If started now, stops in"),
      "the status bar's description is the forecast")
bars = [node.name for node, _ in walk(frame) if node.getRole() == pyatspi.ROLE_PROGRESS_BAR]
check("Devices in the infeed: 1350 of 1350" in bars, "bars say what they measure, with their value")

# Voice control and switch access choose a mode with Toggle, not a click.
events = []


def on_showing(event):
    if event.detail1:
        events.append((event.source.getRole(), event.source.name))


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
one_pack = find(frame, pyatspi.ROLE_RADIO_BUTTON, "1-Pack")
do_action(one_pack, "Toggle")
carton = lambda: find(frame, pyatspi.ROLE_LABEL, "0 / 1 devices")
check(pump(30, lambda: carton() is not None), "Toggle on '1-Pack' sets the mode: the carton reads '0 / 1 devices'")

# Start, then a hundred presses of Speed +10% from the keyboard: the next
# tick runs the carton magazine dry.
do_action(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Start"), "Press")
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tolvane Simulator$"],
                        capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
subprocess.run(["xdotool", "key", "--delay", "5"] + ["ctrl+equal"] * 100, check=True)
stopped = lambda: status.name == "Status: Stopped - No cartons"
check(pump(60, stopped), "the line stops: 'Status: Stopped - No cartons'")
stopped_at = time.monotonic()  # the carton box may have warned just before
# (Each press of Ctrl+= said the new speed too; a client reads the name late.)
notices = lambda: [name for role, name in events if role == pyatspi.ROLE_NOTIFICATION and name.startswith("Stopped")]
pump(30, notices)
pump(1.5)  # any second event for the same stop would arrive by now
check(notices() == ["Stopped - No cartons"],
      f"a screen reader is told of the stop once, as a notification in the status bar (told: {notices()})")
pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

# The main window's objects stay valid however often the run record window
# opens and closes: its buttons, found before, still take Press.
main_buttons = [node for node, _ in walk(frame)
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.getState().contains(pyatspi.STATE_SHOWING)]
for _ in range(50):
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "F9"], check=True)
    record = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Run Record - Tolvane Simulator$"], capture_output=True, text=True).stdout.split()
    if not record:
        check(False, "F9 opens the run record window")
        break
    pump(0.1)
    subprocess.run(["xdotool", "windowfocus", "--sync", record[0], "key", "Escape"], check=True)
    pump(0.1)
# The Help button opens its menu and the Press returns at once: a screen
# reader is not kept waiting for a choice from the menu.
help_button = next((b for b in main_buttons if b.name == "Help"), None)
check(help_button is not None, "the Help button is on the bus")
if help_button is not None:
    action = help_button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]

    # A popup is no child of the application on the bus: the menu is found
    # as one more window of the program's mapped on the screen.
    def windows():
        return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "tolvane-simulator"],
                                  capture_output=True, text=True).stdout.split())

    before = windows()
    began = time.monotonic()
    action.doAction(names.index("Press"))
    took = time.monotonic() - began
    pump(30, lambda: windows() > before)
    check(took < 1 and windows() == before + 1,
          f"Press on Help returns at once ({took:.3f} s), its menu shown ({before} windows, then {windows()})")
    subprocess.run(["xdotool", "key", "Escape"], check=True)  # the menu has the keyboard
    pump(0.3)
pressed = []
enabled = 0
for button in main_buttons:
    try:
        if button.name in ("Help", "Set Up...", "Plan..."):
            continue  # its menu, said above; windows of their own
        if not button.getState().contains(pyatspi.STATE_ENABLED):
            continue  # "Replace Full Pallet", with no full pallet: nothing to press
        enabled += 1
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if action.doAction(names.index("Press")):
            pressed.append(button.name)
    except Exception as error:  # a D-Bus error: "No such object path", say
        print(f"   {button.name}: {error}")
    pump(0.2)
check(len(main_buttons) == 14 and len(pressed) == enabled == 10,
      f"after the run record opened and closed 50 times, every enabled main-window button takes Press "
      f"({len(pressed)} of {enabled})")

# What a screen reader hears as the user acts, and what it is not made to read.
heard = []
values = []


def on_notice(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        heard.append(event.source.name)


def on_value(event):
    if event.source.getRole() == pyatspi.ROLE_PROGRESS_BAR:
        values.append(event.source.name)


pyatspi.Registry.registerEventListener(on_notice, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
pyatspi.Registry.registerEventListener(on_value, "object:value-changed")


def press(name):
    do_action(find(frame, pyatspi.ROLE_PUSH_BUTTON, name), "Press")


press("Reset")
pump(30, lambda: any(text.startswith("Reset:") for text in heard))
press("Speed +10%")
check(pump(30, lambda: "Line Speed: 66 devices/min (110%)" in heard),
      f"a speed change is said: 'Line Speed: 66 devices/min (110%)' (heard {heard[-3:]})")
heard.clear()
press("Reset")
pump(30, lambda: any(text.startswith("Reset:") for text in heard))
cartons = find(frame, pyatspi.ROLE_PUSH_BUTTON, "+20 Cartons")
check(cartons.description == "Add 20 cartons to the magazine",
      f"the refill button says what it does, not its box's level, which changes every tick: "
      f"'{cartons.description}'")

# In 1-Pack at 814 % (22 presses of Ctrl+=) the 1000 cartons last 123 s:
# within a few seconds of Start the carton box warns of its stop.
carton_box = find(frame, pyatspi.ROLE_LABEL, "1000 / 1000 cartons").parent  # the readout's box


def warned():
    """The carton box's warning, shown only while it warns."""
    for node, _ in walk(carton_box):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Stops the line in"):
            return node.getState().contains(pyatspi.STATE_SHOWING)
    return False


subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
subprocess.run(["xdotool", "key", "--delay", "20"] + ["ctrl+equal"] * 22, check=True)
check(pump(60, lambda: any(text.endswith("(814%)") for text in heard)), "22 presses of Ctrl+= set 814 %")
values.clear()
# A warning is said again only after a minute without it: the last may have
# come just before the first run stopped.
pump(max(0.0, 61 - (time.monotonic() - stopped_at)))
press("Start")
check(pump(60, warned), "the carton box warns of its stop")
said = lambda: [text for text in heard if text.startswith("Carton Magazine: stops the line")]
pump(30, said)
pump(1.5)
check(len(said()) == 1 and said()[0].startswith("Carton Magazine: stops the line in"),
      f"a screen reader is told once as the warning begins (told: {said()})")
# "+20 Cartons" puts the stop beyond two minutes, and the line brings it back.
press("+20 Cartons")
check(pump(30, lambda: not warned()), "a refill clears the warning")
check(pump(60, warned), "the warning comes back as the line runs on")
pump(1.5)
check(len(said()) == 1, f"and is not said again within a minute (told: {said()})")
check(values == [], f"the bars send no value changes while the line runs ({len(values)} sent)")
press("Pause")
pump(30, lambda: "Status: Paused" in heard)

# Every action's result is said, once: a refill, a clearing, the same
# clearing that finds nothing to clear (on the paused line, which empties no
# tray meanwhile), Start, Pause. Each is waited for, then a moment more for
# any second saying of it.
heard.clear()
for name, result in [("+100 IFUs", "IFU Loader: "), ("Clear Outfeed", "Tray Outfeed: 0 / 50 empty trays"),
                     ("Clear Outfeed", "Tray Outfeed: Already empty: nothing cleared"),
                     ("Start", "Status: Running"), ("Pause", "Status: Paused")]:
    press(name)
    told = lambda: [text for text in heard if text.startswith(result)]
    pump(30, lambda: told())
    pump(0.6)
    check(len(told()) == 1, f"{name}: said once, '{result}...' (told: {told()})")
    heard.clear()
bar = find(frame, pyatspi.ROLE_PROGRESS_BAR)
value = bar.queryValue()
check(bar.name.endswith(f"{int(value.currentValue)} of {int(value.maximumValue)}"),
      f"a bar gives its level when asked: {int(value.currentValue)} of {int(value.maximumValue)} ('{bar.name}')")

print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
