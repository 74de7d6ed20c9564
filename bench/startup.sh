#!/usr/bin/env bash
# Start-up figures: time from starting the process to the first paint of its
# first window, and peak memory, for Vantrelo beside a minimal Qt Widgets
# program, each run the same number of times in the same session.
# Usage: bench/startup.sh [build-dir] [runs]   (needs a display: use xvfb-run)
set -euo pipefail
build=${1:-build}
runs=${2:-15}

measure() {
  local exe=$1 times=() mems=()
  for _ in $(seq "$runs"); do
    local start out paint mem
    start=$(date +%s%N)
    out=$("$exe")
    paint=$(awk '/first_paint_ns/ {print $2}' <<<"$out")
    mem=$(awk '/VmHWM/ {print $2}' <<<"$out")
    times+=($(( (paint - start) / 1000 )))
    mems+=("$mem")
  done
  local median_us median_kib
  median_us=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  median_kib=$(printf '%s\n' "${mems[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$median_us $median_kib"
}

read -r min_us min_kib < <(measure "$build/bench/startup_minimal")
read -r app_us app_kib < <(measure "$build/bench/startup_vantrelo")
awk -v mu="$min_us" -v mk="$min_kib" -v au="$app_us" -v ak="$app_kib" -v n="$runs" 'BEGIN {
  printf "%-22s %12s %12s   (median of %d runs)\n", "program", "first paint", "peak memory", n
  printf "%-22s %9.1f ms %8.1f MiB\n", "minimal Qt Widgets", mu / 1000, mk / 1024
  printf "%-22s %9.1f ms %8.1f MiB\n", "Vantrelo splash", au / 1000, ak / 1024
  printf "ratio (Vantrelo / minimal): %.2f\n", au / mu
}'
