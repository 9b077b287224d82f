#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with standard error closed, or all three standard descriptors
# closed (as some launchers and services start programs), the program still
# opens its window and ends with status 0 when it is closed.
#   closed_descriptors.sh PROGRAM CLOSE_WINDOW
set -uo pipefail
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    TOLVANE_IN_XVFB=1 exec xvfb-run -a -n 160 -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
program=$1 close_window=$2
unset QT_QPA_PLATFORM
failed=0
for closed in "2" "0 1 2"; do
    case $closed in
        2) "$program" 2>&- & ;;
        *) "$program" <&- >&- 2>&- & ;;
    esac
    pid=$!
    id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tolvane Simulator$' | head -n 1)
    if [ -z "$id" ]; then
        echo "FAILED descriptors $closed closed: no window"
        kill -9 $pid 2>/dev/null
        failed=1
        continue
    fi
    "$close_window" "$id"
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
        echo "FAILED descriptors $closed closed: the program did not end on close"
        kill -9 $pid
        failed=1
        continue
    fi
    wait $pid
    status=$?
    if [ $status -eq 0 ]; then
        echo "ok     descriptors $closed closed: the window opened, and closed with status 0"
    else
        echo "FAILED descriptors $closed closed: exit status $status"
        failed=1
    fi
done
exit $failed
