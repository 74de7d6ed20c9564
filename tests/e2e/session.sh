#!/usr/bin/env bash
# A whole user session on a real X display, driven by real input events:
# secondary coil -> T1, top load -> T2, solenoid primary -> T3, "计算" -> T4
# and the frequency, bank sizing from T4, then "退出" with exit code 0.
# Usage (under an X server, e.g. xvfb-run -s "-screen 0 1024x768x24"):
#   session.sh <vantrelo executable> <folder for screenshots>
set -euo pipefail
exe=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
step=0
fail() { echo "FAIL: $*" >&2; exit 1; }

# Top-left corner of a window of w x h twips centred on the screen.
origin() {
  local w=$(( ($1 + 7) / 15 )) h=$(( ($2 + 7) / 15 ))
  echo $(( (screen_w - 1) / 2 - w / 2 )) $(( (screen_h - 1) / 2 - h / 2 ))
}
# Clicks the middle of a control given in twips (left, top, width, height)
# of a window whose top-left corner is ox, oy.
click() {
  local ox=$1 oy=$2 l=$3 t=$4 w=$5 h=$6
  xdotool mousemove $(( ox + (l + w / 2) / 15 )) $(( oy + (t + h / 2) / 15 )) click 1
  sleep 0.3
}
type_into() {  # ox oy l t w h text
  click "$1" "$2" "$3" "$4" "$5" "$6"
  xdotool type --delay 30 "$7"
  sleep 0.2
}
# The text of a text box, through the clipboard.
read_box() {  # ox oy l t w h
  click "$1" "$2" "$3" "$4" "$5" "$6"
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
expect_box() {  # ox oy l t w h expected what
  local got
  got=$(read_box "$1" "$2" "$3" "$4" "$5" "$6")
  [ "$got" = "$7" ] || fail "$8: expected '$7', got '$got'"
  echo "ok: $8 = $got"
}
shot() {
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")
  import -window root "$file"
  local colours
  colours=$(identify -format '%k' "$file")
  [ "$colours" -gt 16 ] || fail "screenshot $file is blank ($colours colours)"
}
# Numbers the way the program writes them: 15 significant digits.
fmt15() { awk -v v="$1" 'BEGIN { printf "%.15g", v }'; }

"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

sleep 0.6
shot splash
for _ in $(seq 50); do
  xdotool search --name '^ 主界面$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name '^ 主界面$' >/dev/null || fail "the main window did not appear"
sleep 0.3
read -r mx my < <(origin 6585 5655)
shot main-window

# Secondary coil: 标称0.31mm, D 10 cm, 1000 turns.
click "$mx" "$my" 240 240 3015 1215
read -r ax ay < <(origin 8085 6180)
xdotool mousemove $(( ax + 1800 / 15 + 6 )) $(( ay + 3120 / 15 + 6 )) click 1
sleep 0.2
type_into "$ax" "$ay" 2280 480 1695 495 10
type_into "$ax" "$ay" 2280 1200 1695 495 1000
click "$ax" "$ay" 360 3960 1695 855
expect_box "$ax" "$ay" 3240 3960 1695 855 24183.09 "secondary estimate"
shot secondary-coil
click "$ax" "$ay" 720 5160 1695 615
expect_box "$mx" "$my" 5280 3720 1095 270 24183.09 "T1"

# Top load: a sphere of 10 cm.
click "$mx" "$my" 3360 240 3015 1215
read -r bx by < <(origin 3750 3015)
click "$bx" "$by" 240 840 1695 255
type_into "$bx" "$by" 2160 840 1455 270 10
click "$bx" "$by" 480 1800 975 495
expect_box "$bx" "$by" 2040 2280 1575 390 5.611111 "top-load estimate"
shot top-load
click "$bx" "$by" 480 2400 975 495
expect_box "$mx" "$my" 3600 3720 1095 270 5.611111 "T2"

# Primary solenoid, through the coil-kind chooser: D 20 cm, 10 turns, pitch 1 cm.
click "$mx" "$my" 3360 1560 3015 1215
read -r cx cy < <(origin 2025 1545)
shot primary-choice
click "$cx" "$cy" 360 840 1335 495
read -r sx sy < <(origin 6945 4140)
type_into "$sx" "$sy" 2040 120 1695 495 20
type_into "$sx" "$sy" 2040 840 1695 495 10
type_into "$sx" "$sy" 2040 1440 1695 630 1
click "$sx" "$sy" 120 2280 1695 855
expect_box "$sx" "$sy" 3000 2280 1695 855 3.93700787401575 "solenoid estimate"
shot solenoid
click "$sx" "$sy" 2160 3240 1455 735
expect_box "$mx" "$my" 2040 3720 1095 270 3.93700787401575 "T3"

# "计算": the primary capacitance and the frequency.
click "$mx" "$my" 240 5160 1935 375
t4=$(fmt15 "$(awk 'BEGIN { printf "%.17g", (24183.09 * 5.611111) / 3.93700787401575 }')")
freq=$(awk -v t4="$t4" 'BEGIN { printf "%.15g", (1 / (sqrt(3.93700787401575 * t4) * 6.28)) * 1000000 }')
expect_box "$mx" "$my" 360 3720 1095 270 "$t4" "T4"
expect_box "$mx" "$my" 2640 4680 1695 375 "$freq" "frequency"
shot resonance

# Bank sizing, through the bank-mode chooser; its first opening takes T4.
click "$mx" "$my" 240 1560 3015 1215
read -r kx ky < <(origin 1965 1470)
click "$kx" "$ky" 240 840 1455 495
read -r fx fy < <(origin 9990 8025)
expect_box "$fx" "$fy" 600 4320 855 375 "$t4" "bank capacitance taken from T4"
type_into "$fx" "$fy" 600 1440 855 375 10000
type_into "$fx" "$fy" 600 1920 855 375 30
type_into "$fx" "$fy" 600 2400 855 375 2000
type_into "$fx" "$fy" 600 2880 855 375 10000
click "$fx" "$fy" 480 4920 1095 375
sleep 0.6
shot bank-types
click "$fx" "$fy" $(( 2040 + 480 )) $(( 480 + 6120 )) 400 975
click "$fx" "$fy" 480 5880 1095 375
parallel=$(awk -v c="$t4" 'BEGIN { v = (c * 6) / 10000; printf "%d", int(v) }')
[ "$parallel" -ge 1 ] || parallel=1
read -r gx gy < <(origin 5040 3060)
expect_box "$gx" "$gy" 960 480 1215 390 6 "series count"
expect_box "$gx" "$gy" 960 1080 1215 390 "$parallel" "parallel count"
shot bank-summary
click "$gx" "$gy" 1440 2040 2295 495   # "关闭"
expect_box "$mx" "$my" 360 3720 1095 270 "$t4" "T4 after the bank"

# "退出" ends the program with exit code 0.
click "$mx" "$my" 4320 5160 1935 375
code=0
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after 退出"
wait "$pid" || code=$?
trap - EXIT
[ "$code" -eq 0 ] || fail "exit code $code"
echo "ok: exit code 0; $step screenshots in $shots"
