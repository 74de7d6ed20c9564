#!/usr/bin/env bash
# Start-up figures: time from starting the process to the first paint of its
# first window, and peak memory, for Vantrelo beside a minimal Qt Widgets
# program, each run the same number of times in the same session.
# Usage: bench/startup.sh [build-dir] [runs]   (needs a display: xvfb-run -a -s -noreset, so that
#        the X server does not reset between runs and refuse the next one)
set -euo pipefail
build=${1:-build}
runs=${2:-15}

# One run: microseconds from starting the process to its first paint, and
# its peak memory in KiB.
run_once() {
  local start out paint
  start=$(date +%s%N)
  out=$("$1")
  paint=$(awk '/first_paint_ns/ {print $2}' <<<"$out")
  echo $(( (paint - start) / 1000 )) "$(awk '/VmHWM/ {print $2}' <<<"$out")"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# The two programs take turns, so that whatever else the machine does
# weighs on both alike.
min_times=() min_mems=() app_times=() app_mems=()
for _ in $(seq "$runs"); do
  read -r t m < <(run_once "$build/bench/startup_minimal"); min_times+=("$t"); min_mems+=("$m")
  read -r t m < <(run_once "$build/bench/startup_vantrelo"); app_times+=("$t"); app_mems+=("$m")
done
min_us=$(printf '%s\n' "${min_times[@]}" | median)
min_kib=$(printf '%s\n' "${min_mems[@]}" | median)
app_us=$(printf '%s\n' "${app_times[@]}" | median)
app_kib=$(printf '%s\n' "${app_mems[@]}" | median)

awk -v mu="$min_us" -v mk="$min_kib" -v au="$app_us" -v ak="$app_kib" -v n="$runs" 'BEGIN {
  printf "%-22s %12s %12s   (median of %d runs)\n", "program", "first paint", "peak memory", n
  printf "%-22s %9.1f ms %8.1f MiB\n", "minimal Qt Widgets", mu / 1000, mk / 1024
  printf "%-22s %9.1f ms %8.1f MiB\n", "Vantrelo splash", au / 1000, ak / 1024
  printf "ratio (Vantrelo / minimal): %.2f\n", au / mu
}'
