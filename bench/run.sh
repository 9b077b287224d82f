#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark once and prints one table, each figure beside its
# baselines measured in the same run: the one-label window, and the program
# as it was before the panel went back to the style's own painting (commit
# f73f1fe, built beside the benchmarks the first time). The windows are shown
# on an X display (Xvfb, which must not reset between one client and the
# next) with a session bus, as on a desktop; only the micro-benchmarks of the
# line run offscreen, and say so.
#   bench/run.sh BUILD_DIR [SECONDS]   (SECONDS of running for tick timing and CPU; default 180)
set -euo pipefail
BEFORE=f73f1fe
before=${1:-build}/bench/before
if [ -z "${TOLVANE_IN_XVFB:-}" ] && [ ! -x "$before/panel/tolvane-simulator" ]; then
    repo=$(cd "$(dirname "$0")/.." && pwd)
    if git -C "$repo" cat-file -e "$BEFORE^{commit}" 2>/dev/null; then
        rm -rf "$before" && mkdir -p "$before/src"
        git -C "$repo" archive "$BEFORE" | tar -x -C "$before/src"
        cmake -S "$before/src" -B "$before" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$before" --target tolvane-simulator -j "$(nproc)" >/dev/null
    else
        echo "commit $BEFORE is not in this clone: no comparison with the program before" >&2
    fi
fi
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    TOLVANE_IN_XVFB=1 exec xvfb-run -a -n 130 -s "-screen 0 1920x1200x24 -noreset" dbus-run-session -- "$0" "$@"
fi
b=${1:-build}/bench
seconds=${2:-180}
program=$b/../panel/tolvane-simulator
before_program=$b/before/panel/tolvane-simulator
[ -x "$before_program" ] || before_program=$b/one_label_window  # (said above)
unset QT_QPA_PLATFORM
# As a desktop session has it (Qt warns on every start without it).
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== micro-benchmarks of the line and the refresh (Google Benchmark, offscreen)"
QT_QPA_PLATFORM=offscreen "$b/line_bench" --benchmark_min_time=0.5 --benchmark_color=false 2>&1 |
    grep -E '^(device step|tick|forecast|warnings)'

read -r tick_median tick_max drain_median drain_max refresh_median drain_refresh_median f8_ms f8_ticks \
    x60_drift x60_ticks < <("$b/tick_cost" 200 "$(( seconds < 300 ? seconds : 300 ))")
# map, frame, peak of each program in turn, medians of 21 start-ups
read -r -a startup < <("$b/startup_probe" 21 "$program" "$before_program" "$b/one_label_window" | tr '\n' ' '; echo)
read -r second_hour refresh_hour samples_hour stops_hour second_week refresh_week samples_week stops_week \
    < <("$b/record_bench" redraw | tr '\n' ' '; echo)
read -r rss_hour _ < <("$b/record_bench" memory 3600)
# The plan: 8 h from the defaults beside stepping as many ticks (offscreen,
# medians of 7); the shown plan window working out a week.
read -r plan_ms step_ms plan_ticks < <(QT_QPA_PLATFORM=offscreen "$b/plan_bench" cost | tr '\n' ' '; echo)
read -r week_ms pause_plan pause_idle < <("$b/plan_bench" pauses | tr '\n' ' '; echo)
read -r rss_week _ < <("$b/record_bench" memory 604800)

