#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager (openbox on Xvfb): when the line stops while another
# window is active, the program's window asks for attention, which the window
# manager shows as _NET_WM_STATE_DEMANDS_ATTENTION on it; activating the
# window withdraws it.
#   attention_check.sh PROGRAM
set -uo pipefail
program=$1
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
display=150
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
started=()
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT
await() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
demands_attention() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }

Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
started+=($!)
await xdpyinfo || { echo "FAILED Xvfb did not start"; exit 1; }
ready=$(mktemp -u)
# openbox runs its startup command once it manages windows.
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
started+=($!)
await test -e "$ready" || { echo "FAILED openbox did not start"; exit 1; }
rm -f "$ready"

failed=0
# The line stops while the window is behind another ("other") or minimised.
check() {
    local how=$1 pid id other
    "$program" &
    pid=$!
    started+=($pid)
    id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tolvane Simulator$' | head -n 1)
    [ -n "$id" ] || { echo "FAILED no window"; failed=1; return; }
    xmessage -name other -title other "another program" &
    started+=($!)
    other=$(timeout 10 xdotool search --sync --onlyvisible --name '^other$' | head -n 1)

    # Set the speed to 30 448 % (sixty presses of Ctrl+=) first, then start
    # the line: the infeed runs dry some five seconds later, while the window
    # is in the background, however long the presses took on a busy machine.
    xdotool windowactivate --sync "$id"
    xdotool key --delay 5 $(printf 'ctrl+equal %.0s' $(seq 60))
    xdotool key F5
    if [ "$how" = minimised ]; then
        xdotool windowminimize --sync "$id"
    else
        xdotool windowactivate --sync "$other"
    fi
    if demands_attention "$id"; then
        echo "FAILED $how: the window asked for attention before the line stopped"
        failed=1
    fi
    if await demands_attention "$id"; then
        echo "ok     $how: the line stopped, and the window demands attention"
    else
        echo "FAILED $how: the window did not ask for attention: $(xprop -id "$id" _NET_WM_STATE)"
        failed=1
    fi
    xdotool windowactivate --sync "$id"
    if await bash -c "! xprop -id $id _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION"; then
        echo "ok     $how: activating the window withdraws it"
    else
        echo "FAILED $how: the request stayed after the window was activated"
        failed=1
    fi
    kill $pid
    wait $pid 2>/dev/null
}
check behind
check minimised
exit $failed
