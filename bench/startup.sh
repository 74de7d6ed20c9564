#!/usr/bin/env bash
# Start-up figures: time from starting the process to the first paint of its
# first window, and peak memory, for Vantrelo's splash beside two minimal Qt
# Widgets programs: a bare window with a Latin word, and the fair floor, a
# window with Chinese text in the two faces the splash uses. Each is run the
# same number of times, taking turns, in the same session.
# Usage: bench/startup.sh [build-dir] [runs]   (needs a display: xvfb-run -a -s -noreset, so that
#        the X server does not reset between runs and refuse the next one)
set -euo pipefail
build=${1:-build}
runs=${2:-21}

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

programs=(startup_minimal startup_chinese startup_vantrelo)
names=("minimal Qt Widgets" "minimal, Chinese text" "Vantrelo splash")
declare -A times mems
# The programs take turns, so that whatever else the machine does weighs on
# all of them alike.
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    read -r t m < <(run_once "$build/bench/$p")
    times[$p]+="$t "; mems[$p]+="$m "
  done
done

printf '%-24s %12s %12s   (median of %d runs)\n' program "first paint" "peak memory" "$runs"
declare -A us
for i in "${!programs[@]}"; do
  p=${programs[$i]}
  us[$p]=$(tr ' ' '\n' <<<"${times[$p]}" | grep . | median)
  kib=$(tr ' ' '\n' <<<"${mems[$p]}" | grep . | median)
  awk -v n="${names[$i]}" -v u="${us[$p]}" -v k="$kib" \
    'BEGIN { printf "%-24s %9.1f ms %8.1f MiB\n", n, u / 1000, k / 1024 }'
done
awk -v a="${us[startup_vantrelo]}" -v c="${us[startup_chinese]}" -v m="${us[startup_minimal]}" 'BEGIN {
  printf "ratio (Vantrelo / minimal with Chinese text): %.2f\n", a / c
  printf "ratio (Vantrelo / minimal, Latin):            %.2f\n", a / m
}'