# What the user sees, under a window manager as on a desktop (openbox frames
# the windows; the probes before this one look for a first mapping, which a
# frame would be): the program beside a one-label window of its size, in
# rounds, each round's ratio of CPU a minute, at x1, at x60 (five presses of
# ]) against a label changing 60 times a second, and at x60 with the
# operator on. The two run side by side, the label's probe started 4 s after
# the program's (so that their keys do not cross), so that a slow moment of
# the machine costs both alike: measured one after the other, the same
# program's CPU a minute moved by a third between rounds on this machine.
# At x60 the line runs 20 s of wall time: from the defaults at 100 % it stops
# after 22.5 s, and until then every tick changes the panel, as every change
# of the label does; with the operator, F8 first runs the line on to its
# first warning, so that the operator serves it from then on. (Line time's
# drift over 5 minutes at x60 is measured from the ticks, by tick_cost.)
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
until [ -e "$ready" ]; do sleep 0.1; done
rm -f "$ready"
rounds=${BENCH_ROUNDS:-5}
x1_seconds=$(( seconds < 60 ? seconds : 60 ))
x60_seconds=$(( seconds < 20 ? seconds : 20 ))
faster="bracketright bracketright bracketright bracketright bracketright"
# The program's window size, for a label of its size.
read -r _ _ _ _ _ size < <("$b/screen_probe" 5 "$program")
# side_by_side SECONDS RATE [KEYS]: the program's probe line, then the label's.
side_by_side() {
    local out_p out_b
    out_p=$(mktemp) out_b=$(mktemp)
    if [ -n "${3:-}" ]; then "$b/screen_probe" "$1" "$program" "$2" "$3" >"$out_p" &
    else "$b/screen_probe" "$1" "$program" >"$out_p" &
    fi
    local p=$!
    sleep 4
    ONE_LABEL_SIZE=$size "$b/screen_probe" "$1" "$b/one_label_window" "$2" >"$out_b"
    wait "$p"
    cat "$out_p" "$out_b"
    rm -f "$out_p" "$out_b"
}
declare -a ratios_x1 ratios_x60 ratios_op round_rows
for r in $(seq "$rounds"); do
    { read -r n_p late_p max_p drift_p cpu_p _; read -r n_b late_b max_b drift_b cpu_b _; } < \
        <(side_by_side "$x1_seconds" 1)
    { read -r n_p60 late_p60 max_p60 drift_p60 cpu_p60 _; read -r n_b60 late_b60 max_b60 drift_b60 cpu_b60 _; } < \
        <(side_by_side "$x60_seconds" 60 "$faster")
    { read -r _ _ _ _ cpu_op _; read -r _ _ _ _ cpu_b60op _; } < <(side_by_side "$x60_seconds" 60 "ctrl+o F5 F8 $faster")
    ratios_x1+=("$(awk -v a="$cpu_p" -v b="$cpu_b" 'BEGIN { printf "%.2f", a / b }')")
    ratios_x60+=("$(awk -v a="$cpu_p60" -v b="$cpu_b60" 'BEGIN { printf "%.2f", a / b }')")
    ratios_op+=("$(awk -v a="$cpu_op" -v b="$cpu_b60op" 'BEGIN { printf "%.2f", a / b }')")
    round_rows+=("$(printf '%-10s %9s %9s %7s %9s %9s %7s %9s %9s %7s' "round $r" "$cpu_p" "$cpu_b" \
        "${ratios_x1[-1]}" "$cpu_p60" "$cpu_b60" "${ratios_x60[-1]}" "$cpu_op" "$cpu_b60op" "${ratios_op[-1]}")")
done
# The program before, once, at x1 beside the last round.
read -r n_o late_o max_o drift_o cpu_o _ < <("$b/screen_probe" "$x1_seconds" "$before_program")
kill "$wm"
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f", a / b }'; }
row() { printf '%-50s %12s %12s %12s %8s %8s\n' "$@"; }
echo
echo "== CPU a minute on the X display under openbox (Xvfb 1920x1200, session bus), each round the"
echo "   program side by side with a one-label window of its size ($size), line at 100 %: x1 for"
echo "   $x1_seconds s, x60 and x60 with the operator for $x60_seconds s (ms)"
printf '%-10s %9s %9s %7s %9s %9s %7s %9s %9s %7s\n' "" "x1" "label" "ratio" "x60" "label" "ratio" \
    "x60 op" "label" "ratio"
printf '%s\n' "${round_rows[@]}"
printf '%-10s %9s %9s %7s %9s %9s %7s %9s %9s %7s\n' "median" "" "" "$(median "${ratios_x1[@]}")" "" "" \
    "$(median "${ratios_x60[@]}")" "" "" "$(median "${ratios_op[@]}")"
echo
echo "== the last round, and the program before once, at x1 for $x1_seconds s"
row "what" "the program" "before" "one label" "/before" "/label"
row "CPU per minute, line running at 100 % (ms)" "$cpu_p" "$cpu_o" "$cpu_b" "$(ratio "$cpu_p" "$cpu_o")" \
    "$(ratio "$cpu_p" "$cpu_b")"
