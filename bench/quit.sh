#!/usr/bin/env bash
# Quitting: time from Ctrl+Q in the main window to the end of the process,
# median of several runs. The program is this script's own child and is
# waited for, so the time is when it ended, not when something else noticed.
# Each run prints two figures: from the moment xdotool had sent the key, and
# from the moment xdotool was started (which includes its own start-up).
# Usage: bench/quit.sh [build-dir] [runs] [keys to press first...]
#        e.g. bench/quit.sh build 11 ctrl+t F1   (with the tuning window and the guide open)
#        (needs a display: xvfb-run -a -s -noreset, and xdotool)
set -euo pipefail
build=${1:-build}
runs=${2:-11}
shift $(( $# < 2 ? $# : 2 ))
exe=$build/vantrelo
now() { date +%s%N; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# The main window of a process: the visible window whose title holds 主界面.
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    case "$(xdotool getwindowname "$w")" in *主界面*) echo "$w"; return;; esac
  done
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }

sent=() started=()
for _ in $(seq "$runs"); do
  "$exe" >/dev/null 2>&1 &
  pid=$!
  wid=
  for _ in $(seq 200); do
    wid=$(main_window "$pid")
    [ -n "$wid" ] && break
    sleep 0.05
  done
  [ -n "$wid" ] || { echo "the main window did not come up" >&2; kill "$pid"; exit 1; }
  for key in "$@"; do
    focus "$wid"; xdotool key "$key"; sleep 0.5
  done
  focus "$wid"
  sleep 0.3
  t0=$(now)
  xdotool key ctrl+q
  t1=$(now)
  wait "$pid"
  t2=$(now)
  sent+=($(( (t2 - t1) / 1000 ))); started+=($(( (t2 - t0) / 1000 )))
done
awk -v s="$(printf '%s\n' "${sent[@]}" | median)" -v t="$(printf '%s\n' "${started[@]}" | median)" \
    -v n="$runs" 'BEGIN {
  printf "Ctrl+Q to the end of the process (median of %d runs):\n", n
  printf "  from the key sent          %7.1f ms\n", s / 1000
  printf "  from starting xdotool      %7.1f ms\n", t / 1000
}'
