#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An exercise in the real window under a window manager (openbox, on Xvfb),
# with the keyboard alone: "Cartons nearly out" chosen in the set-up window
# and started as an exercise; its brief, the question before Reset ends it
# and its score each come in a window whose frame lies inside the screen,
# and the score reads in the user's language off a screenshot (tesseract).
#   exercise_check.sh PROGRAM SIZE LANG FROM START YES WORD
# LANG: the user's locale; FROM, START, YES: the keys of the set-up window's
# "Start from", its "Start Exercise" and the question's Yes in that
# language; WORD: a word the score of an exercise given up shows.
set -euo pipefail
here=$(dirname "$0")
. "$here/e2e_common.sh"
in_own_session "$0" "$@"
program=$1 size=$2 lang=$3 from_key=$4 start_key=$5 yes_key=$6 word=$7
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI
failed=0
started=()
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT
say() { echo "$1 $2"; [ "$1" = ok ] || failed=1; }
width=${size%x*} height=${size#*x}

echo "== an exercise with the keyboard alone, $size under openbox, in $lang"
start_x_with_openbox "$size" || exit 1
LANG=$lang LANGUAGE= LC_ALL= "$program" &
started+=($!)
main=$(window_named '^Tolvane Simulator$' 60)
[ -n "$main" ] || { say FAILED "no window mapped"; exit 1; }

# The set-up window: from the starting point's list, past Defaults, the
# infeed's and the outfeed's, "Cartons nearly out"; then Start Exercise.
xdotool windowactivate --sync "$main" key ctrl+e
set_up=$(window_named ' - Tolvane Simulator$' 60)
[ -n "$set_up" ] || { say FAILED "Ctrl+E mapped no set-up window"; exit 1; }
frame_inside "$set_up" "set-up window"
xdotool windowactivate --sync "$set_up" key "$from_key" Down Down Down "$start_key"
await 60 bash -c "xdotool search --onlyvisible --name ' - Tolvane Simulator\$' | grep -v -x -e $set_up -e $main" ||
    { say FAILED "Start Exercise mapped no brief"; exit 1; }
brief=$(xdotool search --onlyvisible --name ' - Tolvane Simulator$' | grep -v -x -e "$set_up" -e "$main" | head -n 1)
frame_inside "$brief" "the brief ($(xdotool getwindowname "$brief"))"
xdotool windowactivate --sync "$brief" key Return
await 60 bash -c "! xdotool search --onlyvisible --name ' - Tolvane Simulator\$' | grep -q -x $brief" ||
    say FAILED "Return did not close the brief"

# F5, then Reset: the question first, then the score of an exercise given up.
xdotool windowactivate --sync "$main" key F5 ctrl+r
await 60 bash -c "xdotool search --onlyvisible --name ' - Tolvane Simulator\$' | grep -v -x -e $set_up -e $main" ||
    { say FAILED "Reset asked nothing during the exercise"; exit 1; }
question=$(xdotool search --onlyvisible --name ' - Tolvane Simulator$' | grep -v -x -e "$set_up" -e "$main" | head -n 1)
frame_inside "$question" "the question ($(xdotool getwindowname "$question"))"
xdotool windowactivate --sync "$question" key "$yes_key"
await 60 bash -c "[ \"\$(xdotool search --onlyvisible --name ' - Tolvane Simulator\$' | grep -v -x -e $set_up -e $main -e $question | head -n 1)\" ]" ||
    { say FAILED "no score after the exercise was ended"; exit 1; }
score=$(xdotool search --onlyvisible --name ' - Tolvane Simulator$' | grep -v -x -e "$set_up" -e "$main" -e "$question" | head -n 1)
frame_inside "$score" "the score ($(xdotool getwindowname "$score"))"
shot=$(mktemp --suffix=.png)
big=$(mktemp --suffix=.png)
read_score() {
    import -window "$score" "$shot" 2>/dev/null && convert "$shot" -resize 200% "$big" &&
        tesseract "$big" - 2>/dev/null | grep -q -i "$word"
}
if await 60 read_score; then
    say ok "the score reads '$word'"
else
    say FAILED "the score does not read '$word' ($shot)"
fi
rm -f "$big"
exit $failed
