#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window where most users meet it: under a window manager that puts a
# title bar and borders round it (openbox, on Xvfb), on a laptop's screen, a
# smaller one and a scaled one. For the main window and the run record
# window, the whole frame lies inside the screen (xwininfo and the window
# manager's _NET_FRAME_EXTENTS), and the status line reads whole off a
# screenshot of the screen (tesseract); every box's bar and button lies
# inside the screen and the window, with no scroll bar shown, as a screen
# reader sees them (AT-SPI, extents_check.py). Ctrl+Q in the run record
# window ends the program with status 0. At 1366 x 768 at scale 2 the boxes
# scroll, and both windows' frames still lie inside the screen. The same in
# German at 1366 x 768.
#   wm_fit_check.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
# A session bus with the accessibility bus, as a desktop has.
if [ -z "${TOLVANE_IN_SESSION:-}" ]; then
    TOLVANE_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1 shots=$2
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
failed=0
started=()  # every process started here, ended on exit whatever happens
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT
say() { echo "$1 $2"; [ "$1" = ok ] || failed=1; }

# The first free display number from 140.
free_display() {
    local n=140
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo $n
}

# Waits up to 10 s for a command to succeed.
await() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# "left right top bottom" of a window's frame, once the window manager has set it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}

# Checks that the frame of window $1 lies inside a screen of $2 x $3 pixels.
frame_inside() {
    local id=$1 width=$2 height=$3 what=$4 x y w h left right top bottom
    await test -n "$(frame_extents "$id")" || { say FAILED "$what: no _NET_FRAME_EXTENTS"; return; }
    sleep 0.5  # any refit once the frame is known
    read -r left right top bottom < <(frame_extents "$id")
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $NF }')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $NF }')
    w=$(xwininfo -id "$id" | awk '/^ *Width/ { print $NF }')
    h=$(xwininfo -id "$id" | awk '/^ *Height/ { print $NF }')
    local fl=$((x - left)) ft=$((y - top)) fr=$((x + w + right)) fb=$((y + h + bottom))
    if [ $fl -ge 0 ] && [ $ft -ge 0 ] && [ $fr -le "$width" ] && [ $fb -le "$height" ]; then
        say ok "$what: frame $fl,$ft to $fr,$fb inside ${width}x$height (client ${w}x$h, extents $left $right $top $bottom)"
    else
        say FAILED "$what: frame $fl,$ft to $fr,$fb not inside ${width}x$height (client ${w}x$h, extents $left $right $top $bottom)"
    fi
}

. "$(dirname "$0")/read_screen.sh"

# run_case SIZE SCALE QUIT LINE [LANG WORD]: LINE "whole" where every box
# is to be in sight, "scrolls" where the screen is too small even for two
# columns; LANG the user's locale, in which the status line says WORD for
# "Ready".
run_case() {
    local size=$1 scale=$2 quit=$3 line=$4 lang=${5:-C.UTF-8} status_word=${6:-Ready} display width height pid id record
    local shot
    width=${size%x*} height=${size#*x}
    shot="$shots/openbox-$size-$scale${5:+-${lang%%_*}}.png"
    display=$(free_display)
    echo "== ${size} at scale $scale, under openbox, in $lang"
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    local xvfb=$!
    started+=($xvfb)
    export DISPLAY=:$display
    await xdpyinfo || { say FAILED "Xvfb :$display did not start"; kill $xvfb; return; }
    # openbox runs its startup command once it manages windows: a window
    # mapped before then can be lost.
    local ready
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    local wm=$!
    started+=($wm)
    await test -e "$ready" || say FAILED "openbox did not start"
    rm -f "$ready"
    LANG=$lang LANGUAGE= LC_ALL= QT_SCALE_FACTOR=$scale "$program" &
    pid=$!
    started+=($pid)
    id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tolvane Simulator$' | head -n 1) || true
    if [ -z "$id" ]; then
        say FAILED "no window mapped"
    else
        frame_inside "$id" "$width" "$height" "main window"
        # AT-SPI gives logical pixels: the screen at the scale.
        if [ "$line" = whole ]; then
            /usr/bin/python3 "$(dirname "$0")/extents_check.py" "$(awk "BEGIN { print int($width / $scale) }")" \
                "$(awk "BEGIN { print int($height / $scale) }")" || failed=1
        fi
        import -window root "$shot"
        status_line_on "$shot" "$height" "$status_word" || failed=1
        xdotool windowactivate --sync "$id" key F9
        record=$(timeout 10 xdotool search --sync --onlyvisible --name ' - Tolvane Simulator$' | head -n 1) || true
        if [ -z "$record" ]; then
            say FAILED "F9 mapped no run record window"
        else
            frame_inside "$record" "$width" "$height" "run record window"
            if [ "$quit" = quit ]; then
                xdotool windowactivate --sync "$record" key ctrl+q
                local status=0
                if await bash -c "! kill -0 $pid 2>/dev/null"; then
                    wait $pid || status=$?
                    [ $status -eq 0 ] && say ok "Ctrl+Q in the run record window ended the program (status 0)" ||
                        say FAILED "Ctrl+Q in the run record window: exit status $status"
                else
                    say FAILED "Ctrl+Q in the run record window did not end the program"
                fi
            fi
        fi
    fi
    kill $pid $wm $xvfb 2>/dev/null || true
    wait $pid $wm $xvfb 2>/dev/null || true
}

run_case 1366x768 1 quit whole
# German: the longer words still fit a laptop's screen.
run_case 1366x768 1 - whole de_DE.UTF-8 Bereit
run_case 1280x720 1 - whole
run_case 1920x1080 1.25 - whole
run_case 1920x1080 1.5 - whole
# 683 x 384 of the program's pixels: the boxes scroll, and both windows fit.
run_case 1366x768 2 - scrolls
exit $failed
