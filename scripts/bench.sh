#!/usr/bin/env bash
# Builds the Release benchmarks into build-bench and runs them:
#   scripts/bench.sh [pairs]   (default 10)
# 1. the preset and mode cascades in the core and in the real widgets
#    (Google Benchmark, offscreen platform), the whole gear table of a
#    3 × 13 set-up and the chart geometry of a 3 × 13 comparison in the core,
#    a keystroke in the gear window's set-up until it has repainted (3 × 13
#    compared, chart and find panel shown; three fields, each typed over a
#    selected character and after a refused text),
#    the climbing figures in the core: one speed solve and the climbing
#    panel's refresh for 3 × 13 gears, and the drivetrain finder over the
#    whole catalogue against one 3 × 13 gear table;
# 2. start-up: under a private X server, the time to the first complete frame
#    (settled_ms) and the resident memory (rss_kb) of the program, of a bare
#    Qt window with one label and of the main window's floor (the same window
#    with plain labels in place of its controls), started in turn, `pairs`
#    times each;
# 3. the gear table window's first opening, from the menu command to its first
#    complete frame (open_ms), once in each of `pairs` fresh processes.
# Prints the medians and the median of the per-pair ratios program / bare,
# floor / bare, program / floor (what the controls cost over plain labels)
# and gear window / program start.
# Not part of the tests: the figures depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-10}

scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELRA_BENCH=ON >/dev/null
cmake --build build-bench --target velra bare_window floor_window first_frame cascade_core_bench cascade_widgets_bench \
  gear_table_bench gear_chart_bench gear_chart_repaint_bench gear_keystroke_bench climb_core_bench find_bench \
  gear_window_open_bench

source scripts/xvfb.sh
# A private runtime directory for the Qt programs, as a desktop session has one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
results=$(mktemp)
cleanup() {
  stop_xvfb
  rm -rf "$results" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

echo "== Cascades (time per action; median of 5 runs)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
build-bench/bench/cascade_core_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'
QT_QPA_PLATFORM=offscreen build-bench/bench/cascade_widgets_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'

echo "== Gear table, 3 × 13 set-up (median of 5 runs; target <= 20 us)"
build-bench/bench/gear_table_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'

echo "== Gear chart geometry, 3 × 13 against 1 × 13 (median of 5 runs; target <= 50 us;"
echo "   chart_per_tables: the geometry over both tables' recompute)"
build-bench/bench/gear_chart_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'
echo "== Gear chart repaint, 3 × 13 against 1 × 13 at 1000 × 420 (median of 5 runs; target <= 5 ms)"
build-bench/bench/gear_chart_repaint_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'

echo "== Keystroke in set-up A of the gear window, 3 × 13 compared, chart and find panel shown"
echo "   (median of 5 runs; target <= 10 ms; AfterRefused: the key also takes the field's message away;"
echo "   keystroke_per_repaint: over a full repaint of every widget of the window)"
QT_QPA_PLATFORM=offscreen build-bench/bench/gear_keystroke_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'

echo "== Climbing in the core (median of 5 runs; target: one solve <= 2 us)"
build-bench/bench/climb_core_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'

echo "== Drivetrain finder, whole catalogue (median of 5 runs; target <= 30 ms;"
echo "   search_per_table: one search over one 3 × 13 gear table)"
build-bench/bench/find_bench "${repeat[@]}" | grep -E '^(Benchmark|-+$|.*_median)'

echo "== Start-up under Xvfb, $pairs pairs"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
start_xvfb
measure() {  # label command
  local line
  if ! line=$(build-bench/bench/first_frame -- "$2"); then
    kill -0 "$XVFB_PID" 2>/dev/null && state="running" || state="gone"
    echo "first_frame failed for $1; the X server of $DISPLAY is $state" >&2
    exit 1
  fi
  echo "$1 $line" | tee -a "$results"
}
# One unmeasured start of each fills the font and plug-in caches of the
# system, so that the first pair is not the odd one out.
build-bench/bench/first_frame -- build-bench/app/velra >/dev/null
build-bench/bench/first_frame -- build-bench/bench/bare_window >/dev/null
build-bench/bench/first_frame -- build-bench/bench/floor_window >/dev/null
build-bench/bench/gear_window_open_bench >/dev/null
for ((i = 1; i <= pairs; i++)); do
  measure velra build-bench/app/velra
  measure bare build-bench/bench/bare_window
  measure floor build-bench/bench/floor_window
  echo "gear $(build-bench/bench/gear_window_open_bench)" | tee -a "$results"
done

awk '
  function field(name,   i, kv) {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == name) return kv[2] + 0 }
  }
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "velra" { n++; vt[n] = field("settled_ms"); vm[n] = field("rss_kb") }
  $1 == "bare"  { m++; bt[m] = field("settled_ms"); bm[m] = field("rss_kb"); rt[m] = vt[m] / bt[m]; rm[m] = vm[m] / bm[m] }
  $1 == "floor" { f++; ft[f] = field("settled_ms"); fm[f] = field("rss_kb"); frt[f] = ft[f] / bt[f]; frm[f] = fm[f] / bm[f]
                vft[f] = vt[f] / ft[f]; vfm[f] = vm[f] / fm[f] }
  $1 == "gear"  { g++; go[g] = field("open_ms"); gr[g] = go[g] / vt[g] }
  END {
    printf "\n%-22s %12s %12s %12s %8s\n", "start-up (median)", "velra", "bare window", "ratio", "target"
    printf "%-22s %12.1f %12.1f %12.2f %8s\n", "first frame, ms", median(vt, n), median(bt, m), median(rt, m), "<= 1.30"
    printf "%-22s %12d %12d %12.2f %8s\n", "resident memory, kB", median(vm, n), median(bm, m), median(rm, m), "<= 1.08"
    printf "\n%-22s %12s %12s %12s\n", "floor (median)", "floor", "bare window", "ratio"
    printf "%-22s %12.1f %12.1f %12.2f\n", "first frame, ms", median(ft, f), median(bt, m), median(frt, f)
    printf "%-22s %12d %12d %12.2f\n", "resident memory, kB", median(fm, f), median(bm, m), median(frm, f)
    printf "\n%-22s %12s %12s %12s\n", "controls (median)", "velra", "floor", "ratio"
    printf "%-22s %12.1f %12.1f %12.2f\n", "first frame, ms", median(vt, n), median(ft, f), median(vft, f)
    printf "%-22s %12d %12d %12.2f\n", "resident memory, kB", median(vm, n), median(fm, f), median(vfm, f)
    printf "\n%-22s %12s %12s %12s %8s\n", "gear window (median)", "open, ms", "velra start", "ratio", "target"
    printf "%-22s %12.1f %12.1f %12.2f %8s\n", "first frame", median(go, g), median(vt, n), median(gr, g), "<= 50 ms"
  }' "$results"
