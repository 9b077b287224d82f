#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display with a session bus and the
# accessibility bus, as a desktop with a screen reader runs it, checked from
# the outside by atspi_check.py.
#   atspi_check.sh PROGRAM [CHECK]   (CHECK: a script beside this one; atspi_check.py)
set -euo pipefail
# A private runtime folder, as a desktop session has (else Qt says it has
# none), where the accessibility bus's socket lives apart from that of any
# check running beside this one (else it is in the home directory).
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    # Display numbers apart for the checks that run side by side.
    case ${2:-atspi_check.py} in time_lapse_check.py) first=130 ;; *) first=110 ;; esac
    runtime=$(mktemp -d)
    status=0
    TOLVANE_IN_XVFB=1 XDG_RUNTIME_DIR=$runtime xvfb-run -a -n $first -s "-screen 0 1280x1024x24 -noreset" \
        dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit $status
fi
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
errors=$(mktemp)
# Accessibility on, as a screen reader turns it on when it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
"$1" 2>"$errors" & pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$errors"' EXIT
status=0
/usr/bin/python3 -B "$(dirname "$0")/${2:-atspi_check.py}" || status=$?
# Nothing on standard error in a screen reader's session (Qt writes a line
# there for each value change it cannot answer for, say).
if [ -s "$errors" ]; then
    echo "FAILED the program wrote to standard error:"
    head -n 20 "$errors"
    status=1
else
    echo "ok     nothing on standard error"
fi
exit $status
