#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window where most users meet it: under a window manager that puts a
# title bar and borders round it (openbox, on Xvfb), on one screen. For the
# main window and the run record window, the whole frame lies inside the
# screen (xwininfo and the window manager's _NET_FRAME_EXTENTS), and the
# status line reads whole off a screenshot of the screen (tesseract). Where
# every box is to be in sight, every box's bar and button lies inside the
# screen and the window, with no scroll bar shown, as a screen reader sees
# them (AT-SPI, extents_check.py). Ctrl+Q in the run record window can end
# the program with status 0.
#   wm_fit_check.sh PROGRAM SHOT_DIR SIZE SCALE QUIT LINE LANG WORD DPI
# SIZE: the screen, such as 1366x768; SCALE: QT_SCALE_FACTOR; QUIT: quit to
# end with Ctrl+Q in the run record window, - not to; LINE: whole where every
# box is to be in sight, scrolls where the screen is too small even for two
# columns, fills where the boxes scroll and the window is to take the whole
# height of the screen (nothing kept for a panel the window manager does not
# report); LANG the user's locale, in which the status line says WORD for
# "Ready"; DPI: QT_FONT_DPI, or - for the screen's own.
set -euo pipefail
here=$(dirname "$0")
. "$here/e2e_common.sh"
in_own_session "$0" "$@"
program=$1 shots=$2 size=$3 scale=$4 quit=$5 line=$6 lang=$7 status_word=$8 dpi=$9
. "$here/read_screen.sh"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI QT_LINUX_ACCESSIBILITY_ALWAYS_ON
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
failed=0
started=()  # every process started here, ended on exit whatever happens
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT
say() { echo "$1 $2"; [ "$1" = ok ] || failed=1; }
width=${size%x*} height=${size#*x}

suffix=
[ "$lang" = C.UTF-8 ] || suffix=-${lang%%_*}
[ "$dpi" = - ] || suffix=$suffix-dpi$dpi
shot="$shots/openbox-$size-$scale$suffix.png"
echo "== ${size} at scale $scale, under openbox, in $lang${dpi/#-/}${dpi/#[0-9]*/ at $dpi dpi}"
start_x_with_openbox "$size" || exit 1
[ "$dpi" = - ] || export QT_FONT_DPI=$dpi
LANG=$lang LANGUAGE= LC_ALL= QT_SCALE_FACTOR=$scale "$program" &
pid=$!
started+=($pid)
id=$(window_named '^Tolvane Simulator$' 60)
[ -n "$id" ] || { say FAILED "no window mapped"; exit 1; }
frame_inside "$id" "main window"
if [ "$line" = fills ]; then
    if await 60 fills_height "$id"; then
        say ok "the window takes the screen's height: frame $(frame_of "$id")"
    else
        say FAILED "the window leaves room unused below it: frame $(frame_of "$id") on ${width}x$height"
    fi
fi
# AT-SPI gives logical pixels: the screen at the scale.
if [ "$line" = whole ]; then
    /usr/bin/python3 -B "$here/extents_check.py" "$(awk "BEGIN { print int($width / $scale) }")" \
        "$(awk "BEGIN { print int($height / $scale) }")" || failed=1
fi
# Screenshots of the screen until the status line reads.
status_read() { import -window root "$shot" && status_line_on "$shot" "$height" "$status_word" >/dev/null; }
if await 90 status_read; then
    status_line_on "$shot" "$height" "$status_word"
else
    status_line_on "$shot" "$height" "$status_word" || failed=1
fi
xdotool windowactivate --sync "$id" key F9
record=$(window_named ' - Tolvane Simulator$' 60)
[ -n "$record" ] || { say FAILED "F9 mapped no run record window"; exit 1; }
frame_inside "$record" "run record window"
if [ "$quit" = quit ]; then
    xdotool windowactivate --sync "$record" key ctrl+q
    if await 60 bash -c "! kill -0 $pid 2>/dev/null"; then
        status=0
        wait $pid || status=$?
        [ $status -eq 0 ] && say ok "Ctrl+Q in the run record window ended the program (status 0)" ||
            say FAILED "Ctrl+Q in the run record window: exit status $status"
    else
        say FAILED "Ctrl+Q in the run record window did not end the program"
    fi
fi
exit $failed