row "tick interval: mean lateness (ms)" "$late_p" "$late_o" "$late_b" "$(ratio "$late_p" "$late_o")" \
    "$(ratio "$late_p" "$late_b")"
row "tick interval: max |deviation| from 1000 (ms)" "$max_p" "$max_o" "$max_b" "$(ratio "$max_p" "$max_o")" \
    "$(ratio "$max_p" "$max_b")"
row "drift over the run (%)" "$drift_p" "$drift_o" "$drift_b" "" ""
row "start-up to window mapped (ms, median of 21)" "${startup[0]}" "${startup[3]}" "${startup[6]}" \
    "$(ratio "${startup[0]}" "${startup[3]}")" "$(ratio "${startup[0]}" "${startup[6]}")"
row "start-up to first frame (ms, median of 21)" "${startup[1]}" "${startup[4]}" "${startup[7]}" \
    "$(ratio "${startup[1]}" "${startup[4]}")" "$(ratio "${startup[1]}" "${startup[7]}")"
row "peak resident memory (MiB)" "${startup[2]}" "${startup[5]}" "${startup[8]}" \
    "$(ratio "${startup[2]}" "${startup[5]}")" "$(ratio "${startup[2]}" "${startup[8]}")"
echo
echo "== at x60 (60 ticks a wall second) beside a one-label window changing 60 times a second, the last round"
row "what" "the program" "" "one label" "" "/label"
row "CPU per minute (ms)" "$cpu_p60" "" "$cpu_b60" "" "$(ratio "$cpu_p60" "$cpu_b60")"
row "tick interval: mean lateness (ms)" "$late_p60" "" "$late_b60" "" "$(ratio "$late_p60" "$late_b60")"
row "tick interval: max |deviation| from 16.67 (ms)" "$max_p60" "" "$max_b60" "" ""
row "frames: drift over the run (%)" "$drift_p60" "" "$drift_b60" "" ""
row "line time against the wall: drift (%)" "$x60_drift" "" "" "" ""
row "  over ticks" "$x60_ticks" "" "" "" ""
row "intervals seen" "$n_p60" "" "$n_b60" "" ""
printf '%-50s %9s ms for %s ticks: %s of the %s ms they take at x60\n' "F8 from Start to the first warning" \
    "$f8_ms" "$f8_ticks" "$(ratio "$f8_ms" "$(awk -v t="$f8_ticks" 'BEGIN { print t * 1000 / 60 }')")" \
    "$(awk -v t="$f8_ticks" 'BEGIN { printf "%.0f", t * 1000 / 60 }')"
echo
echo "== the program's tick, window shown ($n_p / $n_o / $n_b intervals above)"
printf '%-50s %9s ms (max %s ms)\n' "tick handler at 100 % (median)" "$tick_median" "$tick_max"
printf '%-50s %9s ms (max %s ms)\n' "tick draining 1350 devices (median)" "$drain_median" "$drain_max"
printf '%-50s %9s ms\n' "the refresh after a tick, on the event loop" "$refresh_median"
printf '%-50s %9s ms\n' "the refresh after the draining tick" "$drain_refresh_median"
echo
echo "== the run record window, open while the line runs"
row "what" "a week" "an hour" "" "ratio" ""
row "a second: refresh and paint (ms, median of 15)" "$second_week" "$second_hour" "" \
    "$(ratio "$second_week" "$second_hour")" ""
row "  of which the refresh (ms)" "$refresh_week" "$refresh_hour" "" "$(ratio "$refresh_week" "$refresh_hour")" ""
row "  samples and stops kept" "$samples_week/$stops_week" "$samples_hour/$stops_hour" "" "" ""
row "resident memory after that much line time (MiB)" "$rss_week" "$rss_hour" "" "$(ratio "$rss_week" "$rss_hour")" ""
echo
echo "== the plan"
row "what" "the plan" "stepping" "" "ratio" ""
row "8 h, 36 shifts ($plan_ticks ticks), micro-benchmark (CPU ms)" "$plan_ms" "$step_ms" "" "$(ratio "$plan_ms" "$step_ms")" ""
row "what" "computing" "idle" "" "ratio" ""
row "a week shown: longest event-loop pause (ms)" "$pause_plan" "$pause_idle" "" "$(ratio "$pause_plan" "$pause_idle")" ""
row "  computing took (ms)" "$week_ms" "" "" "" ""
