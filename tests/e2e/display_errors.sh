#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display it can open, the program says so in one sentence that
# names the display it tried and how to run it without one, and exits with
# status 1 (never an abort).
#   display_errors.sh PROGRAM
set -uo pipefail
program=$1
failed=0
# A display number with no server (virtual servers of other tests count up from 99).
free=500
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
# what the environment is | environment | the display named
cases=(
    "DISPLAY unset|-u DISPLAY -u WAYLAND_DISPLAY|an X display (DISPLAY is not set)"
    "DISPLAY empty|-u WAYLAND_DISPLAY DISPLAY=|an X display (DISPLAY is not set)"
    "no server on :$free|-u WAYLAND_DISPLAY DISPLAY=:$free|the X display \":$free\""
    "Wayland without a compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-99 XDG_RUNTIME_DIR=/nonexistent|the Wayland display \"wayland-99\""
)
for case in "${cases[@]}"; do
    IFS='|' read -r what environment display <<<"$case"
    # shellcheck disable=SC2086 # the environment is a list of words
    output=$(env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment "$program" 2>&1 </dev/null)
    status=$?
    expected="tolvane-simulator: cannot open $display; it needs a desktop session, or without one run it as: xvfb-run -a tolvane-simulator"
    if [ "$status" -eq 1 ] && [ "$output" = "$expected" ]; then
        echo "ok     $what"
    else
        printf 'FAILED %s: status %s, said:\n%s\n' "$what" "$status" "$output"
        failed=1
    fi
done
exit $failed
