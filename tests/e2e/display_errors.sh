#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display it can open, the program says so in one sentence that
# names the display it tried and how to run it without one, and exits with
# status 1 (never an abort).
# A display or platform given on the command line is the one named. It
# names a missing platform plugin as such. The command line: --help, -h and
# --version print and exit 0 with no display at all, a failed write of them
# exits 1; any argument the toolkit does not take is said in one line with
# the usage, status 2.
#   display_errors.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
failed=0
# A display number with no server (virtual servers of other tests count up from 99).
free=500
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
# what the environment is | environment | arguments | the display named
cases=(
    "DISPLAY unset|-u DISPLAY -u WAYLAND_DISPLAY||an X display (DISPLAY is not set)"
    "DISPLAY empty|-u WAYLAND_DISPLAY DISPLAY=||an X display (DISPLAY is not set)"
    "no server on :$free|-u WAYLAND_DISPLAY DISPLAY=:$free||the X display \":$free\""
    "-display :$free, DISPLAY unset|-u DISPLAY -u WAYLAND_DISPLAY|-display :$free|the X display \":$free\""
    "Wayland without a compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-99 XDG_RUNTIME_DIR=/nonexistent||the Wayland display \"wayland-99\""
    "-platform wayland, DISPLAY set|DISPLAY=:$free WAYLAND_DISPLAY=wayland-99 XDG_RUNTIME_DIR=/nonexistent|-platform wayland|the Wayland display \"wayland-99\""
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
# --help, -h and --version need no display: they print and exit 0.
for option in --help -h --version; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" 2>&1 </dev/null)
    status=$?
    case $option in
        --version) want="tolvane-simulator $version" ;;
        *) want="Usage: tolvane-simulator" ;;
    esac
    if [ "$status" -eq 0 ] && [ "${output#"$want"}" != "$output" ]; then
        echo "ok     $option, without a display: exit 0, '${output%%$'\n'*}'"
    else
        printf 'FAILED %s: status %s, said:\n%s\n' "$option" "$status" "$output"
        failed=1
    fi
done
# A write that fails (a full disk) is an error: said, status 1.
output=$(env -u DISPLAY "$program" --help 2>&1 >/dev/full </dev/null)
status=$?
if [ "$status" -eq 1 ] &&
    [ "$output" = "tolvane-simulator: cannot write to standard output: No space left on device" ]; then
    echo "ok     --help > /dev/full: exit 1, '$output'"
else
    printf 'FAILED --help > /dev/full: status %s, said:\n%s\n' "$status" "$output"
    failed=1
fi
# Any other argument: one line on standard error, nothing on standard
# output, status 2 (on a display it can open: the toolkit takes its own
# options first).
runtime=$(mktemp -d)
for argument in -v --verison --bogus notes.txt; do
    errors=$(mktemp)
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
        "$program" "$argument" 2>"$errors" </dev/null)
    status=$?
    said=$(cat "$errors")
    rm -f "$errors"
    expected="tolvane-simulator: unknown argument \"$argument\"; Usage: tolvane-simulator [--help | --version | Qt options]"
    if [ "$status" -eq 2 ] && [ -z "$output" ] && [ "$said" = "$expected" ]; then
        echo "ok     $argument: exit 2, '$said'"
    else
        printf 'FAILED %s: status %s, printed "%s", said:\n%s\n' "$argument" "$status" "$output" "$said"
        failed=1
    fi
done
rmdir "$runtime"
for case in "${cases[@]}"; do
    IFS='|' read -r what environment arguments display <<<"$case"
    # shellcheck disable=SC2086 # the environment and arguments are lists of words
    output=$(env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment "$program" $arguments 2>&1 </dev/null)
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
