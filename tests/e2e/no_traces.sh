#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started the way the README suggests for a machine with no desktop (plain
# xvfb-run, no session bus announced), the program starts no bus of its own
# and writes nothing in the home directory.
#   no_traces.sh PROGRAM
set -euo pipefail
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    TOLVANE_IN_XVFB=1 exec env -u DBUS_SESSION_BUS_ADDRESS xvfb-run -a -n 120 -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
listing() { (cd "$home" && find . -mindepth 1 -printf '%M %s %p\n' | sort); }
# The buses of this user's HOME: a bus the program had launched would carry it.
our_buses() {
    local pid environ
    for pid in $(pgrep -x dbus-daemon || true); do
        environ=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" || true)  # it may have ended meanwhile
        if grep -qx "HOME=$home" <<<"$environ"; then echo "$pid"; fi
    done
}
. "$(dirname "$0")/e2e_common.sh"
before=$(listing)
"$1" & pid=$!
id=$(window_named '^Tolvane Simulator$' 60)
await 60 painted "$id"
xdotool key --window "$id" F5
sleep 1.5  # a bus launched on the way would be running by now
buses=$(our_buses)
kill "$pid"
wait "$pid" || true
after=$(listing)
[ -z "$buses" ] || { echo "the program launched a session bus: dbus-daemon $buses" >&2; exit 1; }
echo "no session bus launched"
[ "$before" = "$after" ] || { printf 'the home directory changed:\n%s\n' "$(diff <(echo "$before") <(echo "$after"))" >&2; exit 1; }
echo "home directory unchanged"
