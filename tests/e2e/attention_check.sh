#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager (openbox on Xvfb): when the line warns of its stop
# and stops while another window is active, or while the window is
# minimised, the program's window asks for attention, which the window
# manager shows as _NET_WM_STATE_DEMANDS_ATTENTION on it; activating the
# window withdraws it. The line is started only once the window is in the
# background (over AT-SPI, as a screen reader presses a button), so that
# however slowly a busy machine minimises it, the stop comes after.
#   attention_check.sh PROGRAM HOW   (HOW: behind, or minimised)
set -uo pipefail
here=$(dirname "$0")
. "$here/e2e_common.sh"
in_own_session "$0" "$@"
program=$1 how=$2
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
started=()
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT
start_x_with_openbox 1366x768 || exit 1

demands_attention() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }
withdrawn() { ! demands_attention "$1"; }
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

"$program" &
started+=($!)
id=$(window_named '^Tolvane Simulator$' 60)
[ -n "$id" ] || { echo "FAILED no window"; exit 1; }
xmessage -name other -title other "another program" &
started+=($!)
other=$(window_named '^other$' 60)
[ -n "$other" ] || { echo "FAILED no other window"; exit 1; }

if [ "$how" = minimised ]; then
    xdotool windowminimize --sync "$id"
    await 60 minimised "$id" || { echo "FAILED the window was not minimised"; exit 1; }
else
    xdotool windowactivate --sync "$other"
    await 60 active_is "$other" || { echo "FAILED the other window did not become active"; exit 1; }
fi
if demands_attention "$id"; then
    echo "FAILED $how: the window asked for attention before the line started"
    exit 1
fi
# Sixty presses of Speed +10% (30 448 %), then Start: the infeed is warned of
# at once and runs dry some five seconds later.
/usr/bin/python3 -B "$here/press.py" "Speed +10%*60" Start || exit 1
failed=0
if await 120 demands_attention "$id"; then
    echo "ok     $how: the line warned and stopped, and the window demands attention"
else
    echo "FAILED $how: the window did not ask for attention: $(xprop -id "$id" _NET_WM_STATE)"
    failed=1
fi
xdotool windowactivate --sync "$id"
if await 60 withdrawn "$id"; then
    echo "ok     $how: activating the window withdraws it"
else
    echo "FAILED $how: the request stayed after the window was activated"
    failed=1
fi
exit $failed
