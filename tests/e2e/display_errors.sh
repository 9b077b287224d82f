#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display it can open, the program says so in one sentence that
# names the display it tried and how to run it without one, and exits with
# status 1 (never an abort).
# It names a missing platform plugin as such, and --help and --version
# print and exit 0 with no display at all.
#   display_errors.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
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
# A platform the toolkit has no plugin for is named as such.
output=$(env -u XDG_SESSION_TYPE QT_QPA_PLATFORM=tolvane-missing "$program" 2>&1 </dev/null)
status=$?
expected='tolvane-simulator: cannot open a window: Qt'"'"'s "tolvane-missing" platform plugin is not installed'
if [ "$status" -eq 1 ] && [ "$output" = "$expected" ]; then
    echo "ok     a missing platform plugin is named"
else
    printf 'FAILED a missing platform plugin: status %s, said:\n%s\n' "$status" "$output"
    failed=1
fi
# --help and --version need no display: they print and exit 0.
for option in --help --version; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" 2>&1 </dev/null)
    status=$?
    case $option in
        --help) want="Usage: tolvane-simulator" ;;
        *) want="tolvane-simulator $version" ;;
    esac
    if [ "$status" -eq 0 ] && [ "${output#"$want"}" != "$output" ]; then
        echo "ok     $option, without a display: exit 0, '${output%%$'\n'*}'"
    else
        printf 'FAILED %s: status %s, said:\n%s\n' "$option" "$status" "$output"
        failed=1
    fi
done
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
