# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end checks: reads the status line off a screenshot
# of the whole screen, as a user's eyes would, with tesseract (upscaled
# twice, at which it reads the panel's small text reliably).

# Succeeds if the words "Status: Ready" (or "Status: " and READY, the word in
# the window's language) read whole off SHOT, a screen HEIGHT pixels high,
# with their bottom above the screen's bottom edge.
status_line_on() {
    local shot=$1 height=$2 ready=${3:-Ready} big words bottom
    big=$(mktemp --suffix=.png)
    convert "$shot" -resize 200% "$big"
    words=$(tesseract "$big" - tsv 2>/dev/null) || true
    rm -f "$big"
    bottom=$(awk -F'\t' -v ready="$ready" '!found && $12 == "Status:" { s = 1; next }
                         !found && s && $12 == ready { found = int(($8 + $10 + 1) / 2) } { s = 0 }
                         END { if (found) print found }' <<<"$words")
    if [ -n "$bottom" ] && [ "$bottom" -lt "$height" ]; then
        echo "ok 'Status: $ready' reads whole on the screen, its bottom at $bottom of $height"
        return 0
    fi
    echo "FAILED 'Status: $ready' does not read whole on the screen ($shot)"
    return 1
}

# Succeeds if the two words $2 and $3 read in a row off SHOT (a box's caption).
words_on() {
    local shot=$1 first=$2 second=$3 big words
    big=$(mktemp --suffix=.png)
    convert "$shot" -resize 200% "$big"
    words=$(tesseract "$big" - tsv 2>/dev/null) || true
    rm -f "$big"
    if awk -F'\t' -v a="$first" -v b="$second" '$12 == b && s { found = 1 } { s = ($12 == a) } END { exit !found }' \
        <<<"$words"; then
        echo "ok '$first $second' reads on the screen"
        return 0
    fi
    echo "FAILED '$first $second' does not read on the screen ($shot)"
    return 1
}
