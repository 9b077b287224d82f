# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end checks. Each waits for what it needs (a window
# mapped, a property set, a picture changed) for as long as a busy machine
# may take, never for a fixed time; ctest gives each check its own limit.

# Runs COMMAND until it succeeds, for up to SECONDS; fails if it never does.
#   await SECONDS COMMAND...
await() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Runs the calling check again in a session bus of its own, with the
# accessibility bus, as a desktop has, and a runtime folder of its own: the
# accessibility bus's socket lives there (else in the home directory), apart
# from that of any check running beside this one. Inside, it returns at once.
#   in_own_session "$0" "$@"
in_own_session() {
    [ -z "${TOLVANE_IN_SESSION:-}" ] || return 0
    local runtime status=0
    runtime=$(mktemp -d)
    TOLVANE_IN_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@" || status=$?
    rm -rf "$runtime"
    exit $status
}

# Starts Xvfb with one screen of SIZE (such as 1366x768) on a display it
# finds free itself (checks run side by side), and exports DISPLAY; then
# openbox, which runs its startup command once it manages windows (a window
# mapped before then can be lost). The process ids are added to the array
# `started`.
#   start_x_with_openbox SIZE
start_x_with_openbox() {
    local number ready
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset >/dev/null 2>&1 3>"$number" &
    started+=($!)
    await 60 test -s "$number" || { echo "FAILED Xvfb did not start"; return 1; }
    export DISPLAY=:$(head -n 1 "$number")
    rm -f "$number"
    await 60 xdpyinfo || { echo "FAILED Xvfb $DISPLAY does not answer"; return 1; }
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    started+=($!)
    await 60 test -e "$ready" || { echo "FAILED openbox did not start"; return 1; }
    rm -f "$ready"
}

# The id of the first window mapped whose name matches PATTERN, waiting for
# it up to SECONDS.
#   window_named PATTERN SECONDS
window_named() {
    timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# Whether a picture of window ID shows anything but one colour: it has painted.
painted() {
    local shot
    shot=$(mktemp --suffix=.png)
    import -window "$1" "$shot" 2>/dev/null &&
        [ "$(convert "$shot" -format '%[fx:standard_deviation>0]' info: 2>/dev/null)" = 1 ]
    local status=$?
    rm -f "$shot"
    return $status
}

# Whether a picture of window ID, saved as SHOT, differs from the picture BEFORE.
#   differs_from ID BEFORE SHOT
differs_from() {
    import -window "$1" "$3" 2>/dev/null || return 1
    local changed
    changed=$(compare -metric AE "$2" "$3" null: 2>&1 || true)
    [ "${changed%% *}" != 0 ]
}

# Whether window ID looks the same twice, a second and a half apart (longer
# than a tick): it has stopped changing, as a line that has stopped.
#   settled ID SHOT
settled() {
    local first
    first=$(mktemp --suffix=.png)
    import -window "$1" "$first" 2>/dev/null || return 1
    sleep 1.5
    import -window "$1" "$2" 2>/dev/null || return 1
    local changed
    changed=$(compare -metric AE "$first" "$2" null: 2>&1 || true)
    rm -f "$first"
    [ "${changed%% *}" = 0 ]
}

# The frames of windows under a window manager, on a screen of $width x
# $height; `say` reports (ok or FAILED, and what).

# "left right top bottom" of a window's frame, once the window manager has set it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}

# "left top right bottom" of window $1's frame on the screen.
frame_of() {
    local left right top bottom x y w h
    read -r left right top bottom < <(frame_extents "$1")
    [ -n "$bottom" ] || return 1
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $NF }')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $NF }')
    w=$(xwininfo -id "$1" | awk '/^ *Width/ { print $NF }')
    h=$(xwininfo -id "$1" | awk '/^ *Height/ { print $NF }')
    echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}

inside_screen() {
    local l t r b
    read -r l t r b < <(frame_of "$1") || return 1
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$width" ] && [ "$b" -le "$height" ]
}

# The window takes the screen's height, to within a few pixels.
fills_height() {
    local l t r b
    read -r l t r b < <(frame_of "$1") || return 1
    [ "$b" -le "$height" ] && [ "$b" -ge $((height - 4)) ] && [ "$t" -le 4 ]
}

# Waits for the frame of window $1 to lie inside the screen, once the window
# manager has framed it and the window has fitted itself to that frame.
frame_inside() {
    local id=$1 what=$2
    if await 60 inside_screen "$id"; then
        say ok "$what: frame $(frame_of "$id") inside ${width}x$height (extents $(frame_extents "$id"))"
    else
        say FAILED "$what: frame $(frame_of "$id" || echo unknown) not inside ${width}x$height (extents $(frame_extents "$id"))"
    fi
}
