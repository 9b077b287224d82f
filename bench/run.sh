#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark once, each printing its figures beside a baseline
# measured in the same run.   bench/run.sh BUILD_DIR
set -euo pipefail
if [ -z "${TOLVANE_IN_XVFB:-}" ]; then
    TOLVANE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
b=${1:-build}/bench
unset QT_QPA_PLATFORM
echo "== line and refresh (Google Benchmark, offscreen)"
QT_QPA_PLATFORM=offscreen "$b/line_bench" --benchmark_min_time=0.5 --benchmark_color=false
echo
echo "== start-up and memory on the X display, against an empty main window"
"$b/startup_probe" 7 "$b/../panel/tolvane-simulator" "$b/bare_window"
echo
echo "== tick timing on the event loop, 30 ticks"
QT_QPA_PLATFORM=offscreen "$b/tick_timing" 30
echo
echo "== CPU use, 20 s idle then 20 s running"
QT_QPA_PLATFORM=offscreen "$b/cpu_use" 20
