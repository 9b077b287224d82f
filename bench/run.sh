#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark once and prints one table, each figure beside its
# baseline measured in the same run. The window is shown on an X display
# (Xvfb, which must not reset between one client and the next) with a session
# bus, as on a desktop; only the micro-benchmarks of
# the line run offscreen, and say so.
#   bench/run.sh BUILD_DIR [SECONDS]   (SECONDS of running for tick timing and CPU; default 180)
set -euo pipefail
# The program as it was before the run record window, built once beside the
# benchmarks, to compare start-up and memory with.
BEFORE_RECORD=654b682
before=${1:-build}/bench/before-record
if [ -z "${TOLVANE_IN_XVFB:-}" ] && [ ! -x "$before/panel/tolvane-simulator" ]; then
    repo=$(cd "$(dirname "$0")/.." && pwd)
    if git -C "$repo" cat-file -e "$BEFORE_RECORD^{commit}" 2>/dev/null; then
        rm -rf "$before" && mkdir -p "$before/src"
        git -C "$repo" archive "$BEFORE_RECORD" | tar -x -C "$before/src"
        cmake -S "$before/src" -B "$before" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$before" --target tolvane-simulator -j "$(nproc)" >/dev/null
    else
        echo "commit $BEFORE_RECORD is not in this clone: no comparison with the program before the run record" >&2
    fi
fi
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    TOLVANE_IN_XVFB=1 exec xvfb-run -a -n 130 -s "-screen 0 1920x1200x24 -noreset" dbus-run-session -- "$0" "$@"
fi
b=${1:-build}/bench
seconds=${2:-180}
program=$b/../panel/tolvane-simulator
unset QT_QPA_PLATFORM
# As a desktop session has it (Qt warns on every start without it).
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== micro-benchmarks of the line and the refresh (Google Benchmark, offscreen)"
QT_QPA_PLATFORM=offscreen "$b/line_bench" --benchmark_min_time=0.5 --benchmark_color=false 2>&1 |
    grep -E '^(device step|tick|forecast)'

read -r tick_median tick_max drain_median drain_max refresh_median drain_refresh_median < <("$b/tick_cost" 200)
before_program=$b/before-record/panel/tolvane-simulator
[ -x "$before_program" ] || before_program=$b/one_label_window  # (said above)
read -r -a startup < <("$b/startup_probe" 7 "$program" "$b/bare_window" "$b/one_label_window" "$before_program" |
    tr '\n' ' '; echo)
read -r redraw_hour refresh_hour samples_hour stops_hour redraw_week refresh_week samples_week stops_week \
    < <("$b/record_bench" redraw | tr '\n' ' '; echo)
read -r rss_hour _ < <("$b/record_bench" memory 3600)
read -r rss_week _ < <("$b/record_bench" memory 604800)
read -r n_p late_p max_p drift_p cpu_p < <("$b/screen_probe" "$seconds" "$program")
read -r n_b late_b max_b drift_b cpu_b < <("$b/screen_probe" "$seconds" "$b/one_label_window")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f", a / b }'; }
echo
echo "== on the X display (Xvfb 1920x1200, session bus), $seconds s of running"
printf '%-52s %14s %24s %7s\n' "what" "the program" "baseline" "ratio"
printf '%-52s %11s ms %24s %7s\n' "tick handler at 100 % (median; max $tick_max ms)" "$tick_median" "" ""
printf '%-52s %11s ms %24s %7s\n' "tick draining 1350 devices (median; max $drain_max ms)" "$drain_median" "" ""
printf '%-52s %11s ms %24s %7s\n' "  the refresh after a tick, on the event loop (median)" "$refresh_median" "" ""
printf '%-52s %11s ms %24s %7s\n' "  the refresh after the draining tick (median)" "$drain_refresh_median" "" ""
printf '%-52s %11s ms %21s ms %7s\n' "tick interval on screen: mean lateness ($n_p / $n_b)" "$late_p" \
    "one label $late_b" "$(ratio "$late_p" "$late_b")"
printf '%-52s %11s ms %21s ms %7s\n' "tick interval on screen: max |deviation| from 1000" "$max_p" "one label $max_b" \
    "$(ratio "$max_p" "$max_b")"
printf '%-52s %12s %% %22s %% %7s\n' "drift over the run" "$drift_p" "one label $drift_b" ""
printf '%-52s %11s ms %21s ms %7s\n' "CPU per minute, line running at 100 %" "$cpu_p" "one label $cpu_b" \
    "$(ratio "$cpu_p" "$cpu_b")"
printf '%-52s %11s ms %21s ms %7s\n' "start-up to window mapped (median of 7)" "${startup[0]}" "empty ${startup[3]}" \
    "$(ratio "${startup[0]}" "${startup[3]}")"
printf '%-52s %14s %21s ms %7s\n' "" "" "one label ${startup[6]}" "$(ratio "${startup[0]}" "${startup[6]}")"
printf '%-52s %11s ms %21s ms %7s\n' "start-up to first frame (median of 7)" "${startup[1]}" "empty ${startup[4]}" \
    "$(ratio "${startup[1]}" "${startup[4]}")"
printf '%-52s %14s %21s ms %7s\n' "" "" "one label ${startup[7]}" "$(ratio "${startup[1]}" "${startup[7]}")"
printf '%-52s %10s MiB %20s MiB %7s\n' "peak resident memory" "${startup[2]}" "empty ${startup[5]}" \
    "$(ratio "${startup[2]}" "${startup[5]}")"
printf '%-52s %14s %20s MiB %7s\n' "" "" "one label ${startup[8]}" "$(ratio "${startup[2]}" "${startup[8]}")"
echo
echo "== the run record (record window closed unless said)"
printf '%-52s %11s ms %21s ms %7s\n' "start-up to first frame, against the program before" "${startup[1]}" \
    "before ${startup[10]}" "$(ratio "${startup[1]}" "${startup[10]}")"
printf '%-52s %10s MiB %20s MiB %7s\n' "peak resident memory, against the program before" "${startup[2]}" \
    "before ${startup[11]}" "$(ratio "${startup[2]}" "${startup[11]}")"
printf '%-52s %10s MiB %20s MiB %7s\n' "resident memory after a week of line time" "$rss_week" "an hour $rss_hour" \
    "$(ratio "$rss_week" "$rss_hour")"
printf '%-52s %11s ms %21s ms %7s\n' "window open: refresh + paint, week beside week" "$redraw_week" \
    "hour beside hour $redraw_hour" "$(ratio "$redraw_week" "$redraw_hour")"
printf '%-52s %11s ms %21s ms %7s\n' "  of which the refresh ($samples_week samples, $stops_week stops)" "$refresh_week" \
    "$refresh_hour" "$(ratio "$refresh_week" "$refresh_hour")"
