#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display (the xcb platform, as a user
# gets it), waits for its window and saves a screenshot. Then it clicks Start
# with the mouse and "Speed +10%" from the keyboard, checks that the window
# changed, runs the line dry with the speed shortcut, opens the run record with
# F9 (another screenshot) and closes it with Escape, refills with "+5 Trays"
# from the keyboard, checks the program lives, opens the run record again,
# closes the main window the way a window manager would and expects the
# program to exit with status 0.
#   window_check.sh PROGRAM CLOSE_WINDOW SCREENSHOT
set -euo pipefail
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    TOLVANE_IN_XVFB=1 exec xvfb-run -a -n 100 -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
program=$1 close_window=$2 screenshot=$3
. "$(dirname "$0")/e2e_common.sh"

unset QT_QPA_PLATFORM
"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

id=$(window_named '^Tolvane Simulator$' 60)
[ -n "$id" ] || { echo "no window titled 'Tolvane Simulator' was mapped" >&2; exit 1; }
await 60 painted "$id" || { echo "the window never painted" >&2; exit 1; }
import -window "$id" "$screenshot"
echo "screenshot: $screenshot"

# Taskbars find the window's icon, and launchers match the window by its class.
icons=$(xprop -id "$id" _NET_WM_ICON)
grep -q 'Icon (64 x 64)' <<<"$icons" || { echo "no 64 x 64 window icon" >&2; exit 1; }
class=$(xprop -id "$id" WM_CLASS)
class=$(sed 's/.*", "\(.*\)"$/\1/' <<<"$class")
desktop_entry=$(dirname "$0")/../../dist/org.tolvane.Simulator.desktop
grep -qx "StartupWMClass=$class" "$desktop_entry" || { echo "WM_CLASS '$class' is not the launcher's" >&2; exit 1; }
echo "window icon set; WM_CLASS '$class' matches the launcher"

# Start sits at the top left of the window; a click there gives it the focus,
# and three Tabs from it reach "Speed +10%".
xdotool mousemove --window "$id" 20 12 click 1
xdotool windowfocus --sync "$id"
xdotool key --delay 50 Tab Tab Tab space
running=${screenshot%.png}-running.png
await 60 differs_from "$id" "$screenshot" "$running" || { echo "the window did not change after Start" >&2; exit 1; }
echo "screenshot: $running"

# A hundred presses of Ctrl+= (Speed +10%) make the next tick drain the whole
# infeed: the line stops and the infeed box is marked.
xdotool key --delay 5 $(printf 'ctrl+equal %.0s' $(seq 100))
stopped=${screenshot%.png}-stopped.png
await 60 settled "$id" "$stopped" || { echo "the line did not stop" >&2; exit 1; }
echo "screenshot: $stopped"

# F9 opens the run record beside the main window; Escape closes it again.
xdotool key F9
record=$(window_named '^Run Record - Tolvane Simulator$' 60)
[ -n "$record" ] || { echo "F9 mapped no window titled 'Run Record - Tolvane Simulator'" >&2; exit 1; }
await 60 painted "$record" || { echo "the run record never painted" >&2; exit 1; }
record_shot=${screenshot%.png}-record.png
import -window "$record" "$record_shot"
echo "screenshot: $record_shot"
xdotool windowfocus --sync "$record" key Escape
record_closed() { ! xdotool search --onlyvisible --name '^Run Record - Tolvane Simulator$'; }
await 60 record_closed || { echo "Escape did not close the run record" >&2; exit 1; }
xdotool windowfocus --sync "$id"

# From "Speed +10%", five Tabs reach "+5 Trays" (past "Speed -10%", the time
# scale, Help and the mode row); Space refills the infeed and its stop mark goes.
xdotool key --delay 50 Tab Tab Tab Tab Tab space
refilled=${screenshot%.png}-refilled.png
await 60 differs_from "$id" "$stopped" "$refilled" || { echo "the window did not change after +5 Trays" >&2; exit 1; }
echo "+5 Trays changed the window"

kill -0 $pid || { echo "program died" >&2; exit 1; }
ended() { ! kill -0 $pid 2>/dev/null; }
# One close request, as a window manager's close button sends: the program
# must end on it, the run record open or not (here it is).
xdotool windowfocus --sync "$id" key F9
[ -n "$(window_named '^Run Record - Tolvane Simulator$' 60)" ] || { echo "F9 did not open the run record again" >&2; exit 1; }
"$close_window" "$id"
await 60 ended || { echo "program did not exit on close" >&2; exit 1; }
echo "closed on the first close request"
status=0
wait $pid || status=$?
trap - EXIT
echo "exit status: $status"
[ "$status" -eq 0 ]
