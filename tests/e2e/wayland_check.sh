#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window under a Wayland compositor, as on most new desktops: headless
# weston (its panel along the top, and the client's own decorations) with
# Qt's Wayland platform, on a 1366 x 768 screen. A screenshot of the whole
# screen (weston-screenshooter, which needs weston's --debug) shows the
# status line whole, and the last box's caption ("Finished Pallet"): all
# eight boxes are in sight. (AT-SPI gives positions relative to the window
# under Wayland, so it cannot tell this.)
#   wayland_check.sh PROGRAM SCREENSHOT
set -euo pipefail
program=$1 screenshot=$2
. "$(dirname "$0")/e2e_common.sh"
. "$(dirname "$0")/read_screen.sh"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d)  # weston wants it private (mktemp makes it 0700)
export XDG_RUNTIME_DIR
work=$(mktemp -d)
socket=tolvane-check
weston --backend=headless-backend.so --use-pixman --width=1366 --height=768 --socket=$socket --debug \
    --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
trap 'kill $weston ${pid:-} 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR" "$work"' EXIT
await 60 test -S "$XDG_RUNTIME_DIR/$socket" || true
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log" >&2; echo "FAILED weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket

QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 &
pid=$!
# Screenshots until the status line reads, for up to 90 s.
result="FAILED no screenshot"
deadline=$((SECONDS + 90))
while [ $SECONDS -lt $deadline ]; do
    sleep 1
    kill -0 $pid 2>/dev/null || { cat "$work/program.log" >&2; echo "FAILED the program ended" >&2; exit 1; }
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter >/dev/null 2>&1) || continue
    shots=("$work"/wayland-screenshot-*.png)
    shot=${shots[0]}
    [ -e "$shot" ] || continue
    cp "$shot" "$screenshot"
    if result=$(status_line_on "$shot" 768); then
        echo "$result"
        echo "screenshot: $screenshot"
        # The last box too: the whole line in sight, in two columns.
        words_on "$shot" Finished Pallet
        exit
    fi
done
echo "$result"
echo "screenshot: $screenshot"
exit 1
